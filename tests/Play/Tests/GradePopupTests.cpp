/*
 * Opens the grades of a picture, from the museum or as a restart out of a paused game, and follows
 * each choice. What can be tapped depends on the progress, on a saved game of that picture, on the
 * quest for the third grade and on whether a restart is pending. The number of pieces in the
 * picker tells which game is running: here grades 1 and 2 of an ordinary picture deal 10 and 20.
 * Most state is put into the saves before the launch.
 */
#include "Play/Tests/PicturePopupTest.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Hud/UIManager.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Pictures/GradePopup.h"
#include "Scripts/UI/Pictures/GradeTutorialPopup.h"
#include "Scripts/UI/Pictures/ViewerPopup.h"

namespace Kelmo {
namespace {

// This picture shows a single grade button, and its game is of grade 4.
constexpr int BIG_PICTURE = 13;

class GradePopupTest : public PicturePopupTest {
protected:
    /// Of the buttons that are shown.
    static std::vector<bool> Dimmed() {
        std::vector<bool> dimmed;
        for (const GradeButtonController* button : Sight::Live<GradeButtonController>()) {
            // A dimmed button is told by the alpha of its text. It can still be tapped, but then
            // explains itself instead of starting a game.
            dimmed.push_back(button->levelText->color->a < 1);
        }
        return dimmed;
    }

    static int PiecesInPicker() { return Play().Stage()->PieceListInPicker().Count(); }

