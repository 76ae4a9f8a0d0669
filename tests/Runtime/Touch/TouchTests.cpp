/*
 * Checks how finger events become touch notifications and how two fingers zoom an object. The
 * fixture writes each notification of a TouchNotifier to a diary as text, and the tests send
 * finger phases, one after another, and compare that text. Positions are given relative to the
 * middle of the screen, which is the world's origin.
 */
#include "Engine/UI/Image.h"
#include "Runtime/Touch/MultiTouchController.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using enum TouchPhase;

const Vec2 MIDDLE{360, 640};

struct Touches : AppTest {
    Touches() {
        notifier.OnTouchDown.Add([this](Vec2 at, int id) { diary += fmt::format("down{}:{} ", id, at.x); });
        notifier.OnTouchMove.Add(
            [this](Vec2 from, Vec2 at, int id) { diary += fmt::format("move{}:{}>{} ", id, from.x, at.x); });
        notifier.OnTouchUp.Add([this](Vec2 from, Vec2 at, int id) {
            // Whether a touch was cancelled is asked inside the handler, because both endings
            // arrive through the same event.
            diary += fmt::format("{}{}:{}>{} ", notifier.WasCanceled(id) ? "cancel" : "up", id, from.x, at.x);
        });
    }

    void Send(TouchPhase phase, float worldX, int id = 0) { Finger(phase, MIDDLE + Vec2{worldX, 0}, id); }

    TouchNotifier& notifier = SceneObject::Create("Touches").AddComponent<TouchNotifier>();
    std::string diary;
};

TEST_F(Touches, MoveInEveryFrameAwayFromTheStartAndLiftAfterAllElse) {
    Send(Began, 10);
    Send(Began, 50, 1);
    Send(Moved, 60, 1);
    Send(Ended, 15);

    // The second move comes in the frame where finger 0 lifts: finger 1 rests but is away from its
    // start. The lift is still reported last.
    EXPECT_EQ(diary, "down0:10 down1:50 move1:50>60 move1:50>60 up0:10>15 ");
    EXPECT_EQ(notifier.TouchCount(), 1);
    EXPECT_EQ(notifier.GetTouch(1), Vec2(60, 0));
}

TEST_F(Touches, ThatBeginOnTheUIOrWithAnUntrackedFingerAreLeftAlone) {
    SceneObject::Create("Panel").AddComponent<Image>().Object().SetSize({100, 100});
    // Begins on the panel, so leaving it later does not turn it into a touch.
    Drag(MIDDLE, MIDDLE + Vec2{200, 0});
    Send(Began, 200, 40);
    EXPECT_EQ(diary, "");

    // Here the start decides again: it is outside the panel, and ending on it does no harm.
    Drag(MIDDLE + Vec2{200, 0}, MIDDLE, 0);
    EXPECT_EQ(diary, "down0:200 up0:200>0 ");
}

TEST_F(Touches, ThatAreCancelledOrEndUnseenAreStillReleased) {
    Send(Began, 10);
    Send(Canceled, 20);
    Send(Began, 30);
    notifier.EnableUpdate = false;
    Send(Ended, 40);
    notifier.EnableUpdate = true;
    Send(Began, 50);
    Send(Ended, 50);

    // The end at 40 came while updates were off. That touch is closed as cancelled at its last
    // seen place, 30, before the same finger goes down again.
    EXPECT_EQ(diary, "down0:10 cancel0:10>20 down0:30 cancel0:30>30 down0:50 up0:50>50 ");
}

TEST_F(Touches, TheBackKeyIsReportedOncePerRelease) {
    notifier.OnTouchBackKey.Add([this] { diary += "back "; });
    PressKey(KeyCode::Escape);
    // Further frames must not repeat the report.
    RunFrames(2);
    EXPECT_EQ(diary, "back ");
}

TEST_F(Touches, TwoFingersZoomATargetAndAreNoTap) {
    SceneObject& board = SceneObject::Create("Board");
    int taps = 0;
    auto& controller = board.AddComponent<MultiTouchController>([&](MultiTouchController& made) {
        made.targetTrasnform = board;
        made.touchNotifier = notifier;
        made.onSingleTouchUp = [&] { ++taps; };
    });
    Send(Began, 20);
    Send(Began, 120, 1);
    Send(Moved, 220, 1);
    // The fingers were 100 apart and are now 200 apart, which doubles the scale.
    EXPECT_EQ(board.LocalScale(), Vec2(2, 2));
    EXPECT_EQ(board.LocalPosition(), Vec2(30, 0));

    Send(Ended, 220, 1);
    // The gesture stays a multi-touch until the last finger lifts, so that lift is no tap and the
    // count comes from the separate Tap alone.
    EXPECT_TRUE(controller.IsMultiTouch());
    Send(Ended, 20);
    Tap(MIDDLE);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace Kelmo
