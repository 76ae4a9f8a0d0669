/*
 * Finishes games that skip the clear popup and fade directly to the next screen. The first test
 * goes through two pictures and checks that the transition lets go of its target and the frame
 * effect is removed. The second puts a slowly closing screen in the way, to see that the
 * transition still arrives.
 */
#include "Play/Tests/PlayTest.h"
#include "Runtime/UIFlow/UIFlowAnimations.h"
#include "Scripts/UI/Effects/DirectTransitionController.h"
#include "Scripts/UI/Effects/FrameEffectManager.h"
#include "Scripts/UI/Museum/StageController.h"

namespace Kelmo {
namespace {

using DirectTransitionTest = PlayTest;

TEST_F(DirectTransitionTest, ItLeadsToTheNextPictureOrTheMuseumAndLeavesNothingBehind) {
    GiveProgress(6);
    GiveGame(7, 1, 1);
    Launch();
    const auto& transition = UIFlow::Instance().GetUI<DirectTransitionController>();
    const SceneObject& effects = FrameEffectManager::Instance().Object();

    for (const char* next : {"GameManager", "StageController"}) {
        player.Solve();
        player.Idle();
        EXPECT_EQ(effects.ChildCount(), 1);
        player.Tap("displayButton");
        // The game on screen already bears the name GameManager, so waiting for the name alone
        // could end before the transition has begun.
        RunUntil([&] { return transition.Target() != nullptr; });
        player.WaitForScreen(next);
        EXPECT_EQ(transition.Target(), nullptr);
        EXPECT_EQ(effects.ChildCount(), 0);
    }
}

/// Still sliding out when the fade is at its darkest.
class SlowScreen : public Screen {
public:
    OnCloseUIResult OnClosedUI(IUIFlowObject*, Action<> finishCallback, const std::any&) override {
        return UIFlowAnimations::CloseSwipeHorizontal(Object(), std::move(finishCallback), 1000, 0.6f);
    }
};

TEST_F(DirectTransitionTest, ItWaitsForTheScreenThatItReplaces) {
    GiveProgress(6);
    Launch();
    UIFlow& flow = UIFlow::Instance();
    flow.Replace(SceneObject::Create("Slow").AddComponent<SlowScreen>(), OpenMode::Change, CloseMode::Disable);
    RunSeconds(1);
    // The museum can only become current once the slow screen has finished closing, which outlasts
    // the darkest moment.
    flow.GetUI<DirectTransitionController>().Repleace(flow.GetUI<StageController>());
    player.WaitForScreen("StageController");
}

} // namespace
} // namespace Kelmo
