/*
 * Works the map editor with taps, strokes and sliders, and compares the PNG it writes with a
 * texture that the test paints alongside. Further tests cover new pictures, the size popup, a
 * failed write and the return to play. Edits belong in the data folder, so the packaged pictures
 * and the running game must stay as they were.
 */
#include "Play/Tests/EditorTest.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {
namespace {

constexpr Color RED{1, 0, 0, 1};

class MapEditorTest : public EditorTest {
protected:
    // Only green and blue are turned down. The paint equals RED because the editor opens with red
    // at full, and the tests depend on that.
    void OpenWithRedPaint() {
        OpenEditor("OnClickedMapEditorButton");
        Slide("GSlider", 0);
        Slide("BSlider", 0);
    }

    Path FileOf(const std::string& name) const { return dataFolder.Get() / "MapImages" / (name + ".png"); }

    // The log must name the file before the notice is confirmed, and the picture is then decoded
    // from what was written, not taken from the editor's memory.
    TexturePtr SaveAndRead(const std::string& name) {
        Press("OnClickedSaveMap");
        EXPECT_TRUE(HasLogged(FileOf(name).string()));
        Press("OnClickedConfirm");
        return Texture::FromPng(files->Read(FileOf(name)));
    }
};

TEST_F(MapEditorTest, SavesThePictureWithExactlyWhatWasPainted) {
    OpenWithRedPaint();
    const MapValue& map = *GameService::Instance().MapTable[0];
    const Bitmap packaged = Texture::Load(map.ResourcePath())->Pixels();
    Texture expected(packaged);

    Tap(MiddleOf({3, 9}));
    expected.SetPixel(3, 9, RED);
    // A stroke that is faster than the frames leaves no gaps, and ends where the picture does.
    Drag(MiddleOf({5, 2}), MiddleOf({12, 2}), 2);
    // Cells 5 to 11 are expected, since the stroke's end at 12 lies outside the picture.
    for (int x = 5; x < 12; ++x) {
        expected.SetPixel(x, 2, RED);
    }
    // This stroke runs wholly outside the picture, so nothing is added to what is expected.
    Drag(MiddleOf({-1, 8}), MiddleOf({-1, 0}));
    // The work outlasts a look at another picture.
    Press("OnClickedNextMap");
    Press("OnClickedPrevMap");

    EXPECT_EQ(SaveAndRead(map.FileName.AsString())->Pixels(), expected.Pixels());
    // Painting and saving must leave the packaged picture with the pixels copied at the start.
    EXPECT_EQ(Texture::Load(map.ResourcePath())->Pixels(), packaged);
}

TEST_F(MapEditorTest, ANewPictureOfAnySizeCanBePaintedToItsCornersAndOverwritesNoOther) {
    // Runs on across the openings of the editor: each new picture needs the next free name,
    // new_picture_1 to new_picture_3.
    int number = 0;
    for (const int side : {MapSizePopup::SMALLEST_SIZE, 13, MapSizePopup::LARGEST_SIZE}) {
        SCOPED_TRACE(side);
        OpenWithRedPaint();
        Press("OnClickedNewMap");
        ChooseSize(side);
        Texture expected(Bitmap(Vec2Int{side}, Color32::From(Colors::WHITE)));
        ForEachCell({2, 2}, [&](Vec2Int corner) {
            // Stretches the cells of a 2 by 2 grid to the corners. With side 13, the factor 12
            // gives 0 or 12 on each axis.
            const Vec2Int cell = corner * (side - 1);
            Tap(MiddleOf(cell));
            expected.SetPixel(cell.x, cell.y, RED);
        });
        EXPECT_EQ(SaveAndRead(fmt::format("new_picture_{}", ++number))->Pixels(), expected.Pixels());
    }
}

TEST_F(MapEditorTest, EveryPictureOfTheGameIsSeenWhole) {
    OpenEditor("OnClickedMapEditorButton");
    const Rect window = Board().enabledTouchLayer->WorldRect();
    for (const auto& map : GameService::Instance().MapTable) {
        SCOPED_TRACE(map->FileName.AsString());
        // The table and the next button must go through the pictures in the same order, or the
        // checks below would measure another picture.
        ASSERT_EQ(Board().Size(), map->Size.AsVector());
        const Rect shown = Board().Object().WorldRect();
        EXPECT_LT(glm::distance(shown.Center(), window.Center()), 1);
        // The longer side fills the window and the shorter one follows, so a picture that is not
        // square is still seen whole.
        EXPECT_NEAR(std::max(shown.Size().x, shown.Size().y), window.Size().x, 1);
        if (Player::CanTap("OnClickedNextMap")) {
            player.Tap("OnClickedNextMap");
        }
    }
}

TEST_F(MapEditorTest, CancellingTheSizePopupAddsNothingAndShowsThePictureAgain) {
    OpenEditor("OnClickedMapEditorButton");
    const int count = GameService::Instance().MapTable.Count();
    Press("OnClickedNewMap");
    Slide("Slider", 16);
    Press("OnClickedCancelButton");

    EXPECT_EQ(GameService::Instance().MapTable.Count(), count);
    EXPECT_EQ(Board().Size(), Vec2Int(WINDOW_SIDE));
}

TEST_F(MapEditorTest, AFailedWriteIsReported) {
    OpenEditor("OnClickedMapEditorButton");
    // Only PNG files fail, so other writes go on as usual.
    files->failsWrite = [](const Path& file) { return file.extension() == ".png"; };
    Press("OnClickedSaveMap");

    EXPECT_TRUE(Player::Sees("Could not save"));
    EXPECT_FALSE(HasLogged("[MapEditor] Saved"));
}

TEST_F(MapEditorTest, TheGameIsPlayedAsEverAfterBothEditors) {
    GiveGame(1, 1, 3);
    OpenWithRedPaint();
    const int count = GameService::Instance().MapTable.Count();
    Drag(MiddleOf({0, 0}), MiddleOf({11, 11}));
    Press("OnClickedNewMap");
    ChooseSize(16);
    player.Back();
    player.Idle();
    Press("OnClickedPieceEditorButton");
    ChooseSize(8);
    Press("OnClickedBackButton");
    player.Tap("OnClickedHomeButton");
    player.WaitForScreen("GameManager");

    EXPECT_EQ(GameService::Instance().MapTable.Count(), count);
    // The stroke in the editor began on this cell, so red here would mean that the edit had leaked
    // into the game.
    EXPECT_NE(Board().BoardModel().GetBackPixelModel({0, 0})->Color.AsColor(), RED);
    player.Solve();
    RunUntil([] { return GameService::Instance().FindMap(1)->IsCleared(); }, "the clear");
}

} // namespace
} // namespace Kelmo
