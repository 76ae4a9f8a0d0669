/*
 * Taps, holds and key presses go through the scene to buttons and the widgets built on them: press
 * reactions, radio groups, toggles, tab bars and shortcuts. The fixture lays out buttons that
 * share one click counter, and three marks whose active state is read back as a short string.
 * Widgets that need their references from the start are filled in by a function passed to
 * `AddComponent`.
 */
#include "Runtime/UI/Scripts/Group/ActiveSelect.h"
#include "Runtime/UI/Scripts/Group/ButtonShortcutManager.h"
#include "Runtime/UI/Scripts/Group/RadioButtonGroup.h"
#include "Runtime/UI/Scripts/Group/TabBarController.h"
#include "Runtime/UI/Scripts/Single/Button.h"
#include "Runtime/UI/Scripts/Single/ButtonReactionController.h"
#include "Runtime/UI/Scripts/Single/ToggleSwitch.h"
#include "Runtime/UI/ZefButton.h"
#include "Support/AppTest.h"
#include "Support/UIParts.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;

struct ButtonWidgetTest : AppTest {
    // Each new button stands 100 to the right of the last and is 80 wide, so a tap at its centre
    // hits no neighbour. The first one stands at -200, because `nextX` is raised before it is
    // used.
    template <class T = Button>
    T& AddButton() {
        auto& button = AddPanel(root, {80, 80}, {nextX += 100, 0}).AddComponent<T>();
        button.image = button.Object().template GetComponent<Image>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }
    void TapOn(const Component& part) { Tap(OnScreen(part.Object().WorldPosition())); }
    // One character an object, in the order of the list: "x-x" means that just the middle one is
    // inactive.
    static std::string Shown(const std::vector<Ref<SceneObject>>& objects) {
        std::string marks;
        for (const auto& object : objects) {
            marks += object->IsActive() ? 'x' : '-';
        }
        return marks;
    }

    SceneObject& root = SceneObject::Create("Root");
    const std::vector<Ref<SceneObject>> marks{AddBox(root, {}), AddBox(root, {}), AddBox(root, {})};
    float nextX = -300;
    int clicks = 0;
};

TEST_F(ButtonWidgetTest, EveryReactionSwellsSettlesAndIgnoresASecondTapForHalfASecond) {
    Button& withZef = AddButton();
    withZef.Object().AddComponent<ZefButton>();
    Button& withController = AddButton();
    withController.Object().AddComponent<ButtonReactionController>([&](auto& c) { c.targetButton = withController; });
    const std::pair<Button*, float> cases[]{
        {&withZef, 1.1f}, {&withController, 1.05f}, {&AddButton<ZefUtil::UI::Button>(), 1.05f}};
    // The second tap comes 0.3 seconds after the first and is ignored, the third after 0.6 seconds
    // counts again. The counter is shared by the buttons, so it is reset for each case.
    for (const auto& [button, rate] : cases) {
        const SceneObject& object = button->Object();
        clicks = 0;
        Finger(TouchPhase::Began, OnScreen(object.WorldPosition()));
        EXPECT_EQ(object.LocalScale(), Vec2(rate));
        // A cancelled touch lets the button shrink back without a click; the count of 1 below
        // comes from the first tap alone.
        Finger(TouchPhase::Canceled, {});
        EXPECT_EQ(object.LocalScale(), Vec2(1));

        TapOn(*button);
        RunSeconds(0.3);
        TapOn(*button);
        EXPECT_EQ(clicks, 1);
        EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
        EXPECT_EQ(button->image->tint, Colors::WHITE);
        RunSeconds(0.3);
        TapOn(*button);
        EXPECT_EQ(clicks, 2);
        // The third tap has just locked the button, so the second that follows also covers a lock
        // that outlives its button.
        button->Object().Destroy();
        RunSeconds(1);
    }
}

