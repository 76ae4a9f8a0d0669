/*
 * Plays the last pieces of a picture and follows the buttons of the popup that comes after, to the
 * next picture, the museum, the exchange or a share link. Rewards are checked twice over: the
 * goods bar may lag behind the amounts, and a relaunch shows what was really saved. The tests set
 * up progress and a nearly finished game in the saves, then launch straight into it or open the
 * picture from the museum. The suite runs once for each value of its Boolean parameter.
 */
#include "Play/Tests/PicturePopupTest.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/UI/Effects/FrameEffectManager.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"

namespace Kelmo {
namespace {

class ClearPopupTest : public PicturePopupTest {
protected:
    static int Dia() { return GameService::Goods().Dia->Amount.AsInt(); }
    static int Gold() { return GameService::Goods().Gold->Amount.AsInt(); }
    static int FocusedPicture() { return Museum().FocusedCell->MapValue->No.AsInt(); }

    // The bar counts up with a delay, so this waits before comparing its texts with the amounts
    // held. Call it only where the bar is expected to have been told of them.
    void ExpectBarToCatchUp() {
        RunSeconds(3);
        EXPECT_EQ(GoodsDisplayManager::Instance().diaCount->GetText(), std::to_string(Dia()));
        EXPECT_EQ(GoodsDisplayManager::Instance().goldCount->GetText(), std::to_string(Gold()));
    }

    /// Clears the one grade that picture 5 lacks, which pays 20 gold. Gives the gold from before.
    int CompletePicture() {
        // Grades 2 and 3 count as cleared already, so finishing the game of grade 1 brings the
        // picture to 3 / 3.
        GiveProgress(6, 2);
        GiveProgress(6, 3);
        GiveGame(5, 1, 2);
        LaunchWithPopups();
        // Read before the clear, because the clear itself pays the gold.
        const int before = Gold();
        ClearTo("ClearPopup");
        EXPECT_TRUE(player.Sees("3 / 3"));
        EXPECT_FALSE(player.CanTap("MoveToStageList"));
        return before;
    }
};

INSTANTIATE_TEST_SUITE_P(Transition, ClearPopupTest, testing::Bool(), TransitionName);

TEST_P(ClearPopupTest, NextLeadsAlongTheFloorAndThenToTheMuseum) {
    GiveProgress(6);
    LaunchWithPopups();
    const int before = Dia();
    OpenPicture(7);
    TapTo("Easy", "GameManager");
    ClearTo("ClearPopup");
    EXPECT_TRUE(player.Sees("1 / 3"));
    EXPECT_FALSE(player.CanTap("Share"));
    EXPECT_TRUE(Museum().FocusedCell->Artwork().Object().IsActiveInHierarchy());
    EXPECT_EQ(FrameEffectManager::Instance().Object().ChildCount(), 0);

    // Next leads from picture 7 to the grades of picture 8, but after picture 8 to the museum.
    TapTo("OnClickedNext", "GradePopup");
    EXPECT_EQ(FocusedPicture(), 8);
    ExpectBarToCatchUp();
    TapTo("Easy", "GameManager");
    ClearTo("ClearPopup");
    EXPECT_FALSE(player.CanTap("RestartStage"));
    TapTo("OnClickedNext", "StageController");
    ExpectBarToCatchUp();

    // A relaunch takes the amount from the saves. The two clears together have added 4 dia.
    Launch();
    EXPECT_EQ(Dia(), before + 4);
}

TEST_P(ClearPopupTest, APerfectSecondGradeOpensTheThirdOnce) {
    GiveProgress(6);
    GiveGame(7, 2, 2);
    LaunchWithPopups();
    ClearTo("ConfirmPopup");
    EXPECT_TRUE(player.Sees("Grade 3 is now open"));
    TapTo("OnClickedConfirm", "ClearPopup");
    TapTo("RestartStage", "GradePopup");
    // The third grade starts a game at once instead of explaining how to open it.
    TapTo("Hard", "GameManager");

    // A second perfect game of grade 2 must go straight to the clear popup, without the
    // announcement.
    GiveGame(6, 2, 2);
    Launch();
    ClearTo("ClearPopup");
    TapTo("MoveToStageList", "StageController");
}

TEST_P(ClearPopupTest, WithOneDifficultyThereIsNoQuestAndAConfiguredShareLinkOpens) {
    settings.values["share.url"] = "https://example.org/Share/";
    GiveProgress(6);
    GiveGame(7, 2, 2);
    LaunchWithPopups(R"(, "is_one_difficulty": true)");
    ClearTo("ClearPopup");
    // The same game as in the test above, but here the perfect clear leaves the quest untouched.
    EXPECT_EQ(PrefsService::Instance().Perfect2Quest->AsInt(), 0);
    player.Tap("Share");
    EXPECT_THAT(host.system->openedUrls, testing::ElementsAre("https://example.org/Share/s186.html"));
}

TEST_P(ClearPopupTest, TheAdsGoldIsSavedBeforeItsCoinsLand) {
    const int before = CompletePicture();
    TapTo("OnClickedNext", "LevelCompletePopup");
    player.Tap("X 3");
    player.TapWhenShown("Close");
    // Stops as soon as the grades are up, while the bar still shows the gold from before.
    RunUntil([] { return Sight::ScreenName() == "GradePopup"; });
    EXPECT_EQ(FocusedPicture(), 7);
    EXPECT_EQ(GoodsDisplayManager::Instance().goldCount->GetText(), std::to_string(before));

    Launch();
    // The ad makes three times 20 of the reward, so 60 is the whole sum and not an addition to the
    // 20.
    EXPECT_EQ(Gold(), before + 60);
}

TEST_P(ClearPopupTest, BothPopupsCloseTowardTheExchangeAndKeepTheRewards) {
    for (const bool goesOn : {false, true}) {
        // Without emptying the table, picture 5 would already be complete in the second round and
        // would not pay its 20 gold again.
        EditSaves([] {
            GameService::Instance().StageTable.Clear();
            GameService::Instance().StageTable.Save();
        });
        const int before = CompletePicture();
        // The first round leaves from the clear popup, the second from the level complete popup
        // that follows it.
        if (goesOn) {
            TapTo("OnClickedNext", "LevelCompletePopup");
        }
        TapTo("OpenShop", "ShopController");
        ExpectBarToCatchUp();
        ExpectPlainMuseumAfterExchange();
        Launch();
        EXPECT_EQ(Gold(), before + 20);
    }
}

} // namespace
} // namespace Kelmo
