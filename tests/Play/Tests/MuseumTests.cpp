/*
 * Walks through the museum, a scrolling table of floors whose cells are reused for the pictures in
 * view. Tapping a picture zooms the table onto it and closing the popup undoes that, which
 * ExpectFocusOn and ExpectUnzoomed check from both sides. Other tests follow a cleared picture
 * into the museum and look at visitors, wallpaper, the menu bar and twinkles. Progress and
 * settings are given before the launch, and cells are looked up again after scrolling because they
 * may by then show another picture.
 */
#include "Play/Tests/PlayTest.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/VisitorService.h"
#include "Scripts/UI/Home/MenuBarController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Museum/TwinkleController.h"

namespace Kelmo {
namespace {

// The height that a row must have again once the focus has moved on to another floor.
constexpr float SMALL_FLOOR_HEIGHT = 389;

class MuseumTest : public PlayTest {
protected:
    static StageController& Museum() { return UIFlow::Instance().GetUI<StageController>(); }

    /// Null while the picture's floor is not laid out.
    static StageCellController* FindCell(int mapNo) {
        const auto cells = Sight::Live<StageCellController>();
        const auto found = std::ranges::find(cells, mapNo, [](auto* cell) { return cell->MapValue->No.AsInt(); });
        return found == cells.end() ? nullptr : *found;
    }

    // Climbs from the picture's cell to its floor, so the picture has to be laid out: scroll to it
    // first.
    static FloorController& FloorOf(int mapNo) {
        return *Ref<FloorController>(
            Ref<StageCellController>(FindCell(mapNo))->Object().GetComponentInParent<FloorController>());
    }

    // Finds the visitors of the whole floor, not only those in front of this picture.
    static std::vector<VisitorController*> VisitorsAt(int mapNo) {
        return FloorOf(mapNo).Object().GetComponentsInChildren<VisitorController>();
    }

    /// With the picture's floor clear of the bars.
    StageCellController& ScrollTo(int mapNo) {
        Museum().SetScrollToMap(mapNo);
        Museum().table->SetScrollDistance(Museum().table->scrollDistance() - 200);
        // The table needs frames to lay out the rows it has moved to. Before that the cell may not
        // be found.
        RunFrames(2);
        return *Ref<StageCellController>(FindCell(mapNo));
    }

    void TapPicture(int mapNo) {
        Tap(Sight::ScreenRect(ScrollTo(mapNo).Artwork().Object()).Center());
        player.Idle();
    }

    void ClearAndGoOn() {
        player.Solve();
        player.TapWhenShown("displayButton");
    }

    // The picture must sit in the middle of the 720 wide screen, its row must end at 1280, and its
    // width must be its own size times the scale: 100 wide at 1.8 gives 180.
    void ExpectFocusOn(int mapNo, float scale) {
        ASSERT_EQ(Museum().FocusedCell.Get(), FindCell(mapNo));
        const Rect picture = Sight::ScreenRect(Museum().FocusedCell->Artwork().Object());
        EXPECT_NEAR(picture.Center().x, 360, 0.5f);
        EXPECT_NEAR(picture.Size().x, Museum().FocusedCell->Artwork().Object().Size().x * scale, 0.5f);
        EXPECT_NEAR(Sight::ScreenRect(Museum().FocusedRow->Object()).max.y, 1280, 0.5f);
    }

    static void ExpectUnzoomed() {
        const TableView& table = *Museum().table;
        EXPECT_FALSE(Museum().FocusedCell);
        EXPECT_EQ(Sight::ScreenRect(table.Object()), (Rect{{0, 0}, {720, 1280}}));
        // The distance between a row's two scroll positions is its height as the table holds it.
        // Comparing it with the source's height finds a row that has kept its zoomed size.
        for (int row = 0; row < table.RowCount(); ++row) {
            EXPECT_FLOAT_EQ(table.GetScrollYForRow(row, false) - table.GetScrollYForRow(row, true),
                            table.DataSource()->GetHeightForRowInTableView(row));
        }
    }
};

class MuseumTransitionTest : public MuseumTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Doubled braces come out as plain ones, and the bool prints as true or false, which is
        // valid JSON.
        SetRemoteConfig(fmt::format(R"({{"is_long_transition": {}, "direct_transition_level": 0}})", GetParam()));
    }
};

INSTANTIATE_TEST_SUITE_P(ShortAndLong, MuseumTransitionTest, testing::Bool());