TEST_F(ButtonWidgetTest, TheEndOfALockLeavesAButtonOffThatItsScreenSwitchedOff) {
    auto& button = AddButton<ZefUtil::UI::Button>();
    TapOn(button);
    // Called while the tap's lock is running. The end of the lock must not overwrite what was set
    // in the meantime.
    button.SetInteractable(false);
    RunSeconds(1);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(ButtonWidgetTest, AZefButtonReportsItsNameOrElseThatOfItsObject) {
    std::vector<std::string> names;
    ZefButton::OnClicked().Add([&](const std::string& name) { names.push_back(name); });
    // With an empty name the click reports "Box", the name of the object itself.
    for (const char* name : {"", "play"}) {
        auto& reaction = AddButton().Object().AddComponent<ZefButton>();
        reaction.buttonName = name;
        TapOn(reaction);
    }
    EXPECT_THAT(names, ElementsAre("Box", "play"));
}

TEST_F(ButtonWidgetTest, ARadioGroupEndsWithOneMemberSelectedWhoeverAsks) {
    // The group is put together while its root is inactive, so that it comes to life in the first
    // step below, with its members already in place. That step selects member 0.
    root.SetActive(false);
    auto& group = root.AddComponent<RadioButtonGroup>();
    std::vector<ICheckButton*> members;
    for (const auto& mark : marks) {
        Button& button = AddButton();
        auto& member = button.Object().AddComponent<CheckButtonWithChangeActive>();
        member.targetButton = button;
        member.enableAtOnObjects = {mark};
        members.push_back(&member);
        group.checkButtons.emplace_back(button.Object());
    }
    // Selection may come from a tap, from the group's index or from a member's own flag, and each
    // way has to leave one mark active and the index in agreement. Tapping the selected member
    // again does not clear it.
    const std::tuple<std::function<void()>, const char*, int> steps[]{
        {[&] { root.SetActive(true); }, "x--", 0},
        {[&] { TapOn(*members[2]); }, "--x", 2},
        {[&] { TapOn(*members[2]); }, "--x", 2},
        {[&] { group.SelectedButtonIndex.SetAsInt(1); }, "-x-", 1},
        {[&] { members[0]->IsSelect.SetAsBool(true); }, "x--", 0},
    };
    for (const auto& [act, shown, index] : steps) {
        act();
        EXPECT_EQ(Shown(marks), shown);
        EXPECT_EQ(group.SelectedButtonIndex.AsInt(), index);
    }
}

TEST_F(ButtonWidgetTest, AToggleSwitchTellsOfEveryValueUnlessAskedNotTo) {
    std::vector<bool> told;
    auto& toggle = root.AddComponent<ToggleSwitch>([&](ToggleSwitch& made) {
        made.button = AddButton();
        made.onHead = marks[0];
        made.offHead = marks[1];
        made.backgroundColorOff = Colors::BLACK;
        made.OnChagnedValue.Add([&](bool value) { told.push_back(value); });
    });
    // The switch reports its starting value too, hence the `false` that `told` holds before the
    // tap adds `true`.
    toggle.AddListener({&toggle, &ToggleSwitch::ToggleValue});
    TapOn(*toggle.button);
    // The third mark belongs to neither head and stays active throughout.
    EXPECT_EQ(Shown(marks), "x-x");
    toggle.SetValueWithoutNotify(false);
    EXPECT_EQ(Shown(marks), "-xx");
    EXPECT_EQ(toggle.button->image->color, Colors::BLACK);
    EXPECT_THAT(told, ElementsAre(false, true));
}

TEST_F(ButtonWidgetTest, AnActiveSelectAndATabBarShowOneObject) {
    auto& select = root.AddComponent<ActiveSelect>([&](ActiveSelect& made) { made.enableObjects = marks; });
    // The selection starts at 0 and wraps around behind the last object.
    for (const char* expected : {"-x-", "--x", "x--"}) {
        select.IncreaseIndex();
        EXPECT_EQ(Shown(marks), expected);
    }
    // An index outside the list shows nothing rather than keeping the last choice.
    select.SelectedIndex.SetAsInt(7);
    EXPECT_EQ(Shown(marks), "---");

    std::vector<int> opened;
    auto& tabs = root.AddComponent<TabBarController>([&](TabBarController& made) {
        made.viewers = marks;
        made.buttons = {AddButton(), AddButton(), AddButton()};
        made.defaultIndex = 1;
        made.OnChangedTab = [&](int index) { opened.push_back(index); };
    });
    // The default tab is shown without a call to `OnChangedTab`, so `opened` holds just the later
    // 2.
    EXPECT_EQ(Shown(marks), "-x-");
    tabs.OpenTab(2);
    EXPECT_EQ(Shown(marks), "--x");
    EXPECT_TRUE(tabs.buttons[2]->IsSelected());
    EXPECT_THAT(opened, ElementsAre(2));
}

TEST_F(ButtonWidgetTest, AShortcutClicksOnlyWhatAFingerCould) {
    Button& button = AddButton();
    // The small panel lies over the middle of the button but is its child, so it does not block
    // the shortcut.
    AddPanel(button.Object(), {10, 10});
    root.AddComponent<ButtonShortcutManager>().buttonShortcutInfo = {{button, KeyCode::Return}};
    PressKey(KeyCode::Return);
    PressKey(KeyCode::Escape);
    button.SetInteractable(false);
    PressKey(KeyCode::Return);
    button.SetInteractable(true);
    // This panel covers the button without belonging to it, so the last key press is lost. Of the
    // four presses the first one counts: the second is an unassigned key and the third meets a
    // disabled button.
    AddPanel(root, {720, 1280});
    PressKey(KeyCode::Return);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Kelmo
