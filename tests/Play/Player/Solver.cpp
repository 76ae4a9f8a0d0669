/*
 * Solves the picture on the play screen with real drags. PlaceOne waits for the game, clears wrong
 * pieces off the board, takes one that can be reached, drops it on its answer and checks that it
 * stayed. Targets begin as board cells, become world positions and turn into screen points as the
 * finger moves. GripOf decides whether a finger can hold a piece, for the picker, the drags and
 * the random grips alike.
 */
#include "Play/Player/Solver.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerCellController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/Tutorial/TutorialView.h"

namespace Kelmo {
namespace {

/// Straight up, and far enough for a picker cell to give its piece away instead of scrolling.
constexpr Vec2 LIFT{0, 30};

bool IsWrong(const PieceModel& piece) {
    return piece.Coordinate().AsVector() != piece.AnswerCoordinate().AsVector();
}

/// The view button that brings a box nearer to the window; empty when it is inside.
std::string_view ViewButtonToward(Vec2Int boxMin, Vec2Int boxMax, Vec2Int viewMin, Vec2Int viewMax) {
    // Sideways comes before up and down, and one call names one button, so a diagonal way takes
    // several. With a view from 0 to 10, a box from 8 to 11 ends beyond it and asks for
    // "ViewMoveRight".
    if (boxMin.x < viewMin.x || boxMax.x > viewMax.x) {
        return boxMin.x < viewMin.x ? "ViweMoveLeft" : "ViewMoveRight";
    }
    if (boxMin.y < viewMin.y || boxMax.y > viewMax.y) {
        return boxMin.y < viewMin.y ? "ViewMoveDown" : "ViewMoveUp";
    }
    return {};
}

} // namespace

GameManager& Solver::Game() {
    return UIFlow::Instance().GetUI<GameManager>();
}

bool Solver::IsInTutorial() {
    return Game().tutorialView->Object().IsActiveInHierarchy();
}

bool Solver::GetReady() {
    driver.RunUntil(
        [&] {
            if (!Player::IsTakingInput() || !Game().IsCurrent()) {
                // A cleared picture ends the wait even while input is blocked. The screen's name
                // is compared first, so the game is not asked before a screen exists.
                return Sight::ScreenName() == "GameManager" && Game().IsCleared();
            }
            if (AdsManager::Instance().IsShowingAds()) {
                // This tap runs a wait of its own, and the state may have changed by its end, so
                // everything is looked at anew.
                player.TapWhenShown("X");
                return false;
            }
            if (IsInTutorial() && Player::CanTap("OnClickedButton")) {
                player.Tap("OnClickedButton");
            }
            return Game().IsLoaded() && !IsInTutorial() && !Game().Stage()->IsControlBlock.AsBool();
        },
        "a picture to play");
    return !Game().IsCleared();
}

bool Solver::PlaceOne() {
    if (!GetReady()) {
        return false;
    }
    ReturnWrongPieces();
    const PieceModelPtr piece = ReachablePiece();
    DragToCell(*piece, piece->AnswerCoordinate().AsVector());
    // Both tests are needed: IsWrong compares coordinates alone and does not tell whether the
    // piece lies on the board.
    if (!piece->IsInBoard() || IsWrong(*piece)) {
        throw std::runtime_error("A piece that was dropped on its answer did not stay there");
    }
    return true;
}

void Solver::ReturnWrongPieces() {
    const auto& onBoard = Game().Stage()->PieceListOnBoard();
    while (const PieceModelPtr piece = onBoard.Find(IsWrong)) {
        // A piece outside the window cannot be gripped, so the view moves to where it lies now,
        // not to its answer.
        BringIntoView(*piece, piece->Coordinate().AsVector());
        DragToPicker(*piece);
        // Lets the game take input again before the piece is asked where it went.
        GetReady();
        if (piece->IsInBoard()) {
            throw std::runtime_error("A wrong piece would not go back to the picker");
        }
    }
}

PieceModelPtr Solver::ReachablePiece() {
    const auto& waiting = Game().Stage()->PieceListInPicker();
    // The picker offers the waiting pieces whose answers are in view, so an empty one means that
    // the view has to move. Some piece must be waiting: the picture is not cleared, and the wrong
    // pieces have been sent back.
    if (Game().piecePicker->GetPickerCount() == 0) {
        BringIntoView(*waiting[0], waiting[0]->AnswerCoordinate().AsVector());
    }
    if (!Game().Stage()->IsEnabledPiece().AsBool()) {
        player.TapWhenShown("OnClickedPieceButton");
    }
    PieceModelPtr piece;
    driver.RunUntil(
        [&] {
            piece = waiting.Find([](const PieceModel& candidate) { return GripOf(candidate).has_value(); });
            return piece != nullptr;
        },
        "a piece in the picker");
    return piece;
}

void Solver::BringIntoView(const PieceModel& piece, Vec2Int cell) {
    StageModel& stage = *Game().Stage();
    for (Vec2Int view = stage.ViewCoordinate().AsVector(); !stage.IsInView(piece, cell);) {
        player.TapWhenShown(ViewButtonToward(cell, cell + piece.Size(), view, view + stage.ViewSize()));
        // The exchange returns the view from before the tap. If it equals the present one, the tap
        // changed nothing, and the loop would go on without end.
        if (std::exchange(view, stage.ViewCoordinate().AsVector()) == stage.ViewCoordinate().AsVector()) {
            throw std::runtime_error("A view button did not move the view");
        }
    }
}

std::optional<Vec2> Solver::GripOf(const PieceModel& piece) {
    if (!piece.Controller) {
        return std::nullopt;
    }
    const SceneObject& view = piece.Controller->Object();
    // Aims at the middle of the piece's first pixel, since the middle of its box may be a hole. A
    // pixel at (2, 0) gives 2.5 pixel widths across and half a height up.
    const Vec2 cellCenter = (Vec2(piece.PixelList[0]->Coordinate().AsVector()) + 0.5f) * PixelController::SIZE;
    const Vec2 grip = Camera::WorldToScreen(view.WorldPosition() + cellCenter);
    if (!Rect{{}, Vec2(AppInfo::Current().screenSize)}.Contains(grip)) {
        return std::nullopt;
    }
    // The board takes the touches that hit nothing; a picker cell must be hit itself.
    const Graphic* hit = TopmostHit(grip);
    const bool isFree = piece.IsInBoard() ? !hit : hit && hit->Object().IsWithin(*view.Parent());
    return isFree ? std::optional(grip) : std::nullopt;
}

std::optional<Vec2> Solver::AnyGrip(size_t choice) {
    if (!Game().IsCurrent()) {
        return std::nullopt;
    }
    std::vector<const PieceModel*> movable;
    for (const PieceModelPtr& piece : Game().Stage()->PieceList) {
        if (piece->Controller && !piece->IsLock().AsBool()) {
            movable.push_back(piece.get());
        }
    }
    // The remainder makes any number a valid choice: 7 among 3 pieces takes the one at index 1. If
    // that one is out of reach the answer is empty, and no other is tried.
    return movable.empty() ? std::nullopt : GripOf(*movable[choice % movable.size()]);
}

void Solver::DragToCell(const PieceModel& piece, Vec2Int cell) {
    // A lifted piece hangs above the finger, centred on it.
    const Vec2 hang{static_cast<float>(piece.Size().x) * PixelController::SIZE.x / 2,
                    -GameService::Constant().ControlYOffset.AsFloat()};
    Carry(piece, Game().board->Object().WorldPosition() + BoardController::GetPositionAt(cell) + hang);
}

void Solver::DragToPicker(const PieceModel& piece) {
    Carry(piece, Game().piecePicker->Object().WorldPosition());
}

void Solver::Carry(const PieceModel& piece, Vec2 target) {
    driver.RunUntil([&] { return GripOf(piece).has_value(); }, "a piece to come within reach");
    // Taken after the wait, because the piece may have moved while it lasted.
    const Vec2 grip = GripOf(piece).value();
    driver.Finger(TouchPhase::Began, grip);
    driver.Finger(TouchPhase::Moved, grip + LIFT);
    driver.Finger(TouchPhase::Moved, Camera::WorldToScreen(target));
    // Lets go where the last move ended, so the piece drops on the spot over which it hung.
    driver.Finger(TouchPhase::Ended, Camera::WorldToScreen(target));
}

} // namespace Kelmo
