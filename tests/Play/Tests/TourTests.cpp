/*
 * Takes the game through its screens in several languages and screen sizes, and checks the texts
 * and buttons that are live at each stop. Look does the checking; Visit taps its way to a screen
 * first, and LookWhenOffered waits for a button that the game brings up by itself. Each test
 * prepares its saves and remote settings before it launches, since the stops depend on them.
 */
#include "Engine/UI/Text.h"
#include "Play/Tests/Hud/HudTest.h"
#include "Scripts/Data/Services/VisitorService.h"

#include <cstdlib>

// A walk past every screen. With KELMO_SHOTS set to a folder, it leaves a screenshot of each stop there.
namespace Kelmo {
namespace {

constexpr float SMALLEST_FONT = 22;
constexpr float SMALLEST_TAP_TARGET = 64;

struct Device {
    const char* language;
    Vec2Int screen;

    // Such as English720x1280. It names both the test and its folder of screenshots, and a test's
    // name may hold only letters, digits and underscores.
    std::string Name() const { return fmt::format("{}{}x{}", language, screen.x, screen.y); }
};

class Tour : public HudTest, public testing::WithParamInterface<Device> {
protected:
    // Only sets things up; each test launches the game itself, after these are in place.
    void SetUp() override {
        info.language = GetParam().language;
        info.screenSize = GetParam().screen;
        host.display->checksDamage = true;
    }

    void Look(std::string_view stop) {
        SCOPED_TRACE(stop);
        for (const Text* text : Sight::Live<Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            EXPECT_FALSE(text->LacksGlyph()) << text->GetText();
            EXPECT_GE(text->Layout().FontSize(), SMALLEST_FONT) << text->GetText();
        }
        for (const Button* button : Sight::Live<Button>()) {
            const Vec2 size = button->Object().Size();
            // The shorter side counts, so a button of 200 by 60 fails.
            EXPECT_GE(std::min(size.x, size.y), SMALLEST_TAP_TARGET) << button->Object().name;
            EXPECT_FALSE(button->onClick.IsEmpty()) << button->Object().name << " does nothing";
        }
        if (const char* folder = std::getenv("KELMO_SHOTS")) {
            // The stop becomes the file's name, as in English720x1280/home.png, so it must suit a
            // path.
            SaveScreenshot(std::filesystem::absolute(folder) / GetParam().Name() / fmt::format("{}.png", stop));
        }
    }

    void Visit(std::string_view button, std::string_view screen, std::string_view stop) {
        TapTo(button, screen);
        Look(stop);
    }

    // Waits until the button can be tapped, then lets the game run half a second more before the
    // checks. It does not tap the button.
    void LookWhenOffered(std::string_view button, std::string_view stop) {
        RunUntil([&] { return Player::CanTap(button); }, button);
        RunSeconds(0.5);
        Look(stop);
    }