TEST_P(MuseumTransitionTest, ATapZoomsOntoThePictureByItsSizeAndClosingUndoesIt) {
    GiveProgress(8);
    Launch();
    // Looked up by size, so the test does not depend on where such a picture stands in the table.
    const auto biggest = GameService::Instance().MapTable.Find(
        [](const MapValue& map) { return map.ListViewSize.AsVector() == Vec2Int{3, 3}; });
    for (const auto [mapNo, scale] : {std::pair{12, 1.8f}, {13, 1.3f}, {biggest->No.AsInt(), 1}}) {
        SCOPED_TRACE(mapNo);
        TapPicture(mapNo);
        ASSERT_EQ(Sight::ScreenName(), "GradePopup");
        ExpectFocusOn(mapNo, scale);
        player.Back();
        player.WaitForScreen("StageController");
        ExpectUnzoomed();
        // The list must come back to the same place, with the picture still laid out.
        EXPECT_TRUE(FindCell(mapNo));
    }
}

TEST_P(MuseumTransitionTest, TheCuratorUnveilsANewArtworkBeforeTheLatestVisitorDrawn) {
    GiveProgress(8);
    GiveGame(10, 2, 1);
    Launch();
    // Index 4 is the fifth visitor, hence the sprite name visitor_05 further down.
    const auto drawn = GameService::Instance().VisitorTable[4];
    VisitorService::AddOne(*drawn);
    player.Solve();
    // Only the short transition waits for this button. The long one reaches the museum without a
    // tap.
    if (!GetParam()) {
        player.TapWhenShown("displayButton");
    }

    RunUntil([] { return Sight::ScreenName() == "ClearPopup"; });
    const StageCellController& cell = *Museum().FocusedCell;
    RunFrames(2);
    ExpectFocusOn(10, 1.8f);
    const CuratorController& curator = *Museum().FocusedFloor().curator;
    RunUntil([&] { return curator.image->sprite == curator.pullSprites[0]; }, "the reach for the rope");
    // As the curator reaches for the rope, the curtain must still be there at full width. It is
    // gone only after the exit.
    EXPECT_TRUE(cell.curtain->IsActive());
    EXPECT_EQ(cell.leftCurtain->LocalScale().x, 1);
    RunUntil([&] { return !curator.IsLive(); }, "the curator's exit");
    EXPECT_FALSE(cell.curtain->IsActive());
    EXPECT_TRUE(cell.Artwork().IsLive());

    const auto visitors = VisitorsAt(10);
    ASSERT_EQ(visitors.size(), 4u);
    EXPECT_TRUE(visitors[0]->sprite->sprite->name.starts_with("visitor_05"));
    // Once shown, the drawn visitor is no longer kept as newly taken.
    EXPECT_TRUE(VisitorService::takenVisitors().empty());
}

TEST_F(MuseumTest, ARestartAfterGoingOnToAnotherFloorFocusesThatFloor) {
    GiveProgress(8);
    GiveGame(17, 1, 1);
    Launch();
    ClearAndGoOn();
    player.Idle();
    player.Back();
    player.WaitForScreen("PausePopup");
    player.Tap("OnClickedRestartButton");
    player.WaitForScreen("GradePopup");

    ASSERT_EQ(Museum().FocusedCell->MapValue->No.AsInt(), 18);
    const int row = Museum().FocusedRow->RowIndex;
    // Two neighbouring rows start as far apart as the first of them is high. If the floor that was
    // left had kept its zoomed height, this would exceed 389.
    EXPECT_EQ(Museum().table->GetScrollYForRow(row, true) - Museum().table->GetScrollYForRow(row - 1, true),
              SMALL_FLOOR_HEIGHT);
}

TEST_F(MuseumTest, AFocusFindsAPictureThatTheSpecialListLacks) {
    GiveProgress(8);
    Launch();
    player.Tap("LoadSpeicalStage");
    player.Idle();
    EXPECT_EQ(Museum().table->RowCount(), 12 + 2);
    EXPECT_TRUE(FindCell(13));

    // The focus has to reach picture 100 even though the list on show does not hold it.
    Museum().PlayFocusStageTween(100, 0);
    RunFrames(2);
    ExpectFocusOn(100, Museum().FocusScale);
}

TEST_F(MuseumTest, ItIsUnzoomedAfterTheExchangeWasOpenedFromAPicturePopup) {
    GiveProgress(8);
    Launch();
    // The first round leaves the exchange with the back key, the second through the menu bar. Each
    // ends unzoomed, so the next starts from a plain list.
    for (const bool isByMenu : {false, true}) {
        TapPicture(9);
        player.Tap("OpenShop");
        player.WaitForScreen("ShopController");
        if (isByMenu) {
            Museum().menuBar->LoadAllStage();
        } else {
            player.Back();
        }
        player.WaitForScreen("StageController");
        ExpectUnzoomed();
    }
}

