/*
 * Deals, plays, clears and pauses games by writing to the stage model directly, with no screen.
 * Start creates a game and opens it, Put moves pieces from the picker to the board, and Clear and
 * Pause finish with the model's own calls.
 */
#pragma once

#include "Runtime/DB/Storage/FileStorageUtil.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Support/GameDataTest.h"

namespace Kelmo {

/// Plays games on the model alone.
class StageTest : public GameDataTest {
protected:
    /// As the play screen opens it.
    static StageModelPtr Open(StageModelPtr stage) {
        stage->LoadPiece(*stage->PlayingStageEntity);
        stage->LoadGem();
        return stage;
    }

    static StageModelPtr Start(int mapNo = 1, int grade = 1, int pieceCount = 10) {
        return Open(StageService::Create(mapNo, grade, pieceCount));
    }

    /// Puts so many of the picker's pieces at their answers, one move each.
    static void Put(StageModel& stage, int count) {
        // The count must not exceed the pieces in the picker. Index 0 is taken each time because
        // the removal moves the rest up.
        for (int move = 0; move < count; ++move) {
            const PieceModelPtr piece = stage.PieceListInPicker()[0];
            stage.PieceListInPicker().RemoveAt(0);
            piece->Coordinate().SetAsVector(piece->AnswerCoordinate().AsVector());
            piece->Place().SetAsEnum(PlaceOfPiece::Board);
            stage.PieceListOnBoard().Add(piece);
            stage.MoveCount().AddInt(1);
        }
    }

    static void Clear(int mapNo, int grade, bool isPerfect = true, int seconds = 0) {
        const StageModelPtr stage = Start(mapNo, grade, 2);
        Put(*stage, 2);
        // Two pieces in 2 moves are perfect, and a third move spoils that.
        stage->MoveCount().AddInt(isPerfect ? 0 : 1);
        stage->PlayingStageEntity->Time.SetAsInt(seconds);
        stage->UpdateClearGrade();
    }

    static bool Pause(const StageModel& stage) {
        std::vector<bool> answers;
        // The callback writes to a local vector, so it must answer, exactly once, before
        // SavePlaying returns.
        stage.SavePlaying([&](bool isPaused) { answers.push_back(isPaused); });
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }
};

} // namespace Kelmo
