/*
 * Checks the dimmer that covers the screen and keeps taps from the button behind it. Callers share
 * one count: enabling adds to it, disabling takes from it, and the cover goes when it is back at
 * zero. Transitions take part in the same count while they fade. The last test covers which dimmer
 * is found as the instance.
 */
#include "Engine/Scene/Time.h"
#include "Scenes/Library/Overlays.h"
#include "Scenes/Library/TemplateTest.h"

namespace Kelmo {
namespace {

using ZefUtil::UI::DimmedManager;

struct Dimmer : TemplateTest {
    void SetUp() override {
        Show([&](Node canvas) {
            BlankButton(canvas, Face::Coral, "Behind").Repeatable()->onClick.Add([&] { ++clicks; });
            dimmer = BuildDimmer(canvas);
        });
    }

    bool IsShown() const { return dimmer->image->IsLive(); }

    Ref<DimmedManager> dimmer;
    int clicks = 0;
};

TEST_F(Dimmer, BlocksInputUntilEveryCallerHasLetGo) {
    dimmer->Enable(Theme::SHADE, "Wait");
    dimmer->EnableWithKeepMessage(Theme::TEAL);
    // Two calls enabled the dimmer, so one Disable leaves a count of 1 and the button stays
    // covered. The colour is that of the later call, the message that of the first.
    dimmer->Disable();
    TapOn("Behind");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dimmer->message->GetText(), "Wait");
    EXPECT_EQ(dimmer->image->color, Theme::TEAL);

    dimmer->Disable();
    // This Disable is one too many and must not push the count below zero, or the single Enable
    // further down would not show the dimmer.
    dimmer->Disable();
    EXPECT_EQ(dimmer->LastDimmedFrame(), Time::Current().frameCount);
    EXPECT_EQ(dimmer->message->GetText(), "");
    EXPECT_EQ(dimmer->image->color, Colors::CLEAR);
    TapOn("Behind");
    EXPECT_EQ(clicks, 1);

    // The message part is optional, and Enable has to work without it.
    dimmer->message = nullptr;
    dimmer->Enable();
    EXPECT_TRUE(IsShown());
}

TEST_F(Dimmer, ATransitionActsInTheDarkAndLeavesOtherCallersTheirCount) {
    std::vector<Color> colorsAtAction;
    const Action<> action = [&] { colorsAtAction.push_back(dimmer->image->color); };
    dimmer->PlayTransitionTween(action, Theme::TEAL, 1);
    RunSeconds(0.25);
    dimmer->Enable(Theme::CORAL, "Wait");
    // Half of the 1 second transition goes into darkening, so after 0.25 seconds alpha is about
    // 0.5. The Enable in between does not replace the running colour.
    EXPECT_EQ(dimmer->image->color->WithAlpha(1), Theme::TEAL);
    EXPECT_NEAR(dimmer->image->color->a, 0.5, 0.1);
    RunSeconds(1);
    // The transition has given back its own share, and what remains is the Enable made meanwhile.
    EXPECT_EQ(dimmer->dimmedCount(), 1);
    dimmer->Disable();

    dimmer->PlayHalfTransitionTween(action, 1);
    // The full transition ran its action at full TEAL. The half one starts dark, runs its action
    // at once and then fades, which leaves alpha 0.25 after 0.75 seconds.
    EXPECT_THAT(colorsAtAction, testing::ElementsAre(Theme::TEAL, Colors::BLACK));
    RunSeconds(0.75);
    EXPECT_NEAR(dimmer->image->color->a, 0.25, 0.05);
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown());
}

TEST_F(Dimmer, TheInstanceIsTheOneThatClaimedItOrElseTheFirstFound) {
    // Clearing isSingleton as the component is made keeps it from claiming the instance, so it is
    // found only after the claimed one is gone.
    const Ref<DimmedManager> other =
        SceneObject::Create("Other").AddComponent<DimmedManager>([](auto& made) { made.isSingleton = false; });
    EXPECT_EQ(DimmedManager::Instance(), dimmer);
    dimmer->Object().Destroy();
    RunFrames();
    EXPECT_EQ(DimmedManager::Instance(), other);
    other->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(DimmedManager::Instance());
}

} // namespace
} // namespace Kelmo
