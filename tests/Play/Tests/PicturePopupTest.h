#pragma once

#include "Play/Tests/PlayTest.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/Museum/StageController.h"

namespace Kelmo {

/// Plays the popups around a picture. As a parameterised test it runs with the short and with the long transition.
class PicturePopupTest : public PlayTest, public testing::WithParamInterface<bool> {
protected:
    static StageController& Museum() { return UIFlow::Instance().GetUI<StageController>(); }
    static GameManager& Play() { return UIFlow::Instance().GetUI<GameManager>(); }

    /// Every clear then leads to the clear popup. `more` is further tuning values, each after a comma.
    void LaunchWithPopups(std::string_view more = "") {
        SetRemoteConfig(
            fmt::format(R"({{"direct_transition_level": 0, "is_long_transition": {}{}}})", GetParam(), more));
        Launch();
    }

    /// Solves the picture in play, and goes on to the screen that follows.
    void ClearTo(std::string_view screen) {
        player.Solve();
        if (!GetParam()) {
            player.TapWhenShown("displayButton");
        }
        player.WaitForScreen(screen);
    }

    /// Leaves the exchange screen, which has taken the place of a popup.
    void ExpectPlainMuseumAfterExchange() {
        EXPECT_FALSE(Museum().Object().IsActive());
        BackTo("StageController");
        EXPECT_EQ(Museum().table->Object().LocalScale(), Vec2(1));
        EXPECT_FALSE(Museum().FocusedCell);
    }
};

inline std::string TransitionName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Long" : "Short";
}

} // namespace Kelmo
