// The part of GameManager that lifts, moves and puts the piece under the first finger.

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Runtime/Touch/TouchNotifier.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Hud/UIManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

/// The frame that shows a put does not wait for the disk.
constexpr float SAVE_DELAY = 0.05f;

// Tells where the move began, not where the piece is now: during a drag its place is `Sky`, and
// `FromPlace` keeps the earlier one.
bool IsFromBoard(const PieceModel& piece) {
    return piece.FromPlace.AsEnum() == PlaceOfPiece::Board;
}

} // namespace

bool GameManager::IsPlayingFinger(int finger) const {
    return finger == 0 && Object().IsActiveInHierarchy();
}

// Only remembers the piece; nothing is lifted before the first move, so a mere tap changes
// nothing. A press is ignored while another piece is held or control is blocked, which lasts until
// `ReleaseControl`.
void GameManager::onTouchDown(Vec2 position, int finger) {
    if (!IsPlayingFinger(finger) || !isLoaded || selectedPiece || stage->IsControlBlock.AsBool()) {
        return;
    }
    // Tells the log which part threw: 1 is the test of the touch point, 2 the lookup of the piece
    // and the checks on it. The exception is passed on.
    int step = 1;
    try {
        if (!board->IsEnabledTouchPoint(position)) {
            return;
        }
        ++step;
        const PieceModelPtr piece = board->GetPieceAt(position);
        if (piece && piece->Controller && !piece->IsLock().AsBool() && !isCleared) {
            selectedPiece = piece;
            isCalledOnDragAction = false;
        }
    } catch (...) {
        Log::Info("onTouchDown exception line{}/({}, {})/{}", step, position.x, position.y, finger);
        throw;
    }
}

// The first move begins the drag and later ones continue it. If the selection is dropped because
// something covers the pressed point, the remaining moves of that touch stop at the first test.
void GameManager::onTouchMove(Vec2 start, Vec2 position, int finger) {
    if (!IsPlayingFinger(finger) || !selectedPiece) {
        return;
    }
    if (isCalledOnDragAction) {
        selectedPiece->Controller->OnDragAction(selectedPiece, position);
    } else if (TopmostHit(Camera::WorldToScreen(start))) {
        // Since the press, a key or another finger has opened a popup or started a hint.
        selectedPiece = nullptr;
    } else {
        isCalledOnDragAction = true;
        selectedPiece->Controller->OnBeginDragAction(selectedPiece, position);
    }
}

// Unlike the press and the move, this does not ask whether the screen is active, so a drag is
// still ended if the screen was hidden under the finger.
void GameManager::onTouchUp(Vec2 /*start*/, Vec2 position, int finger) {
    if (finger != 0) {
        return;
    }
    // The selection is emptied before the handler runs, and a press that never became a drag calls
    // no handler.
    if (const PieceModelPtr piece = std::exchange(selectedPiece, nullptr); piece && isCalledOnDragAction) {
        const PieceController& view = *piece->Controller;
        (touchNotifier->WasCanceled(finger) ? view.OnCancelDragAction : view.OnEndDragAction)(piece, position);
    }
}

// Blocks control for the whole drag. Each way out of `DropPiece` and `CancelDrag` ends in
// `ReleaseControl`, at once after a put and otherwise through the callback of the move back. A new
// way out must do the same, or no board piece can be picked up again.
void GameManager::LiftPiece(const PieceModelPtr& piece, Vec2 /*finger*/) {
    stage->IsControlBlock.SetAsBool(true);
    soundManager->PlayGetPieceSound();
    // Must come before the place is set to `Sky`, as the drop, the cancel and the move count all
    // decide by it.
    piece->FromPlace.SetAsEnum(piece->Place().AsEnum());
    piece->Place().SetAsEnum(PlaceOfPiece::Sky);
    board->SetPreview(*piece);
    piecePicker->StopScrollMovement();
    if (IsFromBoard(*piece)) {
        // The return cell is made at the start of the drag, in case the piece ends in the picker;
        // `putPieceToBoard` and `backToLastOnBoard` have the picker remove the piece again.
        piecePicker->CreateReturnCell(piece);
        board->RemovePiece(piece);
    } else {
        piece->Controller->BackupCellPosition();
        piece->Controller->Object().SetParent(board->Object());
        stage->PieceListInPicker().Remove(piece);
    }
}

