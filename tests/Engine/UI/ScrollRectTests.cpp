/*
 * Drags, flicks and wheels a column inside a view and checks how far it has moved. The range is
 * 2400 less 400, so Scrolled() runs from 0 at the top to 2000 at the bottom, while the normalized
 * position runs the other way, from 1 to 0. Pull() leaves the finger down, so a test can look at
 * the held state before LetGoGently() or a further Pull(). The fixture's members are built in the
 * order of their declaration, as each needs the ones above it.
 */
#include "Engine/UI/Pointer/EventTrigger.h"
#include "Engine/UI/ScrollRect.h"
#include "Support/AppTest.h"
#include "Support/UIParts.h"

namespace Kelmo {
namespace {

/// A view 400 high over a column 2400 high.
struct ScrollRectTest : AppTest {
    // Anchors and pivot both sit at the top middle, which makes the anchored y equal to the
    // distance scrolled, without an offset.
    ScrollRectTest() {
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        scroll.content = content;
        scroll.horizontal = false;
    }
    float Scrolled() const { return content.AnchoredPosition().y; }
    /// Begins a drag and moves it so far up, without letting go.
    void Pull(float distance) {
        Finger(TouchPhase::Began, grip - Vec2{20, 0});
        Finger(TouchPhase::Moved, grip);
        Finger(TouchPhase::Moved, grip + Vec2{0, distance});
    }
    // Holding still for a second lets the speed die down, so the release does not send the content
    // coasting. The distance must be the one given to Pull(), or the lift itself would be a move.
    void LetGoGently(float distance) {
        RunSeconds(1);
        Finger(TouchPhase::Ended, grip + Vec2{0, distance});
    }

    SceneObject& root = SceneObject::Create("Root");
    SceneObject& view = AddPanel(root, {400, 400});
    SceneObject& content = AddBox(view, {400, 2400});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    const Vec2 grip = OnScreen({0, 0});
};

// Each round starts at the top again, so there is room for 180 in every case: even at half scale
// the content is 1200 high over a view of 400.
TEST_F(ScrollRectTest, TheContentStaysUnderTheFingerAtAnyScale) {
    for (const auto& [viewScale, contentScale] : {std::pair{1.0f, 1.0f}, {1.8f, 1.0f}, {1.0f, 0.5f}}) {
        view.SetLocalScale(Vec2{viewScale});
        content.SetLocalScale(Vec2{contentScale});
        scroll.SetNormalizedPosition(Axis::Vertical, 1);
        const Vec2 before = content.WorldPosition();
        Pull(180);
        LetGoGently(180);
        RunSeconds(1);
        EXPECT_EQ(content.WorldPosition().x, before.x);
        EXPECT_NEAR(content.WorldPosition().y, before.y + 180, 0.01);
        scroll.SetNormalizedPosition(Axis::Vertical, 0);
        EXPECT_NEAR(content.WorldRect().min.y, view.WorldRect().min.y, 0.01);
    }
    const float scrolled = Scrolled();
    // A view scaled to 0 gives no usable ratio between screen and content; the position must come
    // through unchanged.
    view.SetLocalScale({0, 0});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), scrolled);
}

// The finger covers 160, so a rest beyond 300 shows that the content went on by itself. The exact
// comparison after further frames proves that it has stopped, not merely slowed down.
TEST_F(ScrollRectTest, AFlickCoastsToRestUnlessItIsCaught) {
    Drag(grip, grip + Vec2{0, 160});
    RunSeconds(4);
    const float rest = Scrolled();
    EXPECT_GT(rest, 300);
    RunFrames();
    EXPECT_EQ(Scrolled(), rest);

    Drag(grip, grip + Vec2{0, 160});
    const float caught = Scrolled();
    // A tap on moving content stops it where it is.
    Tap(grip);
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), caught);
}

