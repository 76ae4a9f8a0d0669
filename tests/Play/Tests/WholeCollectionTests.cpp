/*
 * Plays the whole game from a fresh install by looking at the current screen and doing the one
 * thing that leads on, until no picture is left. The helpers do a single step per call, and the
 * loop in the test asks for the screen again after each. A second launch then checks that the
 * completed floors were saved.
 */
#include "Play/Tests/PlayTest.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/UI/Museum/StageCellController.h"

namespace Kelmo {
namespace {

class WholeCollection : public PlayTest {
protected:
    // Gives the first picture in table order that is not cleared, and null once none is left,
    // which the loop in the test relies on to end.
    static std::shared_ptr<MapValue> NextPicture() {
        return GameService::Instance().MapTable.Find([](const MapValue& map) { return !map.IsCleared(); });
    }

    /// The museum is scrolled upward until the picture is in reach.
    void TapNextPicture() {
        const auto cells = Sight::Live<StageCellController>();
        const auto cell = std::ranges::find(cells, NextPicture(), &StageCellController::MapValue);
        const Vec2 middle = Vec2(info.screenSize) / 2.0f;
        // A picture without a live cell gets position zero, which is below the threshold and leads
        // to scrolling. The threshold is a quarter of the screen's height: 320 on a screen 1280
        // high. One call drags once, and later steps repeat it until the picture can be tapped.
        const Vec2 position = cell == cells.end() ? Vec2{} : Sight::ScreenRect((*cell)->Artwork().Object()).Center();
        if (position.y < middle.y / 2) {
            Drag(middle, middle + Vec2{0, 100}, 40);
        } else {
            Tap(position);
        }
    }

    /// Does what a player who only wants to go on would do on the current screen.
    void GoOn(const std::string& screen) {
        const std::map<std::string, std::string> buttons{{"GradePopup", "gradeButtons"},
                                                         {"ClearPopup", "OnClickedNext"},
                                                         {"AttendancePopup", "TakeAndClose"},
                                                         {"ConfirmPopup", "OnClickedConfirm"}};
        if (screen == "GameManager") {
            player.Solve();
            player.TapWhenShown("displayButton");
        } else if (screen == "StageController") {
            TapNextPicture();
        } else {
            // A screen missing from the table makes `at` throw, so an unexpected popup fails the
            // test instead of being passed over.
            player.TapWhenShown(buttons.at(screen));
        }
        player.Idle();
    }
};

TEST_F(WholeCollection, IsClearedFromAFreshInstall) {
    constexpr int MOST_STEPS = 1000;
    Launch();
    const GameService& game = GameService::Instance();

    std::optional<int> clearedAtFirstPopup;
    // Clearing the last picture is not the end: the popups after it must also be closed until the
    // museum shows. The limit on steps turns a player who is stuck into a failure.
    for (int step = 0; NextPicture() || Sight::ScreenName() != "StageController"; ++step) {
        ASSERT_LT(step, MOST_STEPS);
        if (Sight::ScreenName() == "ClearPopup" && !clearedAtFirstPopup) {
            clearedAtFirstPopup = game.CleardLevelCount.AsInt();
        }
        GoOn(Sight::ScreenName());
    }
    EXPECT_EQ(clearedAtFirstPopup, 101);

    Launch();
    // The instance is fetched again, so these checks do not lean on the reference taken before the
    // second launch.
    for (const auto& floor : GameService::Instance().FloorTable) {
        EXPECT_TRUE(floor->IsCompleted() && floor->Entity().IsCompleted.AsBool()) << floor->Title.AsString();
    }
}

} // namespace
} // namespace Kelmo
