#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Runtime/DB/ModelBinder.h"
#include "Scripts/Data/Stage/Cells.h"
#include "Scripts/Game/Controllers/IPixelController.h"
#include "Scripts/Game/Controllers/PooledView.h"

namespace Kelmo {

class PixelModel;

/// One tile of a piece, with an overlay for the wrong mark or for the letter of its colour.
class PixelController : public PooledView<PixelController>, public IPixelController {
public:
    /// One cell of the board, in world units.
    static constexpr Vec2 SIZE{CELL_SIZE};
    /// Where the tiles of a lifted piece are drawn.
    static constexpr Sorting TOP{SortingLayer::UI, 100};

    static PixelController& Create() { return Puller().GetObject(); }

    void Bind(std::shared_ptr<PixelModel> model);
    void SettingMask(bool isInBoard);

    void ReadyUsing() override;
    void ReadyPulling() override;
    void SetZOrder(Vec2Int pieceCell) override;
    int GetZOrder() const override { return sprite->sortingOrder; }
    void SetZOrderToTop() override { SortAt(TOP); }
    void SetEnabledCharacter(bool isEnabled) override;
    Vec2 WorldPosition() const override { return Object().WorldPosition(); }

    Ref<SpriteRenderer> sprite;
    /// The tile's highlights, which its colour must not tint.
    Ref<SpriteRenderer> gloss;
    Ref<SpriteRenderer> wrongSprite;
    /// None while pooled.
    std::shared_ptr<PixelModel> Model;

private:
    void SortAt(Sorting tile);
    void ShowWrong(bool isWrong);

    ModelBinder binder;
};

} // namespace Kelmo