void GameManager::MovePiece(const PieceModelPtr& piece, Vec2 finger) {
    const PieceController& view = *piece->Controller;
    const float rise = std::trunc(GameService::Constant().ControlYOffset.AsFloat());
    // Shifts the piece left by half its width and up by the whole part of the offset. With the
    // finger at (10, 3), a width of 4 and an offset of 2.7, it goes to (8, 5).
    view.Object().SetWorldPosition(finger + Vec2{-view.Size().x / 2, rise});
    board->SetPreviewPosition(*piece);
}

// The tests run in order of preference: a place that fits, then, for a board piece still in view,
// its last cell, and otherwise the picker. A board piece thus goes to the picker only when it fits
// nowhere near and was dropped out of view.
void GameManager::DropPiece(const PieceModelPtr& piece, Vec2 /*finger*/) {
    board->SetEnabledPreview(false);
    if (board->IsPossibleToPutWithAssist(*piece)) {
        putPieceToBoard(piece);
    } else if (IsFromBoard(*piece) && stage->IsInView(*piece, piece->CoordinateByCurrentPosition())) {
        backToLastOnBoard(piece);
    } else {
        putPieceToPicker(piece);
    }
}

// A canceled touch never puts the piece where the finger was; it goes back to where it came from.
void GameManager::CancelDrag(const PieceModelPtr& piece, Vec2 /*finger*/) {
    board->SetEnabledPreview(false);
    if (IsFromBoard(*piece)) {
        backToLastOnBoard(piece);
    } else {
        piecePicker->Put(piece, {this, &GameManager::ReleaseControl});
    }
}

void GameManager::putPieceToBoard(const PieceModelPtr& piece) {
    piecePicker->RemovePieceAndReload(piece);
    board->PutPiece(piece, true);
    ReleaseControl();
}

void GameManager::backToLastOnBoard(const PieceModelPtr& piece) {
    piecePicker->RemovePieceAndReload(piece);
    board->BackToLastCoordinate(piece, {this, &GameManager::ReleaseControl});
}

void GameManager::putPieceToPicker(const PieceModelPtr& piece) {
    if (IsFromBoard(*piece)) {
        movePieceBoardToPicker(piece);
        return;
    }
    // Laying a picker piece back on the strip is no mistake, so the sound is kept for a drop
    // elsewhere.
    if (!piecePicker->IsOnWorldPosiiton(piece->Controller->Object().WorldPosition())) {
        soundManager->PlayWrongSound();
    }
    piecePicker->Put(piece, {this, &GameManager::ReleaseControl});
}

// Shared by drops and hints. A dropped piece has already left the board in `LiftPiece`, but a
// wrong piece that a hint returns is still on it, so the removal is needed here.
Tween& GameManager::movePieceBoardToPicker(const PieceModelPtr& piece) {
    board->RemovePiece(piece);
    return piecePicker->Put(piece, {this, &GameManager::ReleaseControl});
}

void GameManager::ReleaseControl() {
    stage->IsControlBlock.SetAsBool(false);
}

void GameManager::OnPutPiece(const PieceModelPtr& piece) {
    soundManager->PlayPutPieceSound();
    increaseMoveCount(piece);
    stage->PlayingStageEntity->UpdateTime();
    digGem(*piece);
    // The save runs after the delay, and so takes in the move and the gems counted above.
    ZefTween::Delay(SAVE_DELAY).SubscribeComplete([] { GameService::Instance().PlayingStage.Save(); });
}

void GameManager::increaseMoveCount(const PieceModelPtr& piece) {
    // The lenient rule lets the player shift the piece last taken from the picker for free.
    const bool isLastPicked = piece == piecePicker->LastPickedPiece;
    // Under the lenient rule the last picked piece counts when it comes from the picker and is
    // free when shifted on the board. Any other piece counts when it is moved on the board and is
    // free when it comes from the picker. The strict rule counts every put.
    if (GameService::Constant().IsStrictPerfectCheck.AsBool() || isLastPicked != IsFromBoard(*piece)) {
        stage->MoveCount().AddInt(1);
    }
}

void GameManager::digGem(const PieceModel& piece) {
    for (const auto& pixel : piece.PixelList) {
        // The pixel's coordinate is relative to its piece: a piece at (3, 4) with a pixel at (1,
        // 0) covers the cell (4, 4).
        const auto target = stage->GetBackPixelModel(piece.Coordinate().AsVector() + pixel->Coordinate().AsVector());
        if (target->Value.IsInGem.AsBool()) {
            // Clearing the flag makes a gem pay only once, even if the piece is lifted and put
            // there again.
            target->Value.IsInGem.SetAsBool(false);
            uiManager->TakeGem(pixel->Controller->WorldPosition());
            stage->PlayingStageEntity->EarnedGem.AddInt(1);
        }
    }
}

} // namespace Kelmo