// Pulled 200 past the top, elastic content gives way by 80 and returns, clamped content does not
// move, and unrestricted content stays at -200. That last case leaves the content displaced, so no
// other may follow it.
TEST_F(ScrollRectTest, TheEndsBehaveAsTheMovementTypeSays) {
    struct Case {
        MovementType type;
        float held;
        float atRest;
    };
    for (const auto& [type, held, atRest] : {Case{MovementType::Elastic, -80, 0}, Case{MovementType::Clamped, 0, 0},
                                             Case{MovementType::Unrestricted, -200, -200}}) {
        scroll.movementType = type;
        Pull(-200);
        EXPECT_NEAR(Scrolled(), held, 0.01);
        LetGoGently(-200);
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(), atRest, 0.01);
    }
}

TEST_F(ScrollRectTest, AFlickPastTheEndAndContentThatShrinksBothComeBack) {
    // This is 1800 of 2000. The finger adds at most 190, which stops short of the end, so only the
    // coasting can carry the content past it.
    scroll.SetNormalizedPosition(Axis::Vertical, 0.1f);
    Drag(grip, grip + Vec2{0, 190}, 3);
    RunSeconds(2);
    EXPECT_EQ(scroll.NormalizedPosition(Axis::Vertical), 0);
    // Content of 100 is smaller than the view and has no range left, so it has to return from the
    // bottom to the top.
    content.SetHeight(100);
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

// A notch is worth 120: two of them downwards give 240. Five upwards would lead to -360 and are
// stopped at 0.
TEST_F(ScrollRectTest, TheWheelGlidesAndStopsAtTheEnds) {
    for (const auto& [notches, expected] : {std::pair{-2.0f, 240.0f}, {5.0f, 0.0f}}) {
        host.input->Push(WheelEvent{grip, {0, notches}});
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(), expected, 0.01);
    }
}

TEST_F(ScrollRectTest, ASecondFingerIsIgnoredAndAForwardedDragEndsWithItsFinger) {
    // The panel covers the content and passes on the beginning and the moves of a drag, but not
    // its end. The scroll view has to notice by itself that the finger has gone.
    AddPanel(content, {400, 2400}).AddComponent<EventTrigger>([&](EventTrigger& trigger) {
        trigger.onBeginDrag.Add({&scroll, &ScrollRect::OnBeginDrag});
        trigger.onDrag.Add({&scroll, &ScrollRect::OnDrag});
    });
    Pull(100);
    Finger(TouchPhase::Began, grip, 1);
    Finger(TouchPhase::Moved, grip + Vec2{0, 50}, 1);
    Finger(TouchPhase::Moved, grip + Vec2{0, 150}, 1);
    EXPECT_NEAR(Scrolled(), 100, 0.01);
    LetGoGently(100);
    RunFrames();
    EXPECT_FALSE(scroll.IsDragging());
}

// The bar is 600 high and shows 400 of 2400, so its handle is 100 high and rests at 200 to 300
// when at the top. It can travel 500; a drag from 290 to 40 is half of that, hence 1000 of 2000.
TEST_F(ScrollRectTest, TheScrollBarAndTheViewFollowEachOther) {
    auto& bar = AddPanel(root, {20, 600}, {300, 0}).AddComponent<Scrollbar>();
    bar.axis = Axis::Vertical;
    bar.handle = AddPanel(bar.Object(), {20, 0});
    scroll.verticalScrollbar = bar;
    RunFrames();
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_NEAR(bar.handle->WorldRect().min.y, 200, 0.01);

    Drag(OnScreen({300, 290}), OnScreen({300, 40}));
    EXPECT_NEAR(Scrolled(), 1000, 0.1);
    // Five steps of 0.1 from about 0.5 must land on exactly 0, although 0.1f has no exact binary
    // form.
    for (int step = 0; step < 5; ++step) {
        bar.SetValue(bar.Value() - 0.1f);
    }
    EXPECT_EQ(bar.Value(), 0);

    // Pulled past the end, the bar rests at its own end without holding the content back.
    Pull(100);
    EXPECT_GT(Scrolled(), 2020);
    // Content smaller than the view makes the handle fill the bar, even while the finger still
    // holds the content.
    content.SetHeight(300);
    RunFrames();
    EXPECT_EQ(bar.Size(), 1);
}

} // namespace
} // namespace Kelmo
