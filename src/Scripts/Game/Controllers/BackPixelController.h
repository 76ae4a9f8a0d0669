#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Runtime/DB/ModelBinder.h"
#include "Scripts/Game/Controllers/IPixelController.h"
#include "Scripts/Game/Controllers/PooledView.h"

namespace Kelmo {

class PixelModel;

/// One target cell: a faint tile of the colour that belongs there, and that colour's letter or number.
class BackPixelController : public PooledView<BackPixelController>, public IPixelController {
public:
    /// How many colours a window may hold, each with a letter of its own.
    static constexpr int BACK_PIXEL_COUNT = 15;
    static constexpr float COLORED_ALPHA = 0.3f;

    static BackPixelController& Create() { return Puller().GetObject(); }

    /// Leaves the model's `Controller` to the caller.
    void Bind(std::shared_ptr<PixelModel> pixel);
    void SettingMask(bool isInBoard);
    void SetColored(float alpha);
    void SetGrayScale(float alpha);
    /// The tile and the cover for a place in the colour list; -1 has the first tile and no cover.
    void SetLetter(int colorIndex);

    Vec2Int Coordinate() const;
    Kelmo::Color Color() const;
    /// From the view's world position, with the size of its rectangle.
    Rect WorldRect() const { return {WorldPosition(), WorldPosition() + Object().Size()}; }

    void ReadyPulling() override;
    Vec2 WorldPosition() const override { return Object().WorldPosition(); }
    void SetEnabledCharacter(bool /*isEnabled*/) override {}
    // A target has a fixed place in the drawing order: these three throw.
    void SetZOrder(Vec2Int pieceCell) override;
    int GetZOrder() const override;
    void SetZOrderToTop() override;

    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> cover;
    /// Darkens the target's colour.
    float colorRate = 0.8f;

private:
    std::shared_ptr<PixelModel> model;
    ModelBinder binder;
};

} // namespace Kelmo
