#pragma once

#include "Play/Player/Playthrough.h"
#include "Play/Player/Solver.h"
#include "Scripts/UI/Museum/StageController.h"

#include <gmock/gmock.h>

namespace Kelmo {

/// The fixture of the tests that play the whole game. An error that the test does not take fails it, and so does a
/// text without a translation.
class PlayTest : public testing::Test, public Playthrough {
protected:
    void TearDown() override {
        Quit();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_FALSE(HasLogged("[Translate] Not support"));
    }

    /// Taps the button once it is there, and waits for the screen that it leads to.
    void TapTo(std::string_view button, std::string_view screen) {
        player.TapWhenShown(button);
        player.WaitForScreen(screen);
    }

    void BackTo(std::string_view screen) {
        player.Back();
        player.WaitForScreen(screen);
    }

    /// Taps a picture in the museum.
    void OpenPicture(int mapNo) {
        UIFlow::Instance().GetUI<StageController>().SetScrollToMap(mapNo);
        player.Idle();
        for (const StageCellController* cell : Sight::Live<StageCellController>()) {
            if (cell->MapValue && cell->MapValue->No.AsInt() == mapNo) {
                Tap(Sight::ScreenRect(cell->Artwork().Object()).Center());
                break;
            }
        }
        player.WaitForScreen("GradePopup");
    }

    Solver hands{player, *this};
};

} // namespace Kelmo
