/*
 * Drives a slider and a text field with simulated taps, drags, keys and typed text. The controls'
 * parts are plain panels and boxes handed over during set-up, and the steps build on each other's
 * values.
 */
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Support/AppTest.h"
#include "Support/UIParts.h"

namespace Kelmo {
namespace {

struct ControlTest : AppTest {
    void Type(std::string text) {
        host.input->Push(TextEvent{std::move(text)});
        RunFrames();
    }

    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(ControlTest, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
    SceneObject& track = AddPanel(root, {200, 40});
    std::vector<float> values;
    auto& slider = track.AddComponent<Slider>([&](Slider& made) {
        made.minValue = 4;
        made.maxValue = 24;
        made.wholeNumbers = true;
        made.handle = AddPanel(track, {40, 40});
        made.fill = AddBox(track, {0, 10});
        made.onValueChanged.Add([&](float value) { values.push_back(value); });
    });
    Tap(OnScreen({2, 0}));
    // A tap at x = 2 gives 4 + 20 * 102 / 200 = 14.2, rounded to 14. That is half of the range, so
    // the fill ends in the middle.
    EXPECT_EQ(slider.fill->WorldRect(), (Rect{{-100, -5}, {0, 5}}));
    // Taken by its edge, the handle does not jump.
    Drag(OnScreen({15, 0}), OnScreen({35, 0}), 1);
    Drag(OnScreen({20, 0}), OnScreen({300, 200}), 1);
    EXPECT_EQ(slider.handle->WorldPosition(), Vec2(100, 0));
    slider.SetValue(99);
    slider.SetValue(std::nanf(""));
    slider.SetInteractable(false);
    Tap(OnScreen({0, 0}));
    // The first drag moves the handle by 20, to 4 + 20 * 120 / 200 = 16. The second is clamped to
    // 24, so setting 99 changes nothing and reports nothing. NaN falls back to the minimum, and
    // the disabled slider ignores the tap.
    EXPECT_THAT(values, testing::ElementsAre(14, 16, 24, 4));
}

TEST_F(ControlTest, AnInputFieldEditsWholeCharactersWhileItIsSelected) {
    SceneObject& box = AddPanel(root, {300, 60});
    auto& field = box.AddComponent<InputField>([&](InputField& made) {
        made.textView = AddBox(box, {300, 60}).AddComponent<Text>();
        made.placeholder = AddBox(box, {});
        made.caret = AddBox(made.textView->Object(), {2, 40});
        made.characterLimit = 3;
    });
    EXPECT_TRUE(field.placeholder->IsActive());
    Type("a\n한글b");
    // The line break is dropped and does not count towards the limit of 3, which leaves no room
    // for "b".
    EXPECT_EQ(field.textView->GetText(), "a한글");
    EXPECT_FALSE(field.placeholder->IsActive());
    // The text is centred, so its end, where the caret stands, is half its width from the middle.
    EXPECT_NEAR(field.caret->WorldPosition().x, field.textView->PreferredWidth() / 2, 1);
    PressKey(KeyCode::Backspace);

    Tap(OnScreen({0, 300}));
    Type("x");
    EXPECT_FALSE(field.caret->IsActive());
    Tap(OnScreen({0, 0}));
    Type("y");
    // Backspace took the whole last character, not one of its bytes, and the "x" typed while
    // unselected was lost.
    EXPECT_EQ(field.GetText(), "a한y");
}

} // namespace
} // namespace Kelmo
