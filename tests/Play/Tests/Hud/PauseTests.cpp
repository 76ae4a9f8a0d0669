/*
 * Takes a game that is under way through pausing, quitting, saving, dropping and restarting.
 * Popups are opened in the order a player meets them, and a relaunch then shows what reached the
 * saves.
 */
#include "Play/Tests/Hud/HudTest.h"

namespace Kelmo {
namespace {

class PauseTest : public HudTest {
protected:
    static constexpr int MAP_NO = 6;

    // Clears the pictures before MAP_NO and places 3 of the 10 pieces, so every test starts with 7
    // waiting and 3 moves made.
    void SetUp() override {
        LaunchGame(MAP_NO - 1);
        player.Solve(3);
        player.Idle();
    }

    void OpenSavePopup() {
        TapTo("OpenPausePopup", "PausePopup");
        TapTo("OnClickedStageListButton", "SavePopup");
    }

    static bool HasPausedGame() { return GameService::Instance().FindMap(MAP_NO)->Entity().HasSavedFile(); }
};

TEST_F(PauseTest, TheBackKeyAndTheApplicationPauseTheGameAndTheBackKeyResumesIt) {
    player.Back();
    player.WaitForScreen("PausePopup");
    player.Back();
    player.WaitForScreen("GameManager");

    PauseApplication();
    player.WaitForScreen("PausePopup");
    TapTo("OnClickedStageListButton", "SavePopup");
    player.Back();
    player.WaitForScreen("GameManager");
    player.Solve(1);
    // One more piece could be placed, 7 - 1 = 6, so the game really takes moves again after the
    // popups.
    EXPECT_EQ(WaitingPieces(), 6);
}

TEST_F(PauseTest, QuittingKeepsTheGameForTheNextLaunch) {
    TapTo("OpenPausePopup", "PausePopup");
    TapTo("OnClickedExitGameButton", "ExitPopup");
    // Backing out of the exit popup leads to the pause popup, not into the game, so the exit
    // button has to be tapped a second time.
    player.Back();
    player.WaitForScreen("PausePopup");
    TapTo("OnClickedExitGameButton", "ExitPopup");
    player.Tap("OnClickedYes");

    Launch();
    EXPECT_EQ(Sight::ScreenName(), "GameManager");
    EXPECT_EQ(WaitingPieces(), 7);
    EXPECT_TRUE(Hud().wings[0]->IsActive());
}

TEST_F(PauseTest, ASavedGameOutlastsARelaunch) {
    OpenSavePopup();
    TapTo("SaveAndMoveToCollection", "StageController");

    Launch();
    EXPECT_EQ(Sight::ScreenName(), "StageController");
    EXPECT_TRUE(HasPausedGame());
    // A fresh model reads the save itself, so the 3 moves can only come from the stored game.
    StageModel paused;
    ASSERT_TRUE(paused.LoadSave(MAP_NO));
    EXPECT_EQ(paused.MoveCount().AsInt(), 3);
}

TEST_F(PauseTest, ADroppedGameIsGone) {
    OpenSavePopup();
    TapTo("UnsaveAndMoveToCollection", "StageController");

    Launch();
    EXPECT_EQ(Sight::ScreenName(), "StageController");
    EXPECT_FALSE(HasPausedGame());
}

TEST_F(PauseTest, AFullDiskIsReportedAndSavingCanBeTriedAgain) {
    OpenSavePopup();
    files->failsWrite = [](const Path&) { return true; };
    TapTo("SaveAndMoveToCollection", "ConfirmPopup");
    EXPECT_TRUE(Player::Sees("Failed\nDisk full"));
    TakeErrors();
    TapTo("OnClickedConfirm", "SavePopup");
    // The failed save must not give up the game in play, or there would be nothing left for the
    // second try.
    EXPECT_EQ(GameService::Instance().PlayingStage.Count(), 1);

    files->failsWrite = nullptr;
    TapTo("SaveAndMoveToCollection", "StageController");
    EXPECT_TRUE(HasPausedGame());
}

TEST_F(PauseTest, RestartLeadsToTheGrades) {
    TapTo("OpenPausePopup", "PausePopup");
    TapTo("OnClickedRestartButton", "GradePopup");
}

} // namespace
} // namespace Kelmo
