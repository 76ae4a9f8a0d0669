/*
 * Works the controls around the board: the buttons that move the view, the locks while a piece is
 * held, and the head bar with its clock, gems and title. The tests launch a chosen game, act
 * through taps or a held finger, and read the stage and the bar's texts. Time is moved by running
 * frames or by setting the clock ahead.
 */
#include "Play/Tests/Hud/HudTest.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

using DisplayTest = HudTest;

TEST_F(DisplayTest, TheViewButtonsMoveTheWindowUpToTheEdges) {
    LaunchGame(12, 4, 0);
    const std::pair<std::string_view, Vec2Int> moves[] = {{"ViewMoveRight", {4, 0}},  {"ViewMoveRight", {8, 0}},
                                                          {"ViewMoveRight", {12, 0}}, {"ViewMoveUp", {12, 4}},
                                                          {"ViweMoveLeft", {8, 4}},   {"ViewMoveDown", {8, 0}}};
    // The window starts at the corner 0, 0 and moves 4 cells a tap. At x 12 the right button goes
    // dead, and at y 0 the one for down.
    for (const auto& [button, corner] : moves) {
        player.Tap(button);
        RunSeconds(0.5);
        EXPECT_EQ(Stage().ViewCoordinate().AsVector(), corner);
        EXPECT_EQ(Player::CanTap("ViewMoveRight"), corner.x < 12);
        EXPECT_EQ(Player::CanTap("ViewMoveDown"), corner.y > 0);
    }
}

TEST_F(DisplayTest, ALiftedPieceLocksEveryControlUntilItRests) {
    Open(6, 1, HOLE, 5);
    // The finger stays down until it is ended below, so the checks in between see a lifted piece.
    Hold(Square(HOLE[0]), HOLE[0]);
    for (const std::string_view button : {"OpenPausePopup", "OnClickedPieceButton", "OnClickedHintButton"}) {
        EXPECT_FALSE(Player::CanTap(button)) << button;
    }
    // The back key is ignored now, but pauses the game once the piece has been let go.
    player.Back();
    EXPECT_EQ(Sight::ScreenName(), "GameManager");

    Finger(TouchPhase::Ended, FingerOver(HOLE[0]));
    player.Back();
    player.WaitForScreen("PausePopup");
}

TEST_F(DisplayTest, TheHeadBarShowsWhatAppliesToTheGame) {
    LaunchGame(5, 3, 4);
    RunSeconds(3);
    // A range, because the launch itself may take up some of the time.
    EXPECT_THAT(Hud().timeText->GetText(), testing::AnyOf("3", "4", "5"));
    // A long rest counts as a minute, as the clock shows it before the next move and after it.
    player.MoveClock(std::chrono::minutes(5));
    RunFrames();
    EXPECT_EQ(Hud().timeText->GetText(), "60");
    player.Solve(1);
    EXPECT_THAT(Hud().timeText->GetText(), testing::AnyOf("60", "61", "62"));
    EXPECT_TRUE(Player::Sees("0/6"));
    EXPECT_FALSE(Player::CanTap("OpenRestartPopup"));
    EXPECT_FALSE(Player::CanTap("ViewMoveRight"));
    player.Solve();
    player.Idle();
    // Solving the whole board without a mistake turns 0/6 into 6/6, ticks the box and changes the
    // title.
    EXPECT_EQ(Hud().gemText->GetText(), "6/6");
    EXPECT_EQ(Hud().gemIcon->sprite, ResourceManager::Instance().CheckBoxOn);
    EXPECT_EQ(Hud().clearTitle->sprite, ResourceManager::Instance().PerfectSprite);

    // A grade that was cleared before has no gems.
    SetRemoteConfig(R"({"direct_transition_level": 5})");
    // Grade 1 of this picture has just been cleared, so the same grade is now played without gems
    // or clock.
    GiveGame(1, 1, 4);
    Launch();
    EXPECT_FALSE(Hud().gemText->IsLive());
    EXPECT_FALSE(Hud().timeText->IsLive());
    player.Tap("OpenRestartPopup");
    player.WaitForScreen("GradePopup");
}

} // namespace
} // namespace Kelmo
