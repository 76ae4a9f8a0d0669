#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Runtime/DB/ModelBinder.h"
#include "Scripts/Game/Controllers/IPickerCell.h"
#include "Scripts/Game/Controllers/PooledView.h"

namespace Kelmo {

/// The view of a piece: its four tiles, a topper that outlines them and a shadow. Its position is the lower-left corner
/// of its box. It follows its model's cell and place, and leaves touches to whoever calls its drag callbacks.
class PieceController : public PooledView<PieceController> {
public:
    /// Pieces fly at so many units a second.
    static constexpr float FLIGHT_SPEED = 1500;
    /// The longest that a piece takes to go back to where it came from.
    static constexpr float MAX_RETURN_TIME = 0.2f;

    static Vec2 GetSize(const PieceValue& pieceValue);
    /// Gives a renderer the faint shadow of a shape, turned onto its cells.
    static void ShowShadowOf(const PieceValue& pieceValue, SpriteRenderer& renderer);
    /// A pooled view, bound to the piece and stored in its `Controller`. Whoever places it sets its drawing order.
    static PieceController& Create(const PieceModelPtr& piece);

    Vec2 Size() const { return Object().Size(); }

    void SetZOrder(Vec2Int coordinate);
    void SetZOrderToTop();
    void SetEnabledCracterOnBlock(bool isEnabled);
    void SetEnabledShadow(bool isEnabled) { shadow->Object().SetActive(isEnabled); }
    /// A locked piece never shows its topper.
    void SetEnabledTopper(bool isEnabled);
    /// Only a piece on the board is clipped to the board's window.
    void SetMask(PlaceOfPiece place);
    /// Makes the cell that the view is in, and its place there, its home.
    void BackupCellPosition();

    void ReadyPulling() override;

    Ref<SceneObject> pixelLayer;
    Ref<SpriteRenderer> topper;
    Ref<SpriteRenderer> shadow;
    Ref<IPickerCell> homeCell;
    Vec2 positionAtHomeCell{};

    // Filled by the screen that made the view, and emptied by the pool. The point is in the world.
    Callbacks<const PieceModelPtr&, Vec2> OnBeginDragAction;
    Callbacks<const PieceModelPtr&, Vec2> OnDragAction;
    Callbacks<const PieceModelPtr&, Vec2> OnEndDragAction;
    /// In place of the end, when the touch was taken away rather than lifted.
    Callbacks<const PieceModelPtr&, Vec2> OnCancelDragAction;

private:
    void Bind(PieceModelPtr piece);
    void BuildPixels();
    void GoToCell();
    /// Puts the shadow just under the tiles and the topper just over them.
    void SortAround(SortingLayer layer, int lowestOrder, int highestOrder);
    void ShowPlace(PlaceOfPiece place);

    PieceModelPtr model;
    ModelBinder binder;
};

} // namespace Kelmo
