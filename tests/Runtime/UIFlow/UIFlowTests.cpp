/*
 * Moves between three screens through `UIFlow` and checks what they are told, which of them stay
 * visible and what happens to requests that arrive during a move. The screens write their openings
 * and closings into one global diary, so a string shows the order across screens. The fixture
 * registers a scene that builds the screens, loads it and makes `a` the base. Tests that need a
 * slow close let a screen answer `WaitForFinishCallback` or swipe away.
 */
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Runtime/Startup/ClassInitializer.h"
#include "Runtime/UIFlow/Screen.h"
#include "Runtime/UIFlow/UIFlowAnimations.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using enum OpenMode;
using enum OnCloseUIResult;

struct Diary {
    std::string text;
};

/// Writes down "name+from:parameter" when it opens and "name-next:parameter" when it closes.
struct Probe : Screen {
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override {
        // Comes before the back key action is set, so a broken screen throws without setting one.
        Note("+", fromUI, parameter);
        UIFlow::Instance().SetBackKeyAction(backAction);
    }
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override {
        Note("-", fromUI, parameter);
        // Kept so that a test can end the close later, more than once, or after the screen's scene
        // has been left.
        finish = finishCallback;
        return isSwiping ? UIFlowAnimations::CloseSwipeVertical(Object(), finish, -100, 0.5f) : answer;
    }
    void Note(const char* sign, const IUIFlowObject* other, const std::any& parameter) const {
        if (isBroken) {
            throw std::runtime_error("broken");
        }
        // A missing other screen gives an empty name, as in "a- ". Parameters have to be of type
        // `int`, since the cast throws on anything else.
        Global<Diary>().text += Object().name + sign + (other ? other->ScreenObject().name : "") +
                                (parameter.has_value() ? fmt::format(":{} ", std::any_cast<int>(parameter)) : " ");
    }
    bool IsShown() const { return Object().IsActive(); }

    OnCloseUIResult answer = DoNotWait;
    bool isBroken = false;
    bool isSwiping = false;
    Action<> finish;
    Action<> backAction;
};
// The flow looks screens up by type, so each needs its own. `Probe` itself is not on any object,
// and entering it throws.
struct A : Probe {};
struct B : Probe {};
struct C : Probe {};

struct Flow : AppTest {
    Flow() {
        // Runs on each load of the scene, so after a second load `a`, `b` and `c` refer to the new
        // screens.
        SceneManager::Register("Scene", [this](SceneObject& root) {
            SceneObject& screens = root.CreateChild("Screens");
            a = screens.CreateChild("a").AddComponent<A>();
            b = screens.CreateChild("b").AddComponent<B>();
            c = screens.CreateChild("c").AddComponent<C>();
            root.CreateChild("Initializer").AddComponent<ClassInitializer>().initObjectParent = screens;
        });
        Await(SceneManager::LoadScene("Scene"));
        flow.SetBase(a, Change, 1);
        // Drops the entry that opening the base has written.
        TakeDiary();
    }

    static std::string TakeDiary() { return std::exchange(Global<Diary>().text, {}); }

    UIFlow& flow = UIFlow::Instance();
    Ref<Probe> a;
    Ref<Probe> b;
    Ref<Probe> c;
};

TEST_F(Flow, TellsEachScreenWhoComesAndGoes) {
    std::string hooks;
    flow.OnStartChangeUI.Add([&] { hooks += "("; });
    flow.OnFinishChangeUI.Add([&] { hooks += ")"; });

    flow.Enter<B>(Overlap, 2);
    EXPECT_TRUE(a->IsShown());
    // The 3 goes to the screen that opens and the 4 to the one that closes. On the way back `a`
    // opens with 1 again, the parameter it was first given.
    flow.Replace<C>(Overlap, CloseMode::Disable, 3, 4);
    EXPECT_FALSE(b->IsShown());
    flow.Back(CloseMode::Destroy, 5);
    EXPECT_EQ(TakeDiary(), "b+a:2 b-c:4 c+b:3 c-a:5 a+c:1 ");

    flow.Enter<B>(Change, 6);
    EXPECT_FALSE(a->IsShown());
    // `CloseMode::None` leaves the closed screen visible, so both are shown.
    flow.Back(CloseMode::None);
    EXPECT_TRUE(a->IsShown() && b->IsShown());
    EXPECT_EQ(TakeDiary(), "a-b:6 b+a:6 b-a a+b:1 ");
    EXPECT_EQ(hooks, "()()()()()");

    // The destroyed screen goes away with the frame, after which the reference to it is empty.
    RunFrames();
    EXPECT_FALSE(c);
    EXPECT_THROW(flow.Enter<Probe>(Overlap), std::out_of_range);
}

TEST_F(Flow, DropsCoveredScreensDownToTheBase) {
    flow.Enter<B>(Change);
    flow.Enter<C>(Overlap);
    EXPECT_FALSE(flow.IsReturning());
    flow.DropCoveredScreens();
    EXPECT_TRUE(!b->IsShown() && c->IsShown());
    // One step leads from `c` straight to `a`, because `b` was dropped from below it.
    flow.Back(CloseMode::Disable);
    EXPECT_TRUE(a->IsCurrent() && flow.IsReturning());
}

