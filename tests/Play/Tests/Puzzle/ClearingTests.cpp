/*
 * Clears prepared pictures and checks where the game goes next: to the next picture, to the museum
 * or to the clear popup. A test sets up saves and tuning values, launches, solves the picture and
 * then taps the display button to move on. Where the result has to last, the game is launched
 * again before the value is read.
 */
#include "Play/Tests/Puzzle/PuzzleTest.h"
#include "Scripts/Data/Services/PrefsService.h"

namespace Kelmo {
namespace {

class ClearingTest : public PuzzleTest {
protected:
    // An imperfect clear first lays the square of {4, 4} on the answer of {6, 6}. That square must
    // therefore be waiting and that cell free, as they are with HOLE.
    void Clear(bool isPerfect = true) {
        if (!isPerfect) {
            Drop(Square({4, 4}), {6, 6});
        }
        player.Solve();
        player.Idle();
    }

    void GoOn() {
        player.Tap("displayButton");
        player.Idle();
    }
};

// A perfect clear at grade 1 leads to grade 2 of the next picture, and an imperfect one stays at
// grade 1. At grade 3 even a perfect clear stays at 3.
TEST_F(ClearingTest, TheNextPictureFollowsAGradeUpAfterAPerfectClear) {
    struct Case {
        int mapNo;
        int grade;
        bool isPerfect;
        int nextGrade;
        int nextPieces;
    };
    // Each picture is the next one to clear.
    for (const auto [mapNo, grade, isPerfect, nextGrade, nextPieces] :
         std::vector<Case>{{1, 1, true, 2, 2}, {2, 1, false, 1, 6}, {5, 1, false, 1, 10}, {6, 3, true, 3, 36}}) {
        SCOPED_TRACE(mapNo);
        Open(mapNo, grade, HOLE, mapNo - 1);
        Clear(isPerfect);
        GoOn();
        ASSERT_EQ(Sight::ScreenName(), "GameManager");
        EXPECT_EQ(Stage().MapNo().AsInt(), mapNo + 1);
        EXPECT_EQ(Stage().Grade().AsInt(), nextGrade);
        EXPECT_EQ(Stage().PieceListInPicker().Count(), nextPieces);
        player.Solve(1);
    }
}

TEST_F(ClearingTest, TheLastPictureOfAFloorEarnsATicketAndLeadsToTheMuseum) {
    Open(4, 1, HOLE, 3);
    const int tickets = GameService::Goods().NormalGachaTicket->Amount.AsInt();
    Clear();
    GoOn();
    EXPECT_EQ(Sight::ScreenName(), "StageController");

    // The new launch shows that the ticket and the completed floor were saved.
    Launch();
    EXPECT_EQ(Sight::ScreenName(), "StageController");
    EXPECT_EQ(GameService::Goods().NormalGachaTicket->Amount.AsInt(), tickets + 1);
    EXPECT_TRUE(GameService::Instance().FindMap(4)->GetFloor()->Entity().IsCompleted.AsBool());
}

TEST_F(ClearingTest, TheEarlyGameEndsInTheMuseumAndLaterClearsOpenThePopup) {
    // The level itself still counts as early: picture 5 skips the popup and picture 6 opens it.
    SetRemoteConfig(R"({"direct_transition_level": 5})");
    for (const auto& [mapNo, screen] : {std::pair{5, "StageController"}, {6, "ClearPopup"}}) {
        Open(mapNo, 1, HOLE, mapNo - 1);
        Clear();
        GoOn();
        EXPECT_EQ(Sight::ScreenName(), screen);
    }
}

TEST_F(ClearingTest, TheNextPictureIsNotStartedOverItsPausedGame) {
    GiveProgress(4);
    // Grade 2 is where a perfect clear of picture 5 at grade 1 would lead. The squares are given
    // afterwards, which makes picture 5 the current game.
    EditSaves([] { StageService::Create(6, 2, 20)->SavePlaying({}); });
    GiveSquares(5, 1, HOLE);
    Launch();
    Clear();
    GoOn();
    EXPECT_EQ(Sight::ScreenName(), "StageController");
    EXPECT_TRUE(GameService::Instance().FindMap(6)->Entity().HasSavedFile());
}

TEST_F(ClearingTest, TheNextPictureIsNotStartedAtAGradeThatItDoesNotOffer) {
    Open(5, 2, HOLE, 4);
    // Index 2 is the third grade, which a perfect clear at grade 2 would start.
    GameService::Instance().FindMap(6)->GradeList.RemoveAt(2);
    Clear();
    GoOn();
    EXPECT_EQ(Sight::ScreenName(), "StageController");
}

TEST_F(ClearingTest, OnlyAPerfectClearOfTheSecondGradeOpensTheThirdWithoutANotice) {
    for (const auto [grade, isPerfect, opens] : {std::tuple{1, true, 0}, {2, false, 0}, {2, true, 1}}) {
        Open(5, grade, HOLE, 4);
        Clear(isPerfect);
        // A notice would have changed the screen by now.
        EXPECT_EQ(Sight::ScreenName(), "GameManager");
        Launch();
        EXPECT_EQ(PrefsService::Instance().Perfect2Quest->AsInt(), opens);
    }
}

TEST_F(ClearingTest, TheGoodsBarShowsTheDiaAndGoldWonOnTheDirectRoad) {
    GiveProgress(4, 1);
    GiveProgress(4, 2);
    EditSaves([] {
        GameService::Goods().Dia->Amount.SetAsInt(700);
        GameService::Goods().Gold->Amount.SetAsInt(300);
    });
    GiveSquares(4, 3, HOLE);
    Launch();
    Clear();
    GoOn();
    // The clear adds 6 dia to the 700 and 20 gold to the 300.
    EXPECT_TRUE(Player::Sees("706"));
    EXPECT_TRUE(Player::Sees("320"));
}

TEST_F(ClearingTest, NothingPausesAClearedPicture) {
    Open(1, 1, {{4, 4}});
    player.Solve();
    // Goes back again and again while the clear plays out, so that each stage of it is tried until
    // the button is ready.
    while (!Player::CanTap("displayButton") || !Player::IsTakingInput()) {
        player.Back();
        ASSERT_EQ(Sight::ScreenName(), "GameManager");
    }
    player.Back();
    player.SetPaused(true);
    player.SetPaused(false);
    player.Idle();
    EXPECT_EQ(Sight::ScreenName(), "GameManager");

    // On the next picture going back pauses again, so the block ends with the cleared one.
    GoOn();
    player.Back();
    player.WaitForScreen("PausePopup");
}

} // namespace
} // namespace Kelmo
