/*
 * Plays tutorial scenarios on the teacher overlay and records how far they get. A scenario lists
 * its steps through Teacher, Play runs them, and Note adds a letter to steps when its turn comes.
 * Reached gives the scenario a second before it reads them, so a wait that ends too early shows up
 * as an extra letter. The last test measures the dotted line on its own.
 */
#include "Runtime/Tween/ZefTween.h"
#include "Scenes/Library/Overlays.h"
#include "Scenes/Library/TemplateTest.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;

// The centre of the tray is (-160, -260) and that of the board (160, 120). The two areas do not
// overlap, so a drag can be wrong at either end.
constexpr Rect TRAY{{-260, -360}, {-60, -160}};
constexpr Rect BOARD{{40, 0}, {280, 240}};

struct TutorialPointer : TemplateTest {
    void SetUp() override {
        Show([&](Node canvas) { overlay = BuildTeacher(canvas); });
    }

    Action<> Note(char step) {
        // The letter is captured by value, because the action runs long after Note has returned.
        return [this, step] { steps += step; };
    }

    /// The steps that have been reached once the scenario has had time to go on.
    std::string Reached() {
        RunSeconds(1);
        return steps;
    }

    void DragBetween(Vec2 from, Vec2 to) { Drag(Camera::WorldToScreen(from), Camera::WorldToScreen(to)); }

    Ref<TeacherController> overlay;
    std::string steps;
};

TEST_F(TutorialPointer, EachWaitEndsOnlyOnItsOwnInput) {
    const auto scenario = [&](Teacher& teacher) {
        teacher.Dim().Explain("Welcome", "Let us begin.").WaitForButton("Next").Do(Note('a'));
        teacher.WaitForTapOnDim().Do(Note('b'));
        // The first callback is the gesture that is shown, the second the wait that ends the
        // demonstration.
        teacher.Demonstrate([&] { teacher.Drag(TRAY.Center(), BOARD.Center(), 0.5f); },
                            [&] { teacher.WaitForDrag(TRAY, BOARD); });
        teacher.Do(Note('c')).WaitForNextStep();
    };
    overlay->Play(scenario).SubscribeComplete(Note('.'));
    // The scenario begins with a wait for a button, so neither this call nor the tap on the dim
    // moves it on.
    overlay->NextStep();
    EXPECT_EQ(Reached(), "");
    TapOn("Dim");
    EXPECT_EQ(Reached(), "");
    TapOn("NextStep");
    EXPECT_EQ(Reached(), "a");
    EXPECT_FALSE(overlay->button->IsLive());
    TapOn("Dim");
    EXPECT_EQ(Reached(), "ab");

    // Three drags that must not count: one starts outside the tray, one ends outside the board,
    // and one has the right path but is cancelled.
    DragBetween(BOARD.Center(), BOARD.Center());
    DragBetween(TRAY.Center(), {0, -500});
    Finger(TouchPhase::Began, Camera::WorldToScreen(TRAY.Center()));
    Finger(TouchPhase::Moved, Camera::WorldToScreen(BOARD.Center()));
    Finger(TouchPhase::Canceled, Camera::WorldToScreen(BOARD.Center()));
    // The gesture lasts half a second, so a pointer that is still live after 5 seconds shows that
    // it is being repeated.
    RunSeconds(5);
    EXPECT_EQ(Reached(), "ab");
    EXPECT_TRUE(overlay->pointer->IsLive());
    DragBetween(TRAY.Center(), BOARD.Center());
    EXPECT_EQ(Reached(), "abc");
    EXPECT_FALSE(overlay->pointer->IsLive());
    // Once the drag is done the dim takes hits, and the scenario stands at its wait for the next
    // step.
    EXPECT_TRUE(overlay->dimmed->takesHits);

    overlay->NextStep();
    EXPECT_EQ(Reached(), "abc.");
    EXPECT_FALSE(overlay->Object().IsActive());
}

TEST_F(TutorialPointer, GroupsNestAndRepeatAndAGestureMovesTheHand) {
    overlay->Play([&](Teacher& teacher) {
        teacher.Together([&] {
            // The 1 asks for one repeat, so the inner group runs twice. Together starts both
            // branches at once: 'a' comes immediately, 'b' after 0.3 and 0.6 seconds, and 'c' when
            // both are finished.
            teacher.InOrder([&] { teacher.Delay(0.3f).Do(Note('b')); }, 1);
            teacher.Do(Note('a'));
        });
        teacher.Do(Note('c')).Drag(TRAY.Center(), BOARD.Center(), 0.5f).WaitForNextStep();
    });
    // The hand is pressed where the drag begins, and the sprite changes back where it is let go.
    RunUntil([&] { return overlay->pointer->sprite == overlay->pointerOneDown; });
    EXPECT_EQ(steps, "abbc");
    EXPECT_EQ(overlay->pointer->Object().WorldPosition(), TRAY.Center());
    RunUntil([&] { return overlay->pointer->sprite == overlay->pointerOne; });
    EXPECT_EQ(overlay->pointer->Object().WorldPosition(), BOARD.Center());
}

