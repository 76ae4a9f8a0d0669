/*
 * Shows one pixel of a piece through three renderers: the tile, its gloss and an overlay. Bind
 * ties colour, cell, wrong mark and clipping to the pixel's model and stores the view in the
 * model, through which PieceController reaches it. The overlay is shared by the wrong mark and the
 * letter, so whichever is set last is the one seen.
 */
#include "Scripts/Game/Controllers/PixelController.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Data/Stage/PixelModel.h"
#include "Scripts/Game/Controllers/CellLook.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

/// Lower rows are drawn over higher ones, with an order between each two for toppers and shadows.
constexpr int BOTTOM_ROW_ORDER = 400;
constexpr int ORDERS_A_ROW = 2;
// Keeps overlays above toppers too. The highest topper order is 401, and an overlay in row 49
// still has 402.
constexpr int OVERLAY_LEAD = 100;

} // namespace

void PixelController::Bind(std::shared_ptr<PixelModel> model) {
    binder.ClearBinding();
    // Comes before the bindings, as their handlers read Model.
    Model = std::move(model);
    binder.BindModelToController(Model->Color, {this, [this] { sprite->color = Model->Color.AsColor(); }}, true);
    binder.BindModelToController(
        Model->Coordinate(),
        {this, [this] { Object().SetLocalPosition(CellLook::CenterOf(Model->Coordinate().AsVector())); }}, true);
    binder.BindModelToController(Model->IsWrong, {this, [this] { ShowWrong(Model->IsWrong.AsBool()); }}, true);
    binder.BindModelToController(Model->IsInBoard, {this, [this] { SettingMask(Model->IsInBoard.AsBool()); }}, true);
    Model->Controller = this;
}

void PixelController::SettingMask(bool isInBoard) {
    sprite->maskInteraction = gloss->maskInteraction = wrongSprite->maskInteraction = CellLook::Masking(isInBoard);
}

void PixelController::ReadyUsing() {
    PooledView::ReadyUsing();
    // The last use may have left the overlay off, and with letters on, ShowWrong(false) does not
    // touch it.
    wrongSprite->SetEnabled(true);
}

void PixelController::ReadyPulling() {
    SortAt({SortingLayer::Default, BOTTOM_ROW_ORDER});
    // The handlers must be gone before Model becomes null. A view that was never bound passes
    // through as well.
    binder.ClearBinding();
    if (const auto model = std::exchange(Model, nullptr)) {
        model->Controller = nullptr;
    }
    Object().SetActive(false);
}

void PixelController::SetZOrder(Vec2Int pieceCell) {
    // The row on the board is the tile's row in the piece plus the piece's own: 1 and 3 give 392.
    SortAt({SortingLayer::Default, BOTTOM_ROW_ORDER - ORDERS_A_ROW * (Model->Coordinate().Y() + pieceCell.y)});
}

void PixelController::SetEnabledCharacter(bool isEnabled) {
    if (isEnabled) {
        // The letter is looked up by the tile's current colour, so the colour must be set first.
        CellLook::SetCover(*wrongSprite, GameService::Instance().ColorListManager.GetIndex(sprite->color),
                           sprite->color);
    }
    wrongSprite->SetEnabled(isEnabled);
}

void PixelController::SortAt(Sorting tile) {
    sprite->sortingLayer = gloss->sortingLayer = wrongSprite->sortingLayer = tile.layer;
    sprite->sortingOrder = gloss->sortingOrder = tile.order;
    wrongSprite->sortingOrder = tile.order + OVERLAY_LEAD;
}

void PixelController::ShowWrong(bool isWrong) {
    if (isWrong) {
        wrongSprite->sprite = ResourceManager::Instance().WrongPixel;
        wrongSprite->color = Colors::WHITE;
        wrongSprite->SetEnabled(true);
    } else if (!PrefsService::Instance().IsVisibleCharacterOnBlock->AsBool()) {
        // With letters on the pieces, the overlay of a right pixel is left to its piece's place.
        wrongSprite->SetEnabled(false);
    }
}

} // namespace Kelmo
