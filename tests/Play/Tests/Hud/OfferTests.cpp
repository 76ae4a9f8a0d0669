/*
 * Plays two offers that come up during a game and are paid for with an ad: one returns wrong
 * pieces, the other invites a visitor. The tests bring an offer about by moves or by waiting, then
 * accept it, refuse it or let it lapse. Remote settings go in before the launch wherever the usual
 * waits would blur the result.
 */
#include "Play/Tests/Hud/HudTest.h"
#include "Scripts/Game/Hud/RestoreWingController.h"
#include "Scripts/Game/Hud/VisitorToastController.h"

namespace Kelmo {
namespace {

class RestoreOfferTest : public HudTest {
protected:
    static bool IsOffered() { return Hud().restoreWing->Object().IsActive(); }

    // Puts a piece wrongly and then on its answer. The board ends up right with 9 pieces waiting,
    // but the detour has cost the game its perfect state.
    void WasteAMove() {
        const PieceModelPtr piece = PutWrongPiece();
        hands.DragToCell(*piece, piece->AnswerCoordinate().AsVector());
        ASSERT_FALSE(Stage().IsPerfectOnPlying());
    }
};

TEST_F(RestoreOfferTest, AnAdReturnsTheWrongPiecesAndTheWings) {
    LaunchGame(6);
    WasteAMove();
    PutWrongPiece();
    EXPECT_FALSE(Hud().wings[0]->IsActive());
    player.TapWhenShown("OnClicked");
    WatchAd();
    player.Idle();

    EXPECT_FALSE(IsOffered());
    // The wasted move left 9 waiting and the wrong piece 8. The ad brings back only the wrong one,
    // so 9 wait again.
    EXPECT_EQ(WaitingPieces(), 9);
    EXPECT_TRUE(Hud().wings[0]->IsActive());
    player.Solve();
    EXPECT_TRUE(Stage().MapValue->Entity().IsPerfect.AsBool());
}

TEST_F(RestoreOfferTest, ItRunsOutAndIsNotMadeToABeginner) {
    LaunchGame(5);
    WasteAMove();
    EXPECT_FALSE(IsOffered());

    LaunchGame(6);
    WasteAMove();
    const Text& badge = *Hud().restoreWing->badgeText;
    EXPECT_EQ(badge.GetText(), "20");
    RunUntil([&] { return badge.GetText() == "0"; });
    // The offer outlives the moment its badge reaches 0 and goes within about a second after that.
    EXPECT_TRUE(IsOffered());
    RunSeconds(1.1);
    EXPECT_FALSE(IsOffered());
}

TEST_F(RestoreOfferTest, AHintThatKeepsTheGamePerfectLeavesNoOffer) {
    EditSaves([] { GameService::Goods().AddHint(1); });
    LaunchGame(6);
    PutWrongPiece();
    player.TapWhenShown("OnClickedHintButton");
    player.Idle();
    EXPECT_TRUE(Stage().IsPerfectOnPlying());
    EXPECT_FALSE(IsOffered());
}

TEST_F(RestoreOfferTest, ItEndsWithTheGame) {
    // With so long a wait the offer cannot run out by itself, so only solving can end it.
    SetRemoteConfig(R"({"restore_wing_wait_sec": 1000})");
    LaunchGame(6);
    WasteAMove();
    ASSERT_TRUE(IsOffered());
    player.Solve();
    EXPECT_FALSE(IsOffered());
}

class VisitorToastTest : public HudTest {
protected:
    static bool IsShown() { return Game().visitorToast->Object().IsActive(); }
    static IntVariable& StartTime() { return GameService::Constant().VisitorToastStartTime; }
};

TEST_F(VisitorToastTest, AnAdInvitesTheVisitor) {
    LaunchGame(10);
    RunSeconds(35);
    EXPECT_FALSE(IsShown());

    LaunchGame(11);
    player.TapWhenShown("TakeVisitorByAds");
    WatchAd();
    EXPECT_TRUE(Player::Sees("Successfully invited visitors!"));
    RunSeconds(2.5);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(StartTime().AsInt(), 30);

    Launch();
    EXPECT_EQ(GameService::Instance().VisitorEntity.Count(), 1);
}

TEST_F(VisitorToastTest, TurningItDownDoublesTheFirstWaitWithoutOverflow) {
    SetRemoteConfig(R"({"visitor_toast_repeat_time": 5})");
    LaunchGame(11);
    RunUntil(IsShown);
    // Leaving the toast alone this long counts as turning it down, so the first wait goes from 30
    // to 60.
    RunSeconds(11.5);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(StartTime().AsInt(), 60);

    // Twice this is 4,000,000,000, above the int maximum of 2,147,483,647, so the wait has to stop
    // at that maximum.
    StartTime().SetAsInt(2'000'000'000);
    player.TapWhenShown("Close");
    EXPECT_EQ(StartTime().AsInt(), std::numeric_limits<int>::max());
}

TEST_F(VisitorToastTest, NoneComesAfterThePlayScreenWasLeft) {
    SetRemoteConfig(R"({"visitor_toast_repeat_time": 5})");
    LaunchGame(11);
    player.TapWhenShown("TakeVisitorByAds");
    WatchAd();
    // Within the two seconds of its message.
    player.TapWhenShown("OpenPausePopup");
    player.TapWhenShown("OnClickedStageListButton");
    player.TapWhenShown("UnsaveAndMoveToCollection");
    player.WaitForScreen("StageController");
    // Longer than the repeat time of 5, so a toast that was still due would be up by now.
    RunSeconds(8);
    EXPECT_FALSE(IsShown());
}

} // namespace
} // namespace Kelmo
