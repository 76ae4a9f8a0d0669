#pragma once

#include "Engine/UI/Image.h"
#include "Runtime/Pooling/TemplatePuller.h"

namespace Kelmo {

/// A pooled currency icon in flight.
class GemController : public Component, public IPullingObject {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Gem";

    /// Set up by the `GemEffectManager`.
    static TemplatePuller<GemController>& Puller() { return Global<TemplatePuller<GemController>>(); }
    static GemController& Create() { return Puller().GetObject(); }

    SceneObject& RectTransform() const { return image->Object(); }
    Vec2 Size() const { return RectTransform().Size(); }
    void SetSize(Vec2 size) { RectTransform().SetSize(size); }
    /// Takes the sprite's size too.
    void SetSprite(SpritePtr sprite) {
        image->sprite = std::move(sprite);
        image->SetNativeSize();
    }

    void ReadyPulling() override { Object().SetActive(false); }
    void ReadyUsing() override { Object().SetActive(true); }

    Ref<Image> image;
};

} // namespace Kelmo