TEST_F(MuseumTest, AFingerThatWasOnTheListLeavesAPicturePopupItsFocus) {
    GiveProgress(8);
    Launch();
    // How far the finger has moved the list as a second finger opens the popup.
    for (const float scrolled : {0.0f, 100.0f}) {
        SCOPED_TRACE(scrolled);
        // The first finger holds the list 150 away from the picture's centre, which leaves the
        // centre free for the second.
        const Vec2 grip = Sight::ScreenRect(ScrollTo(9).Artwork().Object()).Center() - Vec2{0, 150};
        Finger(TouchPhase::Began, grip);
        Finger(TouchPhase::Moved, grip + Vec2{0, scrolled});
        // Read after the first move, since the list may have followed the finger.
        const Vec2 picture = Sight::ScreenRect(FindCell(9)->Artwork().Object()).Center();
        Finger(TouchPhase::Began, picture, 1);
        Finger(TouchPhase::Ended, picture, 1);
        // The first finger goes on dragging after the picture was tapped. The list must no longer
        // follow it, or the focus would slip.
        Finger(TouchPhase::Moved, grip + Vec2{0, 700});
        Finger(TouchPhase::Ended, grip + Vec2{0, 700});
        player.WaitForScreen("GradePopup");
        ExpectFocusOn(9, Museum().FocusScale);
        BackTo("StageController");
    }
}

TEST_F(MuseumTest, ARecycledCellShowsItsOwnPictureAlone) {
    GiveProgress(8, 2);
    Launch();
    // Locked and cleared pictures take turns (60, 5, 40, 2, 9, with 8 cleared), so a reused cell
    // has to drop every mark of the opposite state.
    for (const int mapNo : {60, 5, 40, 2, 9}) {
        SCOPED_TRACE(mapNo);
        const StageCellController& cell = ScrollTo(mapNo);
        const bool isCleared = mapNo <= 8;
        EXPECT_EQ(cell.LockRope->IsActive(), !isCleared);
        EXPECT_EQ(cell.light->IsActive(), isCleared);
        EXPECT_EQ(cell.Artwork().artImage->material == Material::Grey, !isCleared);
        EXPECT_EQ(std::ranges::count_if(cell.Starts, [](const auto& mark) { return mark->IsLive(); }),
                  isCleared ? 2 : 0);
        EXPECT_EQ(FloorOf(mapNo).wallPaper->sprite != nullptr, isCleared);
        EXPECT_EQ(VisitorsAt(mapNo).size(), isCleared ? 8u : 0u);
    }
}

TEST_F(MuseumTest, APausedPictureShowsItsSavedImageUnlessThatIsDamaged) {
    GiveProgress(8);
    EditSaves([&] {
        GameService& game = GameService::Instance();
        game.FindMap(9)->Entity().HasSaving.SetAsBool(true);
        game.FindMap(10)->Entity().HasSaving.SetAsBool(true);
        game.StageTable.Save();
        // A 5 by 5 image is easily told from the picture's own. Picture 10 gets bytes that do not
        // decode and must fall back to its own sprite.
        files->Replace(PlayingStageEntity::GetSavingResourcePath(9), Texture::Create({5, 5})->EncodePng());
        files->Replace(PlayingStageEntity::GetSavingResourcePath(10), "not an image");
    });
    Launch();
    const Image& paused = *ScrollTo(9).Artwork().artImage;
    EXPECT_EQ(paused.sprite->Size(), Vec2(5));
    // Picture 9 is not cleared, but its saved image is shown without the grey of a locked one.
    EXPECT_EQ(paused.material, Material::None);
    EXPECT_EQ(FindCell(10)->Artwork().artImage->sprite, FindCell(10)->MapValue->GetSprite());
}

TEST_F(MuseumTest, ACompletedFloorGetsItsWallpaperAndThenTheBackKeyWorks) {
    GiveProgress(7);
    GiveGame(8, 1, 1);
    Launch();
    ClearAndGoOn();
    RunUntil([] { return Sight::ScreenName() == "StageController"; });
    RunFrames(2);
    // The museum is first shown without the wallpaper. It comes with the banner, from width 0 to
    // the full width of the floor, and input is held back meanwhile.
    EXPECT_FALSE(FloorOf(8).wallPaper->sprite);
    RunUntil([] { return Player::Sees("Floor complete!"); }, "the banner");
    EXPECT_FALSE(Player::IsTakingInput());
    EXPECT_EQ(FloorOf(8).wallPaper->Object().Size().x, 0);

    player.WaitForScreen("StageController");
    ExpectUnzoomed();
    EXPECT_EQ(FloorOf(8).wallPaper->Object().Size().x, FloorOf(8).rectTrasnform->Size().x);
    EXPECT_EQ(VisitorsAt(8).size(), 4u);
    // Shows that input is given back once the sequence has ended.
    player.Back();
    player.WaitForScreen("ExitPopup");
}

