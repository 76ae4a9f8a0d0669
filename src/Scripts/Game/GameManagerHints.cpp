// The part of GameManager that moves pieces for the player, behind the blocker.

#include "Engine/UI/Layout/Layout.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Hud/UIManager.h"

namespace Kelmo {
namespace {

// With an alpha of 0 the blocker covers the screen without being seen.
constexpr Color UNSEEN = Colors::WHITE.WithAlpha(0);
constexpr float HINT_DELAY = 0.1f;
constexpr float PAUSE_AFTER_PUT = 0.2f;
// The waits of a wrong piece: until its cell opens, until it takes off, and until the next one's turn.
constexpr float RETURN_CELL_DELAY = 0.05f;
constexpr float RETURN_FLIGHT_DELAY = 0.1f;
constexpr float RETURN_PAUSE = 0.8f;

void SaveGame() {
    GameService::Instance().PlayingStage.Save();
}

} // namespace

// Returns at once; the work goes on in callbacks: a short delay, the return of the wrong pieces,
// the flights to the answers, then `finish`. Since `finish` closes the blocker opened here, any
// new branch in that chain must still reach its callback.
void GameManager::playHint(Action<> callback) {
    Analytics::Event("PlayHint", {{"No", stage->MapNo().AsInt()}});
    ++stage->CountOfUsingHint;
    UIManager::OpenDimmed(UNSEEN);
    piecePicker->StopScrollMovement();
    piecePicker->SetScrollDistance(0);

    // Whether the game is perfect is read now, before the hint moves any piece, because the puts
    // that follow can raise the move count. If it was perfect, `finish` forces it to stay so.
    const auto finish = [this, callback, wasPerfect = stage->IsPerfectOnPlying()] {
        if (wasPerfect) {
            stage->SetPerfectForced();
        }
        SaveGame();
        // The flights have counted this down, so it is set afresh for the next hint.
        stage->LeftPieceForHint.SetAsInt(stage->CountOfHintPiece());
        callback();
        UIManager::CloseDimmed();
    };
    const auto begin = [this, finish] { ReturnThenPlace({this, finish}); };
    ZefTween::Delay(HINT_DELAY).SubscribeComplete({this, begin});
}

void GameManager::ReplaceWrongPiece(Action<> callback) {
    returnToPickerPieceList(board->GetWrongAnswerPieceListInView(), std::move(callback));
}

void GameManager::ReturnThenPlace(Action<> callback) {
    piecePicker->SetScrollDistance(0);
    ReplaceWrongPiece({this, [this, callback] { movePieceInPickerToAnswerPosition(callback); }});
}

// Queues three steps for each piece, so the pieces go back one after another: two pieces take 2 ×
// (0.05 + 0.1 + 0.8) = 1.9 in waits. The closures copy the piece pointer because they run later,
// when `list` may be gone.
void GameManager::returnToPickerPieceList(const std::vector<PieceModelPtr>& list, Action<> callback) {
    UIManager::OpenDimmed(UNSEEN);
    Tween& sequence = ZefTween::Sequance();
    for (const auto& piece : list) {
        const auto openCell = [this, piece] { piecePicker->CreateReturnCell(piece); };
        const auto takeOff = [this, piece] {
            // A returned piece does not pass through `LiftPiece`, so its place is set here.
            piece->Place().SetAsEnum(PlaceOfPiece::Sky);
            movePieceBoardToPicker(piece);
        };
        sequence.AddChild(ZefTween::Delay(RETURN_CELL_DELAY).SubscribeComplete({this, openCell}))
            .AddChild(ZefTween::Delay(RETURN_FLIGHT_DELAY).SubscribeComplete({this, takeOff}))
            .AddChild(ZefTween::Delay(RETURN_PAUSE));
    }
    sequence.SubscribeComplete(UIManager::CloseDimmed)
        .SubscribeComplete(SaveGame)
        .SubscribeComplete(std::move(callback))
        .Play();
}

// Sends off one piece per call and comes back through `goOn` after the landing and a pause. With 2
// left it places a piece, then another, and the third call finds 0 and ends with the callback. An
// empty picker ends it early.
void GameManager::movePieceInPickerToAnswerPosition(Action<> callback) {
    if (stage->LeftPieceForHint.AsInt() <= 0 || piecePicker->GetPickerCount() == 0) {
        callback();
        return;
    }
    const auto goOn = [this, callback] { movePieceInPickerToAnswerPosition(callback); };
    const auto pause = [this, goOn] { ZefTween::Delay(PAUSE_AFTER_PUT).SubscribeComplete({this, goOn}); };
    if (moveFirstPieceInPickerToAnswerPosition({this, pause})) {
        stage->LeftPieceForHint.AddInt(-1);
    } else if (!board->GetWrongAnswerPieceListInView().empty()) {
        ReturnThenPlace(callback);
    } else {
        // What covers the answers reaches out of the window, where a hint leaves it alone.
        callback();
    }
}

// Takes the first piece in the order of the strip whose answer is free. An index without a cell,
// or a cell without a piece, is passed over.
bool GameManager::moveFirstPieceInPickerToAnswerPosition(Action<> callback) {
    piecePicker->SetScrollDistance(0);
    for (int index = 0; index < piecePicker->GetPickerCount(); ++index) {
        const IPickerCell* cell = piecePicker->GetCell(index);
        const PieceModelPtr piece = cell ? cell->Piece : nullptr;
        if (piece && board->IsPossibleToPutPiece(*piece, piece->AnswerCoordinate().AsVector())) {
            FlyToAnswer(piece).SubscribeComplete(std::move(callback));
            return true;
        }
    }
    return false;
}

Tween& GameManager::FlyToAnswer(const PieceModelPtr& piece) {
    Layout::Settle(); // The strip may have been reloaded in this frame.
    SceneObject& view = piece->Controller->Object();
    // The parent is changed before the flight because `GetPositionAt` gives a position local to
    // the board, and the tween moves the view in its parent's space.
    view.SetParent(board->Object());
    piece->Place().SetAsEnum(PlaceOfPiece::Sky);
    const Vec2 answer = BoardController::GetPositionAt(piece->AnswerCoordinate().AsVector());
    // The speed is fixed, not the time, so a farther answer takes longer to reach. The landing
    // uses `putPieceToBoard`, the same path as a player's drop.
    return ZefTween::MoveLocalWithSpeed(view, answer, PieceController::FLIGHT_SPEED)
        .SetEase(EaseType::OutQuad)
        .SubscribeComplete({this, [this, piece] { putPieceToBoard(piece); }});
}

} // namespace Kelmo
