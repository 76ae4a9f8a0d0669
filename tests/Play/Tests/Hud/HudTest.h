#pragma once

#include "Play/Tests/Puzzle/PuzzleTest.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Game/Hud/UIManager.h"

namespace Kelmo {

/// For tests of what surrounds the board.
class HudTest : public PuzzleTest {
protected:
    static UIManager& Hud() { return *Game().uiManager; }
    static int WaitingPieces() { return Stage().PieceListInPicker().Count(); }

    /// Opens on a new game of the picture after those that are cleared.
    void LaunchGame(int clearedCount, int grade = 1, int pieceCount = 10) {
        GiveProgress(clearedCount);
        GiveGame(clearedCount + 1, grade, pieceCount);
        Launch();
    }

    /// Opens on a game past the first floor, whose first two wrong pieces still each teach a lesson.
    void LaunchBeforeWrongPieceLessons() {
        GiveProgress(5);
        GiveGame(6, 1, 10);
        EditSaves([] {
            PrefsService::Instance().QuestionTutorial->SetAsInt(0);
            PrefsService::Instance().Save();
        });
        Launch();
    }

    /// Puts a piece of the picker where its colours do not match.
    PieceModelPtr PutWrongPiece() {
        const PieceModelPtr piece = hands.ReachablePiece();
        const BoardController& board = *Game().board;
        for (int index = 0; index < WINDOW_SIDE * WINDOW_SIDE; ++index) {
            const Vec2Int cell{index % WINDOW_SIDE, index / WINDOW_SIDE};
            const auto differs = [&](const auto& pixel) {
                const auto target = Stage().GetBackPixelModel(cell + pixel->Coordinate().AsVector());
                return target->Color.AsColor() != pixel->Color.AsColor();
            };
            const Vec2Int away = glm::abs(cell - piece->AnswerCoordinate().AsVector());
            if (away.x + away.y > 1 && board.IsPossibleToPutPiece(*piece, cell) &&
                std::ranges::any_of(piece->PixelList, differs)) {
                hands.DragToCell(*piece, cell);
                return piece;
            }
        }
        throw std::runtime_error("The piece fits nowhere but on its answer");
    }

    /// Sits through the house panel and closes it.
    void WatchAd() { player.TapWhenShown("X"); }

    void PauseApplication() {
        player.SetPaused(true);
        player.SetPaused(false);
    }
};

} // namespace Kelmo