TEST_F(MuseumTest, ACompletedFloorLeadsToADrawWhenThatIsSwitchedOn) {
    SetRemoteConfig(R"({"open_gacha_floor_complete": true})");
    GiveProgress(7);
    GiveGame(8, 1, 1);
    Launch();
    ClearAndGoOn();
    player.WaitForScreen("VisitorGachaPopup");
    // The visitor is already in the saves while the popup is still open.
    EXPECT_EQ(GameService::Instance().VisitorEntity.Count(), 1);
}

TEST_F(MuseumTest, ABeginnerIsSentOnFromAClearedPicture) {
    GiveProgress(2);
    Launch();
    // With 2 pictures cleared, the first leads to a notice instead of the grades, while picture 3,
    // the next to play, opens them.
    TapPicture(1);
    ASSERT_EQ(Sight::ScreenName(), "ConfirmPopup");
    player.Back();
    player.WaitForScreen("StageController");
    TapPicture(3);
    EXPECT_EQ(Sight::ScreenName(), "GradePopup");
}

TEST_F(MuseumTest, VisitorsWalkOnAfterTheMuseumWasHidden) {
    GiveProgress(6);
    Launch();
    player.Tap("OpenSettingPopup");
    player.WaitForScreen("SettingPopup");
    player.Tap("LoadAllStage");
    player.WaitForScreen("StageController");

    const VisitorController& visitor = *VisitorsAt(5).at(0);
    // The start position is copied once when the lambda is made, so each later frame is compared
    // with it.
    RunUntil([&, start = visitor.LocalPosition()] { return visitor.LocalPosition() != start; }, "a step");
}

/// Run with so many pictures cleared. The tutorial keeps the menu bar away until as many as "hide_button_level" are.
class MenuBarTest : public MuseumTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int HIDE_BUTTON_LEVEL = 5;
};

// One value just below the level and one exactly on it.
INSTANTIATE_TEST_SUITE_P(Cleared, MenuBarTest, testing::Values(4, 5));

TEST_P(MenuBarTest, ComesOnlyWithTheFifthPictureWhicheverWayTheMuseumOpens) {
    const int cleared = GetParam();
    const bool isOffered = cleared >= HIDE_BUTTON_LEVEL;
    GiveProgress(cleared);
    GiveGame(cleared + 1, 1, 1);
    Launch();
    BackTo("PausePopup");
    TapTo("OnClickedStageListButton", "SavePopup");
    TapTo("SaveAndMoveToCollection", "StageController");
    EXPECT_EQ(Player::CanTap("MoveToVisitorCollection"), isOffered) << "from play";

    TapTo("OpenShop", "ShopController");
    BackTo("StageController");
    EXPECT_EQ(Player::CanTap("MoveToVisitorCollection"), isOffered) << "from the exchange";

    // Neither a cleared picture nor the one just saved: with 4 cleared it is 6, with 5 it is 7.
    TapPicture(cleared + 2);
    ASSERT_EQ(Sight::ScreenName(), "GradePopup");
    // The bar is away during the popup whatever the progress, so its return afterwards is checked
    // anew.
    EXPECT_FALSE(Player::CanTap("MoveToVisitorCollection"));
    BackTo("StageController");
    EXPECT_EQ(Player::CanTap("MoveToVisitorCollection"), isOffered) << "from a grade popup";
}

TEST_F(MuseumTest, TwinklesSitOnTheBorderAndAreReused) {
    GiveProgress(13);
    Launch();
    const ArtworkController& crowned = ScrollTo(13).Artwork();
    std::set<const TwinkleController*> seen;
    for (int second = 0; second < 10; ++second) {
        RunSeconds(1);
        for (const auto* twinkle : crowned.Object().GetComponentsInChildren<TwinkleController>()) {
            seen.insert(twinkle);
            // How far the twinkle lies beyond half the framed size on each axis. The larger value
            // is 0 on the border: in a 200 by 100 frame, (100, 20) gives 0 and -30.
            const Vec2 beyond = glm::abs(twinkle->Object().LocalPosition()) - crowned.SizeIncludeFrame() / 2.0f;
            EXPECT_NEAR(std::max(beyond.x, beyond.y), 0, 18);
        }
    }
    // Counts distinct objects over ten seconds. If each twinkle were a new object, the number
    // would keep growing past the limit.
    EXPECT_THAT(seen.size(), testing::AllOf(testing::Ge(7u), testing::Le(10u)));
}

} // namespace
} // namespace Kelmo