TEST_F(Flow, DropsRequestsUntilAClosingScreenHasFinished) {
    a->answer = WaitForFinishCallback;
    // Refused, like the request after it, since `a` has not finished closing. There is one place
    // for a callback on the end of the move, so the second subscription replaces the first.
    flow.Enter<B>(Change);
    flow.Enter<C>(Overlap);
    flow.Back(CloseMode::Disable);
    flow.SubscribeOnceOnFinishedChangeUI([] { FAIL() << "replaced by the next"; });
    flow.SubscribeOnceOnFinishedChangeUI([&] { flow.Enter<C>(Overlap, 7); });
    EXPECT_EQ(TakeDiary(), "a-b ");
    EXPECT_TRUE(HasLogged("[UIFLOW] Failed OPEN c ("));

    a->finish();
    // A second call must change nothing: by now `b` is open and the callback has already entered
    // `c`.
    a->finish();
    EXPECT_EQ(TakeDiary(), "b+a c+b:7 ");
    EXPECT_FALSE(flow.IsMoving());
}

TEST_F(Flow, ATapOnACloseButtonUncoversAtOnceAndHidesAfterTheSwipe) {
    b->isSwiping = true;
    b->Object().SetSize({400, 400});
    b->Object().AddComponent<Image>();
    b->Object().AddComponent<Button>().onClick.Add([&] { flow.Back(CloseMode::Disable); });
    flow.Enter<B>(Change);

    Tap({360, 640});
    // The closing screen is still visible under the finger, but a tap on it during the 0.5 seconds
    // of the swipe must not go back a second time.
    Tap({360, 640});
    EXPECT_TRUE(a->IsCurrent() && a->IsShown() && b->IsShown() && flow.IsMoving());
    RunSeconds(0.6);
    EXPECT_TRUE(a->IsCurrent());
    EXPECT_FALSE(b->IsShown() || flow.IsMoving());
}

TEST_F(Flow, TheBackKeyRunsOnlyTheCurrentScreensActionAndOnlyWhenAllowed) {
    b->backAction = [&] { flow.Enter<C>(Overlap); };
    flow.Enter<B>(Overlap);
    flow.IsEnableBackKeyFunc = [] { return false; };
    PressKey(KeyCode::Escape);
    flow.IsEnableBackKeyFunc = nullptr;
    EXPECT_EQ(TakeDiary(), "b+a ");

    PressKey(KeyCode::Escape);
    // Now `c` is current and has set an empty action, so the key does nothing; the action of `b`
    // does not run again.
    PressKey(KeyCode::Escape);
    EXPECT_EQ(TakeDiary(), "c+b ");
}

TEST_F(Flow, BackToWaitsForEachCloseAndRefusesAScreenThatIsNotOnTheStack) {
    bool hasArrived = false;
    flow.Enter<B>(Overlap);
    // `c` is not on the stack, so nothing closes and the callback is not called.
    flow.BackTo<C>([&] { hasArrived = true; });
    EXPECT_TRUE(b->IsCurrent());
    EXPECT_FALSE(hasArrived);

    // The swipe of `c` holds up the whole way back: `b` has to close as well before `a` is reached
    // and the callback runs.
    c->isSwiping = true;
    flow.Enter<C>(Overlap);
    flow.BackTo<A>([&] { hasArrived = true; });
    EXPECT_FALSE(hasArrived);
    RunSeconds(1);
    EXPECT_TRUE(hasArrived && a->IsCurrent());
}

TEST_F(Flow, NoExceptionLeavesItStuckOrUnguarded) {
    b->isBroken = true;
    flow.Enter<B>(Overlap);
    flow.Back(CloseMode::Disable);
    // One error from opening `b` and one from closing it, and the flow still ends up at `a`.
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_TRUE(a->IsCurrent());
    EXPECT_FALSE(flow.IsMoving());

    a->answer = WaitForFinishCallback;
    const auto twoChangesAndAFailure = [&] {
        flow.Enter<C>(Change);
        flow.Enter<C>(Change);
        throw std::runtime_error("broken");
    };
    TakeDiary();
    // Inside `MultiMove` a second change is accepted although `a` is still closing, hence two
    // entries. The exception passes through to the caller, and the `Enter` that follows is refused
    // again.
    EXPECT_THROW(flow.MultiMove(twoChangesAndAFailure), std::runtime_error);
    flow.Enter<C>(Overlap);
    EXPECT_EQ(TakeDiary(), "a-c a-c ");
}

TEST_F(Flow, ASceneLoadHandsItsParameterOnAndOutlivesALateClose) {
    a->answer = WaitForFinishCallback;
    flow.Back(CloseMode::Disable);
    // Copied because `a` refers to a new screen once the scene has been loaded again.
    const Action<> lateFinish = a->finish;
    flow.LoadScene("Scene", 9);
    EXPECT_EQ(flow.CurrentUI(), nullptr);
    RunFrames();

    // The parameter 9 of the scene load takes the place of the 1 given here. The late call after
    // it belongs to the old scene and must not disturb the new base.
    flow.SetBase(b, Change, 1);
    lateFinish();
    EXPECT_EQ(TakeDiary(), "a- b+:9 ");
    EXPECT_TRUE(b->IsCurrent());
    EXPECT_FALSE(flow.IsMoving());
}

} // namespace
} // namespace Kelmo
