/*
 * Turns the pointer events of a picker cell into the drag callbacks of the piece inside it. Bind
 * has the picker create the piece and centres its view, and Unbind gives the view back. Once a
 * drag has taken the piece away, the cell holds none until it is bound again.
 */
#include "Scripts/MapEditor/PiecePickerCellController.h"

#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/Controllers/PixelController.h"

namespace Kelmo::MapEditor {

Vec2 PiecePickerCellController::GetCellSize(const PieceValue& pieceValue) {
    // The margin is one SIZE in total, not one on each side.
    return PieceController::GetSize(pieceValue) + PixelController::SIZE;
}

void PiecePickerCellController::Awake() {
    eventTrigger->onBeginDrag.Add({this, &PiecePickerCellController::OnBeginDrag});
    eventTrigger->onDrag.Add({this, &PiecePickerCellController::OnDrag});
    eventTrigger->onEndDrag.Add({this, &PiecePickerCellController::OnEndDrag});
}

void PiecePickerCellController::Bind(const RecordPtr& data, std::string_view /*msg*/) {
    Piece = piecePicker->CreatePiece(std::dynamic_pointer_cast<PieceModel>(data));
    Object().SetSize(GetCellSize(Piece->Value()));
    PieceController& view = *Piece->Controller;
    view.Object().SetParent(Object(), Keep::Local);
    // Moves the view back by half its own size, so that its middle lies on the cell's origin.
    view.Object().SetLocalPosition(-view.Size() / 2.0f);
    view.SetZOrderToTop();
}

void PiecePickerCellController::Unbind(const RecordPtr& /*data*/, std::string_view /*msg*/) {
    // Piece is null when EndDrag has already detached it; the view then belongs to the board and
    // must not be pooled.
    if (const PieceModelPtr piece = std::exchange(Piece, nullptr)) {
        piece->Controller->ReturnToPool();
    }
}

void PiecePickerCellController::OnBeginDrag(const PointerEvent& event) const {
    HandToPiece(&PieceController::OnBeginDragAction, event);
}

void PiecePickerCellController::OnDrag(const PointerEvent& event) const {
    HandToPiece(&PieceController::OnDragAction, event);
}

void PiecePickerCellController::OnEndDrag(const PointerEvent& event) const {
    // An interrupted drag must not count as a drop, so it takes the cancel path.
    HandToPiece(event.isCanceled ? &PieceController::OnCancelDragAction : &PieceController::OnEndDragAction, event);
}

void PiecePickerCellController::HandToPiece(DragCallbacks callbacks, const PointerEvent& event) const {
    // A copy, since a drop reloads the strip, which empties this cell.
    if (const PieceModelPtr piece = Piece) {
        (*piece->Controller.*callbacks)(piece, event.worldPosition);
    }
}

} // namespace Kelmo::MapEditor
