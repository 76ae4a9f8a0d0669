/*
 * Checks which pieces a hint places, and when it has to give up. Each test lays a square over
 * answers that are still open, then taps the hint button and waits for the game to settle.
 */
#include "Play/Tests/Puzzle/PuzzleTest.h"

namespace Kelmo {
namespace {

class HintPlacingTest : public PuzzleTest {
protected:
    void TakeHint() {
        player.TapWhenShown("OnClickedHintButton");
        player.Idle();
    }
};

TEST_F(HintPlacingTest, EachHintPlacesOnePieceMoreAndKeepsAPerfectGamePerfect) {
    Open(1, 1, HOLE);
    // At {5, 5} the square covers a part of all four answers, so it has to make way first.
    Drop(Square({4, 4}), {5, 5});
    TakeHint();
    EXPECT_THAT(Game().board->GetWrongAnswerPieceListInView(), testing::IsEmpty());
    EXPECT_EQ(Stage().PieceListInPicker().Count(), 3);
    TakeHint();
    // The hints place 1, 2 and then the last piece: 4 waiting, then 3, then 1.
    EXPECT_EQ(Stage().PieceListInPicker().Count(), 1);

    Launch();
    EXPECT_EQ(Stage().PieceListInPicker().Count(), 1);
    EXPECT_TRUE(Stage().IsPerfectOnPlying());
    TakeHint();
    EXPECT_TRUE(Stage().MapValue->Entity().IsPerfect.AsBool());
}

TEST_F(HintPlacingTest, AHintEndsWhenWhatCoversTheAnswersReachesOutOfTheWindow) {
    Open(85, 6, {{10, 4}, {12, 4}});
    player.Tap("ViewMoveRight");
    RunFrames(2);
    // This is 1.4 cells from the answer, so the square lands on {11, 4}. It covers column 11,
    // which {10, 4} needs, and column 12 beyond the first window.
    Drop(Square({12, 4}), {10.6f, 4});
    ASSERT_EQ(CellOf(Square({12, 4})), (Vec2Int{11, 4}));
    player.TapWhenShown("ViweMoveLeft");

    TakeHint();
    EXPECT_EQ(CellOf(Square({12, 4})), (Vec2Int{11, 4}));
    EXPECT_EQ(CellOf(Square({10, 4})), std::nullopt);
    EXPECT_EQ(Stage().CountOfUsingHint, 1);
}

} // namespace
} // namespace Kelmo
