#include "Play/Tests/PlayTest.h"
#include "Scripts/UI/Effects/DirectTransitionController.h"
#include "Scripts/UI/Effects/FrameEffectManager.h"

namespace Kelmo {
namespace {

using DirectTransitionTest = PlayTest;

TEST_F(DirectTransitionTest, ItWaitsForThePlayScreensSlideAndLeavesNothingBehind) {
    GiveProgress(6);
    GiveGame(7, 1, 1);
    Launch();
    const auto& transition = UIFlow::Instance().GetUI<DirectTransitionController>();
    const SceneObject& effects = FrameEffectManager::Instance().Object();

    // The last picture of the floor leads out of the play screen, which slides as long as the fade takes.
    for (const char* next : {"GameManager", "StageController"}) {
        player.Solve();
        player.Idle();
        EXPECT_EQ(effects.ChildCount(), 1);
        player.Tap("displayButton");
        RunUntil([&] { return transition.Target() != nullptr; });
        player.WaitForScreen(next);
        EXPECT_EQ(transition.Target(), nullptr);
        EXPECT_EQ(effects.ChildCount(), 0);
    }
}

} // namespace
} // namespace Kelmo