    /// A collection with frames of every kind, some visitors, and goods to spend.
    void GiveCollection() {
        GiveProgress(15, 1);
        GiveProgress(7, 2);
        GiveProgress(2, 3);
        EditSaves([] {
            GameService& game = GameService::Instance();
            // The gaps, such as 3, 6 and 10, leave some visitors missing, so the collection shows
            // both kinds.
            for (const int index : {0, 1, 2, 4, 5, 7, 8, 9, 11, 12, 14, 15, 17, 18, 21}) {
                VisitorService::AddOne(*game.VisitorTable[index]);
            }
            GameService::Goods().Dia->Amount.SetAsInt(145);
            GameService::Goods().Gold->Amount.SetAsInt(320);
        });
    }
};

// Both languages run on the 720x1280 screen. The tall screen is toured in English only and the
// wide one in Korean only.
INSTANTIATE_TEST_SUITE_P(Devices, Tour,
                         testing::Values(Device{"English", {720, 1280}}, Device{"Korean", {720, 1280}},
                                         Device{"English", {720, 1560}}, Device{"Korean", {960, 1280}}),
                         [](const auto& run) { return run.param.Name(); });

TEST_P(Tour, FirstPictures) {
    Relaunch();
    StartGame(FirstScreen::Game);
    RunUntil([] { return Sight::ScreenName() == "HomeController"; });
    Look("home");
    for (const char* lesson : {"drag", "back", "scroll", "hint"}) {
        LookWhenOffered("OnClickedButton", fmt::format("tutorial-{}", lesson));
        // The picture is solved with the lesson's button still untapped. The tap on displayButton
        // then leads on to the next lesson, and after the fourth to the StageController.
        player.Solve();
        LookWhenOffered("displayButton", "cleared");
        player.Tap("displayButton");
    }
    player.WaitForScreen("StageController");
    Look("museum-early");
}

TEST_P(Tour, WrongPieceLessons) {
    LaunchBeforeWrongPieceLessons();
    for (const char* lesson : {"question", "dragback"}) {
        const PieceModelPtr piece = PutWrongPiece();
        LookWhenOffered("OnClickedButton", fmt::format("tutorial-{}", lesson));
        player.Tap("OnClickedButton");
        player.Idle();
        // The piece goes back to the picker, so that the second lesson starts from a wrong piece
        // of its own.
        hands.DragToPicker(*piece);
        player.Idle();
    }
}

TEST_P(Tour, PlayScreen) {
    SetRemoteConfig(R"({"visitor_toast_start_time": 12})");
    GiveCollection();
    GiveGame(16, 2, 20);
    Launch();
    player.Solve(6);
    player.Idle();
    Look("play");
    const PieceModelPtr piece = PutWrongPiece();
    // The first wrong piece is moved to its right cell before another is put wrong, and only then
    // is the button for the next stop awaited.
    hands.DragToCell(*piece, piece->AnswerCoordinate().AsVector());
    PutWrongPiece();
    LookWhenOffered("OnClicked", "play-restore");
    player.Tap("OnClicked");
    LookWhenOffered("X", "house-ad");
    WatchAd();
    LookWhenOffered("TakeVisitorByAds", "play-toast");
    player.Tap("TakeVisitorByAds");
    WatchAd();
    Look("play-toast-invited");
    Visit("OpenPausePopup", "PausePopup", "pause");
    Visit("OnClickedStageListButton", "SavePopup", "save");
    TapTo("SaveAndMoveToCollection", "StageController");
    OpenPicture(16);
    Look("grade-paused");

    // The grade is the first that picture 22 itself lists. This replaces the game played so far,
    // so a new launch must follow.
    GiveGame(22, GameService::Instance().FindMap(22)->GradeList[0]->AsInt(), 0);
    Launch();
    player.Solve(22);
    player.Idle();
    Look("play-big");
}

TEST_P(Tour, Museum) {
    // As a deployment with a transfer server has it, so that the settings show that button too.
    settings.values["transfer.url"] = std::string("https://transfer.example");
    settings.values["transfer.key"] = std::string(32, 'k');
    GiveCollection();
    Launch();
    UIFlow::Instance().GetUI<StageController>().SetScrollToMap(1);
    RunSeconds(6);
    Look("museum");
    Visit("LoadSpeicalStage", "StageController", "museum-big");
    Visit("MoveToShop", "ShopController", "exchange");
    Visit("MoveToVisitorCollection", "VisitorCollectionController", "visitors");
    player.Tap("OpenNormalGacha");
    LookWhenOffered("Close", "visitor-draw");
    TapTo("Close", "VisitorCollectionController");
    Visit("OpenSettingPopup", "SettingPopup", "settings");
    Visit("OpenInfo", "GradeInfoPopup", "grade-info");

    // The launch on the next day opens with the attendance popup, which has to be closed before
    // going back can reach the ExitPopup.
    player.MoveClock(std::chrono::days(1));
    Launch();
    Look("attendance");
    TapTo("TakeAndClose", "StageController");
    BackTo("ExitPopup");
    Look("exit");
}

TEST_P(Tour, PicturePopups) {
    SetRemoteConfig(R"({"direct_transition_level": 0})");
    GiveCollection();
    Launch();
    OpenPicture(13);
    Look("grade-big");
    BackTo("StageController");
    OpenPicture(6);
    Look("grade");
    Visit("OpenViewer", "ViewerPopup", "viewer");
    BackTo("GradePopup");
    player.Tap("gradeButtons", 2);
    LookWhenOffered("OnClickedConfirm", "grade-quest");

    // Two pieces keep the solving short; what matters is the popups after a clear, the ClearPopup
    // and then the LevelCompletePopup.
    GiveGame(6, 3, 2);
    Launch();
    player.Solve();
    Visit("displayButton", "ClearPopup", "clear");
    Visit("OnClickedNext", "LevelCompletePopup", "picture-complete");
}

TEST_P(Tour, Editors) {
    Launch(FirstScreen::MapEditor);
    Look("editors");
    Visit("OnClickedMapEditorButton", "MapEditorController", "map-editor");
    BackTo("ModeSelectorController");
    // Without a custom piece group, this button asks for a size first. Once one is saved, as
    // below, the same button opens the PieceEditorController, so this stop has to come before the
    // edit.
    Visit("OnClickedPieceEditorButton", "MapSizePopup", "size");

    EditSaves([] {
        GameService& game = GameService::Instance();
        game.CustomPieceGroupTable.Add(game.PieceGroupTable[0]);
        game.CustomPieceGroupTable.Save();
    });
    Launch(FirstScreen::MapEditor);
    Visit("OnClickedPieceEditorButton", "PieceEditorController", "piece-editor");
}

} // namespace
} // namespace Kelmo
