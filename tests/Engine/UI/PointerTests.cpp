/*
 * Sends touches through the running app and checks which handlers answered, and in which order.
 * Handlers append words to one shared list, and Heard() hands that list over and empties it, so
 * each expectation covers just what happened since the one before. Buttons report clicks by name,
 * while Listen() makes an object report presses and drags.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Pointer/EventTrigger.h"
#include "Engine/UI/Pointer/PointerRouter.h"
#include "Support/AppTest.h"
#include "Support/UIParts.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PointerTest : AppTest {
    // The text is captured by value because the action outlives this call; the fixture is captured
    // by pointer and has to outlive the action.
    Action<> Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    Button& AddButton(SceneObject& parent, Vec2 position, std::string name) {
        auto& button = AddPanel(parent, {100, 100}, position).AddComponent<Button>();
        button.image = button.Object().GetComponent<Image>();
        button.onClick.Add(Note(std::move(name)));
        return button;
    }
    // Moves during a drag are not recorded, so a whole drag reads "down", "begin", "up", "end"
    // however many moves it had.
    void Listen(SceneObject& object) {
        auto& trigger = object.AddComponent<EventTrigger>();
        trigger.onPointerDown.Add([this] { heard.emplace_back("down"); });
        trigger.onPointerUp.Add([this] { heard.emplace_back("up"); });
        trigger.onBeginDrag.Add([this] { heard.emplace_back("begin"); });
        trigger.onEndDrag.Add([this] { heard.emplace_back("end"); });
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    SceneObject& root = SceneObject::Create("Root");
    const Vec2 center = OnScreen({0, 0});
    std::vector<std::string> heard;
};

// The buttons cover x -50 to 50 and 10 to 110, so 20 lies on both and goes to the later sibling.
// The small panel sits at 260, outside its parent's rectangle, and has a trigger without a click
// handler, so its click climbs to "front". At 200 there is nothing, which is why four taps give
// three words.
TEST_F(PointerTest, APressGoesToTheTopmostGraphicAndBubblesUp) {
    AddButton(root, {0, 0}, "behind");
    Button& front = AddButton(root, {60, 0}, "front");
    AddPanel(front.Object(), {20, 20}, {200, 0}).AddComponent<EventTrigger>();
    for (const float x : {-20.0f, 20.0f, 260.0f, 200.0f}) {
        Tap(OnScreen({x, 0}));
    }
    EXPECT_THAT(Heard(), ElementsAre("behind", "front", "front"));

    // A disabled button still covers what is behind it, so this tap reaches neither.
    front.SetInteractable(false);
    Tap(OnScreen({20, 0}));
    EXPECT_THAT(Heard(), IsEmpty());
}

// The button reaches 50 from its centre: a release 30 away is still on it, one 80 away is not.
// Once the list behind it listens for drags, a wobble of about 8.5 still clicks, but 30 turns the
// press into a drag of the list and the click is dropped. The list hears no "down" or "up", as the
// button takes the press.
TEST_F(PointerTest, AClickSurvivesAWobbleButNotADragOrAReleaseElsewhere) {
    SceneObject& list = AddPanel(root, {300, 300});
    AddButton(list, {}, "click");
    Drag(center, center + Vec2{30, 0});
    Drag(center, center + Vec2{80, 0});
    EXPECT_THAT(Heard(), ElementsAre("click"));

    Listen(list);
    Drag(center, center + Vec2{6, 6});
    EXPECT_THAT(Heard(), ElementsAre("click"));
    Drag(center, center + Vec2{30, 0});
    EXPECT_THAT(Heard(), ElementsAre("begin", "end"));
}

// Whatever breaks the gesture off, the panel must hear one "up" and one "end", in that order, so
// that a handler can undo what it began.
TEST_F(PointerTest, TheReleaseArrivesHoweverTheGestureEnds) {
    SceneObject& panel = AddPanel(root, {100, 100});
    Listen(panel);
    // Deactivating the panel comes last, because nothing activates it again for a further round.
    const std::function<void()> interruptions[]{
        [&] { Finger(TouchPhase::Canceled, center); },
        [&] { host.input->Push(PauseEvent{true}); },
        [&] { panel.SetActive(false); },
    };
    for (const auto& interrupt : interruptions) {
        Finger(TouchPhase::Began, center);
        Finger(TouchPhase::Moved, center + Vec2{300, 0});
        interrupt();
        RunFrames();
        // The finger is lifted after the gesture was already closed; this must add no second "up"
        // or "end".
        Finger(TouchPhase::Ended, center + Vec2{300, 0});
        EXPECT_THAT(Heard(), ElementsAre("down", "begin", "up", "end"));
    }
}

// The press is broken off by a cancelled touch, by a pause and by the button's destruction.
// Destruction comes last since the button cannot be used after it.
TEST_F(PointerTest, AnInterruptedPressDoesNotClick) {
    Button& button = AddButton(root, {}, "click");
    Finger(TouchPhase::Began, center);
    Finger(TouchPhase::Canceled, center);
    Finger(TouchPhase::Began, center);
    host.input->Push(PauseEvent{true});
    RunFrames();
    Finger(TouchPhase::Ended, center);
    Finger(TouchPhase::Began, center);
    button.Object().Destroy();
    RunFrames();
    Finger(TouchPhase::Ended, center);
    EXPECT_THAT(Heard(), IsEmpty());
}

// The buttons cover -150 to -50 and 50 to 150, so the third finger in the middle is over neither.
// Clicks come in the order of the releases, not of the presses.
TEST_F(PointerTest, FingersAreOnTheirOwn) {
    AddButton(root, {-100, 0}, "left");
    AddButton(root, {100, 0}, "right");
    Finger(TouchPhase::Began, OnScreen({-100, 0}), 0);
    Finger(TouchPhase::Began, OnScreen({100, 0}), 1);
    Finger(TouchPhase::Began, center, 2);
    EXPECT_TRUE(PointerRouter::Current().IsPointerOverUI(1));
    EXPECT_FALSE(PointerRouter::Current().IsPointerOverUI(2));
    Finger(TouchPhase::Ended, OnScreen({100, 0}), 1);
    Finger(TouchPhase::Ended, OnScreen({-100, 0}), 0);
    EXPECT_THAT(Heard(), ElementsAre("right", "left"));
}

// The label is a child of the button and takes on its tints. The finger leaves and comes back
// before it is lifted, so the click counts and the second handler throws; that must end up as one
// logged error and leave the button able to change its state.
TEST_F(PointerTest, AButtonShowsItsStateOnItsLabelTooAndRecoversFromAThrowingHandler) {
    Button& button = AddButton(root, {}, "click");
    button.onClick.Add([] { throw std::runtime_error("broken"); });
    const auto& label = AddPanel(button.Object(), {10, 10}).RequireComponent<Image>();
    Finger(TouchPhase::Began, center);
    EXPECT_EQ(label.tint, button.tints.pressed);
    Finger(TouchPhase::Moved, center + Vec2{80, 0});
    EXPECT_EQ(label.tint, Colors::WHITE);
    Finger(TouchPhase::Ended, center);
    EXPECT_EQ(TakeErrors().size(), 1U);
    button.SetInteractable(false);
    EXPECT_EQ(label.tint, button.tints.disabled);
}

} // namespace
} // namespace Kelmo
