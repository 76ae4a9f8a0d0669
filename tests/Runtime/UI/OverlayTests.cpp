/*
 * Opens popups and a spotlight that are put together in code and checks which parts they show,
 * what input reaches them and how they animate. The fixture adds parts as named children of one
 * root, and the names of the active ones, in the order of creation, tell what is visible. The
 * common popup is reused across its modes, so a test can see whether anything of the last mode
 * remains.
 */
#include "Runtime/UI/Popups/CommonPopup.h"
#include "Runtime/UI/Popups/ExitPopup.h"
#include "Runtime/UI/Spotlight/SpotlightView.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

struct Overlays : AppTest {
    template <class T>
    T& Part(const char* name) {
        return root.CreateChild(name).AddComponent<T>();
    }

    // Parts without a name are left out, which lets a test add pieces that a popup needs but that
    // are of no interest here.
    std::string ShownParts() const {
        std::string names;
        for (const auto& part : root.Children()) {
            names += part->IsActive() && !part->name.empty() ? part->name + " " : "";
        }
        return names;
    }

    CommonPopup& BuildCommonPopup() {
        auto& popup = root.AddComponent<CommonPopup>();
        popup.header = root.CreateChild("header");
        popup.titleText = Part<Text>("title");
        popup.mainMessageText = Part<Text>("main");
        popup.subMessageText = Part<Text>("sub");
        popup.inputField = root.CreateChild("input").AddComponent<InputField>(
            [&](InputField& field) { field.textView = Part<Text>(""); });
        // Several slots may share one part, since these texts are not checked. The two icon slots
        // below share one image as well, so "icon" can appear once at most.
        popup.placeholderText = popup.leftButtonText = popup.rightButtonText = popup.bottomButtonText = Part<Text>("");
        popup.leftButtonIcon = popup.rightButtonIcon = Part<Image>("icon");
        popup.closeButton = Part<Button>("close");
        popup.leftButton = Part<Button>("left");
        popup.rightButton = Part<Button>("right");
        popup.bottomButton = Part<Button>("bottom");
        // Gives the right button an area in the middle of the screen, where the test taps, and
        // wires its click as a scene would.
        popup.rightButton->Object().AddComponent<Image>().Object().SetSize({100, 100});
        popup.rightButton->onClick.Wire({&popup, &CommonPopup::OnClickRightButton});
        return popup;
    }

    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(Overlays, EachModeOfTheCommonPopupShowsItsOwnPartsAndForgetsTheLast) {
    CommonPopup& popup = BuildCommonPopup();
    int clicks = 0;
    popup.Select("?", "no", "yes", {}, [&] { ++clicks; });
    popup.Open();
    Tap({360, 640});
    EXPECT_EQ(ShownParts(), "main left right ");

    popup.Input("?", "ok", "abc", "code", {});
    // `Input` was given no action, so the count must stay at 1: the action handed to `Select` is
    // gone.
    popup.OnClickRightButton();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ShownParts(), "header main input left ");
    EXPECT_EQ(popup.InputText(), "abc");

    popup.Confirm("!", SpritePtr(), {});
    popup.SetTitle("title");
    // A title set after `Confirm` shows at once, but the next mode starts without it. The icon
    // part is shown even for an empty sprite.
    EXPECT_EQ(ShownParts(), "header title main icon left ");
    popup.Info("!", {});
    EXPECT_EQ(ShownParts(), "header main close ");
}

TEST_F(Overlays, TheBackKeyQuitsFromTheExitPopup) {
    auto& popup = root.AddComponent<ZefUtil::UI::ExitPopup>();
    popup.titleText = popup.messageText = Part<Text>("text");
    // Hands each id back as its own text, so no translations are needed.
    popup.translator = [](std::string_view id) { return std::string(id); };
    popup.Initialize();
    UIFlow::Instance().Enter<ZefUtil::UI::ExitPopup>(OpenMode::Overlap);

    PressKey(KeyCode::Escape);
    EXPECT_FALSE(app->IsRunning());
}

TEST_F(Overlays, SpotsGrowPulseAndShrinkAwayWithTheDim) {
    auto& view = root.AddComponent<SpotlightView>();
    view.backImage = Part<Image>("dim");
    view.maskImage = Part<Image>("mask");
    view.Open({}, 0.6f, 1);
    // Index 1 is set twice but makes one copy: the second call moves the spot that is already
    // there.
    for (const int index : {0, 1, 1}) {
        view.SetMask(index, {10, 20}, {30, 40});
    }
    EXPECT_EQ(ShownParts(), "dim mask mask(Clone) ");
    const SceneObject& copy = root.Child(2);

    view.ShowSpotAnimation();
    // The frame counts add up, so the scale is read after 10, 22, 53 and 84 frames: half grown,
    // then swinging between 1.1 and 1.
    for (const auto& [frames, scale] : {std::pair{10, 0.5f}, {12, 1.1f}, {31, 1.0f}, {31, 1.1f}}) {
        RunFrames(frames);
        EXPECT_FLOAT_EQ(copy.LocalScale().x, scale);
    }
    EXPECT_EQ(view.backImage->color->a, 0.6f);

    bool wasHidden = false;
    // The callback sees the root already inactive, so hiding comes before the report. The copy is
    // kept and has shrunk to 0.
    view.Close(1, [&] { wasHidden = !root.IsActive(); });
    RunSeconds(0.7);
    EXPECT_TRUE(wasHidden);
    EXPECT_EQ(copy.LocalScale().x, 0);
}

} // namespace
} // namespace Kelmo