    // Must start with the game on screen. It saves the game, so the picture's popup offers to
    // continue it next time.
    void PauseToMuseum() {
        player.Idle();
        BackTo("PausePopup");
        TapTo("OnClickedStageListButton", "SavePopup");
        TapTo("SaveAndMoveToCollection", "StageController");
    }
};

INSTANTIATE_TEST_SUITE_P(Transition, GradePopupTest, testing::Bool(), TransitionName);

TEST_P(GradePopupTest, ABeginnerHasOneGradeButABigPictureIsNeverDimmed) {
    GiveProgress(2);
    LaunchWithPopups();
    OpenPicture(3);
    EXPECT_EQ(Dimmed(), (std::vector{false, true, true}));
    // A beginner sees neither the close button nor the viewer, yet the back key still leads out.
    EXPECT_FALSE(player.CanTap("Close"));
    EXPECT_FALSE(player.CanTap("OpenViewer"));
    TapTo("Medium", "ConfirmPopup");
    TapTo("OnClickedConfirm", "GradePopup");
    BackTo("StageController");

    OpenPicture(BIG_PICTURE);
    EXPECT_EQ(Dimmed(), std::vector{false});
    TapTo("Hard", "GameManager");
    EXPECT_EQ(Play().Stage()->Grade().AsInt(), 4);
}

TEST_P(GradePopupTest, TheLockedThirdGradeDemonstratesTheQuestAndLeavesTheBackKeyAlive) {
    GiveProgress(6);
    LaunchWithPopups();
    OpenPicture(7);
    EXPECT_EQ(Dimmed(), (std::vector{false, false, true}));

    // The second opening finds the demonstration cut off in its other half.
    for (int opening = 0; opening < 2; ++opening) {
        TapTo("Hard", "GradeTutorialPopup");
        EXPECT_TRUE(player.Sees("Clear grade 2 perfectly\nto open grade 3"));
        EXPECT_TRUE(player.Sees("moved twice"));
        // Waiting for the captions in turn shows that the demonstration moves on to its other half
        // and then starts over.
        for (const char* caption : {"One move each", "moved twice", "One move each"}) {
            RunUntil([&] { return player.Sees(caption); }, caption);
        }
        // The back key leaves this popup open. Only its own button closes it, and that must still
        // work afterwards.
        BackTo("GradeTutorialPopup");
        TapTo("OnClickedConfirm", "GradePopup");
    }
    BackTo("StageController");
    Launch();
    EXPECT_EQ(PrefsService::Instance().ReadGradeTutorial->AsInt(), 1);
}

TEST_P(GradePopupTest, APausedGameIsContinuedAndADamagedOneGivesWayToTheGrades) {
    GiveProgress(6);
    LaunchWithPopups();
    OpenPicture(7);
    TapTo("Medium", "GameManager");
    player.Solve(3);
    PauseToMuseum();

    OpenPicture(7);
    EXPECT_FALSE(player.CanTap("Easy"));
    TapTo("StartSaving", "GameManager");
    // Grade 2 deals 20 pieces, of which 3 were placed.
    EXPECT_EQ(PiecesInPicker(), 17);
    // With a saved game, the launch goes straight back to it.
    Launch();
    EXPECT_EQ(PiecesInPicker(), 17);

    PauseToMuseum();
    // Replaced only after the game was saved and left, so that continuing it has to read the
    // damaged file.
    files->Replace(info.dataFolder / "zdb_SavingPlayingStage_7", "damaged");
    OpenPicture(7);
    TapTo("StartSaving", "GradePopup");
    TakeErrors();
    TapTo("Easy", "GameManager");
    // A full deal of grade 1 shows that nothing of the damaged game was carried over.
    EXPECT_EQ(PiecesInPicker(), 10);
}

TEST_P(GradePopupTest, ARestartKeepsTheGameUntilAGradeIsChosenAndNeverOffersTheExchange) {
    GiveProgress(6);
    GiveGame(2, 2, 20);
    LaunchWithPopups();
    player.Solve(2);
    player.Idle();
    BackTo("PausePopup");
    TapTo("OnClickedRestartButton", "GradePopup");
    TapTo("OpenViewer", "ViewerPopup");
    BackTo("GradePopup");
    EXPECT_FALSE(player.CanTap("OpenShop"));
    // Backing out of a restart returns to the running game with its 18 pieces, where the same
    // popup would otherwise lead to the museum.
    BackTo("GameManager");
    EXPECT_EQ(PiecesInPicker(), 18);

    BackTo("PausePopup");
    TapTo("OnClickedRestartButton", "GradePopup");
    TapTo("Easy", "GameManager");
    EXPECT_EQ(PiecesInPicker(), 10);
    ClearTo("ClearPopup");

    // No restart is pending any more, so closing leads to the museum.
    TapTo("RestartStage", "GradePopup");
    TapTo("Close", "StageController");
}

TEST_P(GradePopupTest, TheLegendOfGradesGivesTheNumberOfPiecesThatEachDeals) {
    GiveProgress(6);
    EditSaves([] {
        // Opens the third grade, so that Hard starts a game instead of the demonstration.
        PrefsService::Instance().Perfect2Quest->SetAsInt(1);
        PrefsService::Instance().Save();
    });
    LaunchWithPopups();
    std::vector<int> dealt;
    for (const char* grade : {"Easy", "Medium", "Hard"}) {
        OpenPicture(7);
        TapTo(grade, "GameManager");
        dealt.push_back(PiecesInPicker());
        player.Idle();
        BackTo("PausePopup");
        TapTo("OnClickedStageListButton", "SavePopup");
        // Leaving without saving matters: a saved game would hide the grades when the picture is
        // opened for the next round.
        TapTo("UnsaveAndMoveToCollection", "StageController");
    }
    TapTo("OpenSettingPopup", "SettingPopup");
    TapTo("OpenInfo", "GradeInfoPopup");
    // The expected numbers come from the games just dealt, so the legend is held against the real
    // deal and not against constants.
    for (const int count : dealt) {
        EXPECT_TRUE(player.Sees(fmt::format("Up to {} pieces", count))) << count;
    }
}

TEST_P(GradePopupTest, ARestartTakesTheHeadBarFromUnderTheGoodsBarAndTheBackKeyBringsItBack) {
    GiveProgress(6);
    // The same width with two heights, as the place of the bars may depend on the shape of the
    // screen.
    for (const Vec2Int screen : {Vec2Int{720, 1280}, Vec2Int{720, 1560}}) {
        SCOPED_TRACE(screen.y);
        info.screenSize = screen;
        // Given again in each round, so that the launch leads into a game.
        GiveGame(2, 2, 20);
        LaunchWithPopups();
        BackTo("PausePopup");
        TapTo("OnClickedRestartButton", "GradePopup");
        player.Idle();
        // The goods bar is not as high as the head bar, and would cut it in half.
        EXPECT_FALSE(
            Play().uiManager->headUI->WorldRect().Overlaps(GoodsDisplayManager::Instance().Object().WorldRect()));
        BackTo("GameManager");
        player.Idle();
        EXPECT_TRUE(player.CanTap("OpenPausePopup"));
    }
}

TEST_P(GradePopupTest, ARestartThatIsCalledOffIsForgotten) {
    GiveProgress(6);
    GiveGame(7, 1, 10);
    LaunchWithPopups();
    BackTo("PausePopup");
    TapTo("OnClickedRestartButton", "GradePopup");
    // The third grade is still locked, so this choice starts nothing and the restart stays
    // pending.
    TapTo("Hard", "GradeTutorialPopup");
    TapTo("OnClickedConfirm", "GradePopup");
    BackTo("GameManager");
    PauseToMuseum();

    OpenPicture(7);
    // The exchange is withheld while a restart is pending, so seeing its button shows that the
    // restart was forgotten.
    EXPECT_TRUE(player.CanTap("StartSaving") && player.CanTap("OpenShop"));
    BackTo("StageController");
}

TEST_P(GradePopupTest, TheExchangeLeavesNoZoomBehind) {
    GiveProgress(6);
    LaunchWithPopups();
    OpenPicture(7);
    TapTo("OpenShop", "ShopController");
    ExpectPlainMuseumAfterExchange();
}

TEST_P(GradePopupTest, WithOneDifficultyTheFloorSaysHowManyPiecesAreDealt) {
    GiveProgress(1);
    LaunchWithPopups(R"(, "is_one_difficulty": true)");
    OpenPicture(2);
    TapTo("Easy", "GameManager");
    // The count comes from the floor's own record here, not from a grade.
    EXPECT_EQ(PiecesInPicker(), GameService::Instance().FloorTable[0]->PieceCountOnBoard.AsInt());
}

TEST_P(GradePopupTest, TheViewerZoomsAndStartsAfreshEachTime) {
    GiveProgress(6);
    LaunchWithPopups();
    OpenPicture(2);
    const ViewerPopup& viewer = UIFlow::Instance().GetUI<ViewerPopup>();
    for (int opening = 0; opening < 2; ++opening) {
        TapTo("OpenViewer", "ViewerPopup");
        // In the second round this shows that the zoom of the first was not kept.
        EXPECT_EQ(viewer.frame->Object().LocalScale(), Vec2(1));
        // A tap on the middle of the slider moves it there, which shrinks the picture below its
        // full size.
        Tap(Sight::ScreenRect(viewer.slider->Object()).Center());
        EXPECT_LT(viewer.frame->Object().LocalScale().x, 1);
        TapTo("Close", "GradePopup");
    }
}

} // namespace
} // namespace Kelmo
