#pragma once

#include "Engine/Render/Camera.h"
#include "Play/Player/Sight.h"
#include "Play/Tests/PlayTest.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"

namespace Kelmo {

/// Plays pictures that are cut into squares, so that a test knows where each piece belongs.
class PuzzleTest : public PlayTest {
protected:
    using Cells = std::vector<Vec2Int>;

    /// The answers of four squares that leave a hole in the middle of the first window.
    const Cells HOLE{{4, 4}, {6, 4}, {4, 6}, {6, 6}};

    /// Saves a game in which the squares with these answers wait in the picker, and the others are locked in place.
    void GiveSquares(int mapNo, int grade, const Cells& waiting) {
        EditSaves([&] {
            const auto square = GameService::Instance().PieceTable.Find(
                [](const PieceValue& shape) { return shape.Shape.AsString() == "O"; });
            const StageModelPtr game = StageService::Create(mapNo, grade, 0);
            auto& pieces = game->PlayingStageEntity->PieceList;
            pieces.Clear();
            ForEachCell(game->Size().AsVector() / 2, [&](Vec2Int place) {
                const auto piece = pieces.Emplace(AnswerPieceEntity(square->No.AsInt(), place * 2));
                if (std::ranges::count(waiting, place * 2) == 0) {
                    piece->Place.SetAsEnum(PlaceOfPiece::Board);
                    piece->IsLock.SetAsBool(true);
                    piece->Coordinate.SetAsVector(place * 2);
                }
            });
            game->PlayingStageEntity->SetPerfectCount();
            StageService::SetCurrent(*game);
        });
    }

    /// As a player who has cleared so many pictures.
    void Open(int mapNo, int grade, const Cells& waiting, int clearedCount = 0) {
        GiveProgress(clearedCount);
        GiveSquares(mapNo, grade, waiting);
        Launch();
    }

    static GameManager& Game() { return UIFlow::Instance().GetUI<GameManager>(); }
    static StageModel& Stage() { return *Game().Stage(); }
    static PiecePickerController& Picker() { return *Game().piecePicker; }
    static int Moves() { return Stage().MoveCount().AsInt(); }

    static PieceModel& Square(Vec2Int answer) {
        return *Stage().PieceList.Find(
            [&](const PieceModel& piece) { return piece.AnswerCoordinate().AsVector() == answer; });
    }

    /// None unless it is on the board.
    static std::optional<Vec2Int> CellOf(const PieceModel& piece) {
        return piece.IsInBoard() ? std::optional(piece.Coordinate().AsVector()) : std::nullopt;
    }

    static Vec2 MiddleOf(const PieceModel& piece) { return Sight::ScreenRect(piece.Controller->Object()).Center(); }

    /// Where a finger holds a square whose corner is at that point of the board, in cells.
    static Vec2 FingerOver(Vec2 cell) {
        const Vec2 corner = Game().board->Object().WorldPosition() + cell * PixelController::SIZE;
        return Camera::WorldToScreen(corner + Vec2{52, -20});
    }

    /// Lifts the piece and keeps the finger down.
    void Hold(const PieceModel& piece, Vec2 cell) {
        const Vec2 grip = MiddleOf(piece);
        Finger(TouchPhase::Began, grip);
        Finger(TouchPhase::Moved, grip + Vec2{0, 30});
        Finger(TouchPhase::Moved, FingerOver(cell));
    }

    void Drop(const PieceModel& piece, Vec2 cell) {
        Hold(piece, cell);
        Finger(TouchPhase::Ended, FingerOver(cell));
        RunSeconds(0.3);
    }

    bool HasHeard(std::string_view sound) const { return std::ranges::count(host.audio->played, sound) > 0; }
};

} // namespace Kelmo