TEST_F(TutorialPointer, SkippingRunsWhatIsLeftAndHidesEveryPart) {
    overlay->Play([&](Teacher& teacher) { teacher.Delay(1.5f).Do(Note('x')); });
    // A second Play replaces the running scenario. Two seconds pass before the check for "a", more
    // than the delay of 1.5, so 'x' would be there if the first were still going.
    overlay->Play([&](Teacher& teacher) {
        teacher.Dim().Spotlight(0, TRAY).Line(1, {TRAY.Center(), BOARD.Center()}).Do(Note('a'));
        teacher.Demonstrate([&] { teacher.Pinch({}, Teacher::Hand::ZoomIn); }, [&] { teacher.WaitForTouch(TRAY); });
        teacher.Explain("Done", "Well done.").WaitForButton("Bye").Do(Note('b'));
    });
    RunSeconds(1);
    EXPECT_EQ(Reached(), "a");
    EXPECT_EQ(overlay->spotlights[0]->Object().WorldRect(), TRAY);
    // Skip does not wait for the touch or the button, but the remaining action still runs, and 'b'
    // is there without another frame.
    overlay->Skip();
    EXPECT_EQ(steps, "ab");
    EXPECT_FALSE(overlay->Object().IsActive());
    EXPECT_EQ(std::ranges::count_if(overlay->Object().Children(), &SceneObject::IsActive), 0);

    // A scenario without steps still has to complete and hide the overlay.
    overlay->Play([](Teacher&) {}).SubscribeComplete(Note('.'));
    RunFrames();
    EXPECT_EQ(steps, "ab.");
    EXPECT_FALSE(overlay->Object().IsActive());
}

TEST_F(TutorialPointer, OnlyAWaitForInputCanBeReleased) {
    // The tracker now holds a plain delay instead of a wait for input, and NextStep must refuse to
    // end it.
    ZefTween::Delay(5).SetTracker(overlay->waitTween);
    overlay->NextStep();
    EXPECT_THAT(TakeErrors(), ElementsAre("Tween Type error, it's not TweenType.WaitInput"));
}

TEST_F(TutorialPointer, ADottedLineFitsItsDotsAndItsHeadToWhatTheOffsetsLeave) {
    const DottedLineController& dotted = *overlay->dottedLines[0];
    const LineRenderer& line = *dotted.lineRenderer;
    dotted.SetDotSize(1);
    dotted.SetPosition({{0, 0}, {3, 4}, {3, 10}});
    // The segments are 5 and 6 long, 11 together. A dot of 1 with its gap takes 2, which gives 5.5
    // repeats.
    EXPECT_FLOAT_EQ(line.repeatCount, 5.5f);
    dotted.SetSpacing(3, false);
    // With false the new spacing is not applied until the next SetPosition.
    EXPECT_FLOAT_EQ(line.repeatCount, 5.5f);

    dotted.SetPosition({{0, 0}, {3, 4}, {3, 12}}, 9, 2);
    // The end moves back by 2, from (3, 12) to (3, 10). The start offset of 9 is longer than the
    // first segment of 5, so it stops at the corner (3, 4). The 6 that are left, divided by a dot
    // of 1 and a gap of 3, give 1.5 repeats.
    EXPECT_THAT(line.points.Get(), ElementsAre(Vec2(3, 4), Vec2(3, 4), Vec2(3, 10)));
    EXPECT_FLOAT_EQ(line.repeatCount, 1.5f);
    EXPECT_EQ(dotted.head->Object().LocalPosition(), Vec2(3, 10));
    EXPECT_FLOAT_EQ(dotted.head->Object().LocalRotation(), 90);

    // Neither a line without length nor a dot size of 0 may lead to a NaN, which would not compare
    // equal to 0.
    dotted.SetPosition({{1, 1}, {1, 1}}, 2, 2);
    dotted.SetDotSize(0);
    EXPECT_EQ(line.repeatCount, 0);
}

} // namespace
} // namespace Kelmo
