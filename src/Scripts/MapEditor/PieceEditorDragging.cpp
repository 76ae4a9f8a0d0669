// The part of PieceEditorController that carries pieces onto the board, across it and off it.

#include "Engine/Core/Random.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/MapEditor/PieceEditorController.h"

namespace Kelmo {

void PieceEditorController::OnTouchDown(Vec2 point, int finger) {
    // Touches are ignored before the first cut is loaded and while another piece is in the air.
    if (!stage || selectedPiece || !board->IsEnabledTouchPoint(point)) {
        return;
    }
    if (const PieceModelPtr piece = board->GetPieceAt(point)) {
        boardFinger = finger;
        // Uses the callback that the picker's cells use too, so setMove handles the lifting for
        // both sources.
        piece->Controller->OnBeginDragAction(piece, point);
    }
}

void PieceEditorController::OnTouchMove(Vec2 /*start*/, Vec2 point, int finger) {
    // An empty boardFinger equals no finger, so touches that lifted nothing, and drags from the
    // picker, pass by here.
    if (finger == boardFinger) {
        selectedPiece->Controller->OnDragAction(selectedPiece, point);
    }
}

void PieceEditorController::OnTouchUp(Vec2 /*start*/, Vec2 point, int finger) {
    if (finger == boardFinger) {
        // Held in a local, because EndDrag empties selectedPiece while the callback is still
        // working with the piece.
        const PieceModelPtr piece = selectedPiece;
        const PieceController& view = *piece->Controller;
        (touchNotifier->WasCanceled(finger) ? view.OnCancelDragAction : view.OnEndDragAction)(piece, point);
    }
}

void PieceEditorController::setMove(const PieceModelPtr& piece, Vec2 /*position*/) {
    // A second finger may start a drag in the picker meanwhile; only the first piece is lifted.
    if (selectedPiece || !IsCurrent()) {
        return;
    }
    selectedPiece = piece;
    PieceController& view = *piece->Controller;
    // A piece from the picker still hangs in its cell and moves over to the board; one from the
    // board is already there.
    if (view.Object().Parent() != &board->Object()) {
        view.BackupCellPosition();
        view.Object().SetParent(board->Object(), Keep::Local);
    }
    // Remembered before Place is overwritten: EndDrag and CancelDrag decide by it where the piece
    // came from.
    piece->FromPlace.SetAsEnum(piece->Place().AsEnum());
    piece->Place().SetAsEnum(PlaceOfPiece::Sky);
    view.SetEnabledCracterOnBlock(false);
    board->SetPreview(*piece);
    // Scrolling would recycle the cell that holds the piece.
    piecePicker->StopScrollMovement();
    piecePicker->SetInteractable(false);
}

void PieceEditorController::movePiece(const PieceModelPtr& piece, Vec2 position) const {
    if (piece == selectedPiece) {
        SceneObject& view = piece->Controller->Object();
        // Shifts the view left by half its width: with a width of 2 and the finger at x = 5, it
        // goes to x = 4.
        view.SetWorldPosition(position - Vec2{view.WorldRect().Size().x / 2, 0});
        board->SetPreviewPosition(*piece);
    }
}

void PieceEditorController::putPiece(const PieceModelPtr& piece, Vec2 /*position*/) {
    if (piece != selectedPiece) {
        return;
    }
    EndDrag();
    // A piece that does not fit where it is dropped leaves the cut, even if it was lifted from the
    // board.
    if (board->IsPossibleToPutPiece(*piece)) {
        board->PutPiece(piece, true);
        // The answer follows the place, since WriteCut stores the answer.
        piece->AnswerCoordinate().SetAsVector(piece->Coordinate().AsVector());
        piecePicker->SetScrollDistance(Random::Range(0.0f, piecePicker->ScrollableDistance()));
    } else {
        board->RemovePiece(piece);
        piece->Controller->ReturnToPool();
    }
    WriteCut();
}

// Does nothing without a piece in the air, so callers need not check. The cut is not rewritten:
// lifting never changed shownGroup, which still lists a piece taken from the board.
void PieceEditorController::CancelDrag() {
    const PieceModelPtr piece = selectedPiece;
    if (!piece) {
        return;
    }
    EndDrag();
    if (piece->FromPlace.AsEnum() == PlaceOfPiece::Board) {
        // Announces the coordinate without assigning a new one, so that its listeners react
        // although the value stays.
        piece->Coordinate().NotifyChanged();
        board->PutPiece(piece, false);
    } else {
        piece->Controller->ReturnToPool();
    }
}

/// Wherever a piece from the picker ends up, a new one of its shape takes its place there.
void PieceEditorController::EndDrag() {
    const PieceModelPtr piece = std::exchange(selectedPiece, nullptr);
    boardFinger.reset();
    board->SetEnabledPreview(false);
    piecePicker->SetInteractable(true);
    if (piece->FromPlace.AsEnum() == PlaceOfPiece::Picker) {
        // The cell must let go before the strip changes, or its Unbind would return the view to
        // the pool while the piece is still in use.
        piece->Controller->homeCell->Piece = nullptr;
        const AnswerPieceEntity sameShape(piece->Value().No.AsInt());
        piecePicker->ChangePieceInPiceker(piece, std::make_shared<PieceModel>(sameShape));
    }
}

void PieceEditorController::WriteCut() const {
    // Rebuilt from the whole board, so a dropped, moved or removed piece needs no handling of its
    // own.
    shownGroup->PieceList.Clear();
    for (const auto& piece : stage->PieceListOnBoard()) {
        shownGroup->PieceList.Emplace(piece->Value().No.AsInt(), piece->AnswerCoordinate().AsVector());
    }
    ShowCaption();
}

} // namespace Kelmo
