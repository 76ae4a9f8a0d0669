#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Skin/SkinBase.h"

namespace Kelmo {

class SkinLineRendererColor : public SkinBase {
public:
    Ref<LineRenderer> lineRenderer;

protected:
    void applySkin(const SkinConfig& config) override { lineRenderer->color = config.GetColor(partsName); }
};

/// The part is a sprite in the skin's folder; nothing is drawn when the skin lacks it.
class SkinSprite : public SkinBase {
public:
    Ref<SpriteRenderer> spriteRenderer;

protected:
    void applySkin(const SkinConfig& config) override {
        spriteRenderer->sprite = Sprite::Load(config.PathOf(partsName));
    }
};

class SkinSpriteColor : public SkinBase {
public:
    Ref<SpriteRenderer> spriteRenderer;

protected:
    void applySkin(const SkinConfig& config) override { spriteRenderer->color = config.GetColor(partsName); }
};

struct SkinUIGraphicInfo {
    Ref<Kelmo::Graphic> Graphic;
    std::string PartName;
};

/// Colours several graphics, each by a part of its own; `partsName` is not used.
class SkinUIGraphicsColor : public SkinBase {
public:
    std::vector<SkinUIGraphicInfo> skinedObjects;

protected:
    void applySkin(const SkinConfig& config) override {
        for (const auto& [graphic, partName] : skinedObjects) {
            graphic->color = config.GetColor(partName);
        }
    }
};

class SkinUIImageColor : public SkinBase {
public:
    Ref<Image> image;

protected:
    void applySkin(const SkinConfig& config) override { image->color = config.GetColor(partsName); }
};

class SkinUIText : public SkinBase {
public:
    Ref<Text> text;

protected:
    void applySkin(const SkinConfig& config) override { text->color = config.GetColor(partsName); }
};

} // namespace Kelmo
