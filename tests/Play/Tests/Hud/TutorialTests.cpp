/*
 * Follows the tutorial through the first four pictures and through the first two wrong pieces. A
 * test waits for the text of a step, then ExpectLesson checks its spotlight and layout, tries to
 * pause and taps the step away. Relaunches in between show which steps are remembered and which
 * come again.
 */
#include "Play/Tests/Hud/HudTest.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/Hud/HintButtonController.h"
#include "Scripts/Game/Tutorial/TutorialView.h"

namespace Kelmo {
namespace {

class TutorialTest : public HudTest {
protected:
    static TutorialView& Tutorial() { return *Game().tutorialView; }

    static Rect ViewOf(const PieceModel& piece) { return piece.Controller->Object().WorldRect(); }

    // The corner goes from board to world coordinates, and the size is the one that the piece's
    // controller gives.
    static Rect AnswerOf(const PieceModel& piece) {
        const Vec2 corner = Game().board->Object().LocalToWorld().MapPoint(
            BoardController::GetPositionAt(piece.AnswerCoordinate().AsVector()));
        return {corner, corner + piece.Controller->Size()};
    }

    // A target is lit if one cut-out spot holds all of it, for then their union is the spot
    // itself. A spot from 0 to 10 holds a target from 2 to 5, but with one from 8 to 12 the union
    // grows to 12 and the test fails.
    static bool IsLit(const Rect& target) {
        return std::ranges::any_of(Sight::Live<Image>(), [&](const Image* image) {
            const Rect spot = image->Object().WorldRect();
            return image->material == Material::CutOut && spot.Union(target) == spot;
        });
    }

    // The arguments become part of the text looked for, so a lesson that names a wrong number is
    // not found.
    template <class... Args>
    void WaitForText(std::string_view textId, const Args&... args) {
        RunUntil([&] { return Player::Sees(TranslateManager::Format(textId, args...)); }, textId);
    }

    /// The step on show lights all that it is about, covers none of it, and cannot be paused.
    void ExpectLesson(std::initializer_list<Rect> targets) {
        for (const Rect& target : targets) {
            RunUntil([&] { return IsLit(target); }, "a spot on the target");
            EXPECT_FALSE(Tutorial().card->WorldRect().Overlaps(target));
            EXPECT_FALSE(Tutorial().button->WorldRect().Overlaps(target));
        }
        EXPECT_FALSE(Tutorial().discriptionText->Overflows());
        // Must come before the tap, since the tap ends the step and with it the ban on pausing.
        ExpectNoPause();
        player.TapWhenShown("OnClickedButton");
        player.Idle();
        EXPECT_FALSE(Tutorial().Object().IsActive());
    }

    void ExpectNoPause() {
        player.Back();
        PauseApplication();
        EXPECT_EQ(Sight::ScreenName(), "GameManager");
    }

    void ExpectLessonOnFirstPiece(std::string_view textId) {
        WaitForText(textId);
        const PieceModel& piece = *Stage().PieceListInPicker()[0];
        ExpectLesson({ViewOf(piece), AnswerOf(piece)});
    }

    void GoToNextPicture() {
        player.Solve();
        player.TapWhenShown("displayButton");
    }
};

TEST_F(TutorialTest, EachOfTheFirstFourPicturesTeachesItsStep) {
    Launch();
    ExpectLessonOnFirstPiece("tutorial_drag");

    GoToNextPicture();
    ExpectLessonOnFirstPiece("tutorial_back");

    GoToNextPicture();
    WaitForText("tutorial_scroll");
    ExpectLesson({Game().piecePicker->Object().WorldRect()});

    GoToNextPicture();
    // A perfect player has come to the hardest grade, whose hint puts several pieces, and the lesson says so.
    const int hinted = Stage().CountOfHintPiece();
    ASSERT_GT(hinted, 1);
    WaitForText("tutorial_hint", hinted);
    ExpectLesson({Hud().hintButton->Object().WorldRect()});
    // Counted before the hint, so the difference afterwards is the number of pieces it put, which
    // must match the number in the lesson.
    const int unplaced = Stage().PieceListInPicker().Count();
    player.TapWhenShown("OnClickedHintButton");
    player.Idle();
    EXPECT_EQ(unplaced - Stage().PieceListInPicker().Count(), hinted);

    player.Back();
    player.WaitForScreen("PausePopup");
    Launch();
    EXPECT_FALSE(Tutorial().IsTeaching());
}

TEST_F(TutorialTest, OnlyAStepThatIsRememberedOnItsButtonComesAgainAfterQuitting) {
    GiveGame(1, 1, 2);
    Launch();
    ASSERT_TRUE(Tutorial().IsTeaching());
    // The first step was never tapped away, yet it stays gone, so showing it is enough to have it
    // remembered. The step of the second picture comes again in the same situation.
    Launch();
    EXPECT_FALSE(Tutorial().IsTeaching());

    GoToNextPicture();
    WaitForText("tutorial_back");
    Launch();
    EXPECT_TRUE(Tutorial().IsTeaching());
}

TEST_F(TutorialTest, TheFirstTwoWrongPiecesEachTeachAStep) {
    LaunchBeforeWrongPieceLessons();
    const PieceModelPtr first = PutWrongPiece();
    // Pausing is barred from the moment the piece lands, before the text of the lesson is awaited.
    ExpectNoPause();
    WaitForText("tutorial_question");
    ExpectLesson({ViewOf(*first)});
    hands.DragToPicker(*first);
    player.Idle();

    const PieceModelPtr second = PutWrongPiece();
    WaitForText("tutorial_dragback");
    ExpectLesson({ViewOf(*second), Game().piecePicker->Object().WorldRect()});
    hands.DragToPicker(*second);
    player.Idle();

    PutWrongPiece();
    EXPECT_FALSE(Tutorial().IsTeaching());
}

TEST_F(TutorialTest, AWrongPieceThatTheIntroPutsBackTeachesNothing) {
    LaunchBeforeWrongPieceLessons();
    PutWrongPiece();
    WaitForText("tutorial_question");

    Launch();
    // With 9 of 10 waiting, the wrong piece is back on the board after the relaunch. That it lies
    // there must not count as a new mistake.
    ASSERT_EQ(WaitingPieces(), 9);
    EXPECT_FALSE(Tutorial().IsTeaching());
}

} // namespace
} // namespace Kelmo
