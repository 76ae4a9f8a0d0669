/*
 * Checks the layout, scrolling and reuse of rows in a table view. Most cases show numbered records
 * in rows of 100 inside a view of 400, move the scroll distance by request or by finger, run
 * frames and compare the visible range and the places of the rows. Changes of size and reloads are
 * mostly read after a frame, since the view applies them there.
 */
#include "Support/AllocationCount.h"
#include "Support/AppTest.h"
#include "Support/SampleTable.h"
#include "Support/UIParts.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct TableViewTest : AppTest {
    // The size function holds the same vector as the caller, so a test can change a height later
    // and then notify the view.
    void ShowSizes(const std::shared_ptr<std::vector<float>>& sizes) {
        view.Object().SetActive(true);
        view.SetDBSource(
            MakeNumberedList(static_cast<int>(sizes->size())),
            [sizes](TableView&, const NumberedList&, int row) { return sizes->at(static_cast<size_t>(row)); });
        view.ReloadData();
    }
    /// From the top of the content.
    float TopOf(int row) const {
        // World y grows upwards, so the distance down is the content's top minus the row's. It is
        // in world units and has to be divided by the view's scale.
        return view.Content().WorldRect().max.y - view.GetRow(row)->Object().WorldRect().max.y;
    }

    SampleTable table{Axis::Vertical};
    TableView& view = *table.view;
};

TEST_F(TableViewTest, SlotsHoldTheSpacingInFrontOfTheirRows) {
    table.group->spacing = 10;
    const auto sizes = std::make_shared<std::vector<float>>(std::vector<float>{100, 50, 80});
    ShowSizes(sizes);
    // 100 + 10 + 50 + 10 + 80; the first row has no spacing in front.
    EXPECT_EQ(view.Content().Size().y, 250);
    EXPECT_EQ(view.GetScrollYForRow(1, true), 100);
    // The slot of row 1 runs from 100 to 160: 10 of spacing, then the row's own 50.
    EXPECT_EQ(view.GetScrollYForRow(1, false), 160);
    EXPECT_EQ(view.GetRow(1)->LayoutElement->PreferredHeight(), 50);
    EXPECT_EQ(view.PrintVisibleRows(), "{0:1/1:1/2:1/}");

    (*sizes)[1] = 70;
    view.NotifyRowDimensionsChanged(1);
    RunFrames();
    EXPECT_EQ(view.Content().Size().y, 270);
    // 100 + 10 + 70 + 10, so the row below has moved by the 20 that were added.
    EXPECT_EQ(TopOf(2), 190);

    // The list fits, so it stays where it is and keeps all its rows.
    view.SetScrollDistance(150);
    RunFrames();
    EXPECT_EQ(view.VisibleRowRange(), (RowRange{0, 3}));
}

TEST_F(TableViewTest, ScrollingChangesOnlyTheRowsAtTheEndsAndReusesTheOldestFirst) {
    table.Show(100);
    // The view covers 550 to 950, which is rows 5 to 9.
    view.SetScrollDistance(550);
    RunFrames();
    const TableRow* fifth = view.GetRow(5);
    std::vector<std::string> changes;
    view.onRowVisibilityChanged.Add(
        [&](int row, bool is) { changes.push_back(fmt::format("{}{}", is ? '+' : '-', row)); });

    view.SetScrollDistance(750);
    RunFrames();
    // Rows 7 to 9 are visible before and after, so they are left alone.
    EXPECT_THAT(std::exchange(changes, {}), ElementsAre("-5", "-6", "+10", "+11"));
    // Row 5 was hidden first, so its object comes back first, as row 10.
    EXPECT_EQ(view.GetRow(10), fifth);
    view.SetScrollDistance(550);
    RunFrames();
    // On the way back the outermost row goes first, and new rows are added outwards from those
    // that stay.
    EXPECT_THAT(std::exchange(changes, {}), ElementsAre("-11", "-10", "+6", "+5"));
    view.SetScrollDistance(3050);
    RunFrames();
    // The two ranges share no row, so all five old rows are hidden before new ones appear.
    EXPECT_THAT(changes, ElementsAre("-5", "-6", "-7", "-8", "-9", "+30", "+31", "+32", "+33", "+34"));
}

TEST_F(TableViewTest, RowsFillTheViewFromTheirTruePlacesInEveryFrameOfAFlickEvenWhenZoomed) {
    table.group->spacing = 10;
    table.group->padding = {.top = 30, .bottom = 20};
    table.Show(200);
    view.Object().SetLocalScale(Vec2{2});
    for (const float direction : {1.0f, 1.0f, -1.0f}) {
        Drag(OnScreen({0, -300 * direction}), OnScreen({0, 300 * direction}), 6);
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            const RowRange rows = view.VisibleRowRange();
            ASSERT_LE(rows.count, 6);
            // The view's edges lie at 400 and -400 at scale 2. The tolerance is one spacing, 10
            // times 2, since the edge may fall between two rows.
            ASSERT_GE(view.GetRow(rows.first)->Object().WorldRect().max.y, 400 - 20);
            ASSERT_LE(view.GetRow(rows.Last())->Object().WorldRect().min.y, -400 + 20);
            for (int row = rows.first; row < rows.End(); ++row) {
                // 30 of padding, then slots of 100 + 10, however the row objects were recycled on
                // the way.
                ASSERT_NEAR(TopOf(row) / 2, 30 + 110 * row, 0.01);
            }
        }
    }
}

// Row 3 spans 300 to 400, so its start less the margin of 20 is 280 and its end is 400. Centring
// row 10 puts its middle, 1050, at half the view: 1050 - 200 = 850. The result must hold at once,
// before a frame has run.
TEST_F(TableViewTest, ScrollRequestsLandWhereTheySay) {
    table.Show(20);
    const std::pair<std::function<void()>, float> cases[]{
        {[&] { view.ScrollToRow(3, 20, true); }, 280},
        {[&] { view.SetScrollDistance(-5); }, 0},
        {[&] { view.ScrollToRow(3, 0, false); }, 400},
        {[&] { view.ScrollToRowCenter(10); }, 850},
        {[&] { view.SetScrollDistance(view.GetScrollYForCell(3, true)); }, 200},
        {[&] { EXPECT_EQ(view.ScrollTo<NumberedRecord>([](auto* r) { return r->number == 7; }, 30), 7); }, 670},
        {[&] { view.SetScrollDistance(5000); }, 1900},
    };
    for (const auto& [request, expected] : cases) {
        request();
        EXPECT_EQ(view.scrollDistance(), expected);
        EXPECT_NEAR(view.Content().AnchoredPosition().y, expected, 0.01);
    }
    RunSeconds(2);
    // A request past the end stops at 1900 first; within two seconds the list is back at the
    // furthest regular distance.
    EXPECT_EQ(view.scrollDistance(), view.scrollableDistance());
}

TEST_F(TableViewTest, AResizedRowMovesTheRowsBelowItAndUncoversNewOnes) {
    table.Show(20);
    view.ChangeRowSize(15, 300);
    // The new height of row 15 does not show in the content right after the call.
    EXPECT_EQ(view.Content().Size().y, 2000);
    view.ChangeRowSize(1, 600);
    RunFrames();
    // Both changes count by now: 2000 + 200 for row 15 + 500 for row 1.
    EXPECT_EQ(view.Content().Size().y, 2700);
    EXPECT_EQ(view.VisibleRowRange(), (RowRange{0, 2}));
    view.ChangeRowSize(1, 50);
    RunFrames();
    // 100 + 50 + 100 + 100, for a row that was out of view while row 1 was 600 high.
    EXPECT_EQ(TopOf(4), 350);
}

TEST_F(TableViewTest, AnEmptyReloadHidesTheRowsAndChangesNothingElse) {
    int reloads = 0;
    view.SubscribeReloadData([&] { ++reloads; });
    // Empties the very list that the table shows; the view learns of it through the reload
    // requested next.
    table.Show(10)->clear();
    view.m_requiresReload = true;
    RunFrames();
    view.SetScrollDistance(300);
    EXPECT_TRUE(view.isEmpty());
    EXPECT_EQ(view.VisibleRowRange(), RowRange{});
    EXPECT_EQ(view.Content().Size().y, 1000);
    EXPECT_EQ(view.scrollDistance(), 0);
    // The subscriber is told once over the filled and the empty reload together.
    EXPECT_EQ(reloads, 1);
}

TEST_F(TableViewTest, ARowWithoutAnIdentifierIsDestroyedWhenHidden) {
    table.row->ReuseIdentifier = view.defaultReusableRowId = "";
    table.Show(20);
    const Ref<TableRow> first = view.GetRow(0);
    view.SetScrollDistance(150);
    RunFrames();
    // At 150 the first row, from 0 to 100, is out of view. The expired Ref shows that its object
    // was not put aside for reuse.
    EXPECT_TRUE(first.IsExpired());
    EXPECT_NEAR(TopOf(1), 100, 0.01);
}

TEST_F(TableViewTest, MistakesInTheSceneAreNamed) {
    view.centerPositionMagnet = true;
    table.cell->RectTransform = nullptr;
    table.Show(1);
    RunFrames(3);
    // Three frames run, but each mistake is reported once.
    EXPECT_THAT(TakeErrors(), ElementsAre("[TableView] Set Recttrasform in TableCell",
                                          HasSubstr("not support magnet control for vertical table")));
    EXPECT_THAT([&] { view.CreateTableRow("odd"); },
                ThrowsMessage<std::logic_error>("[TableView] NotFound TableRow odd"));

    const SampleTable bare(Axis::Vertical);
    // Gives the scroll a content box without a layout group, which setting a source must refuse by
    // name.
    bare.scroll->content = AddBox(bare.view->Object(), {});
    EXPECT_THAT([&] { bare.view->SetDataSource({}); },
                ThrowsMessage<std::logic_error>("m_verticalLayoutGroup is null"));
}

TEST_F(TableViewTest, AWarmDragAllocatesNothing) {
    table.Show(40);
    Finger(TouchPhase::Began, OnScreen({0, 0}));
    // The finger goes from 0 to 600 and back in steps of 10, so each sweep starts and ends at the
    // same place. Just the frame is measured; pushing the touch may allocate.
    const auto sweep = [&] {
        size_t allocations = 0;
        for (int step = -60; step <= 60; ++step) {
            host.input->Push(Touch{0, TouchPhase::Moved, OnScreen({0, 600 - 10 * std::abs(step)})});
            const size_t before = AllocationCount();
            RunFrames();
            allocations += AllocationCount() - before;
        }
        return allocations;
    };
    // Two sweeps fill the pools and buffers first; from the third on, a frame has to manage with
    // what is there.
    sweep();
    sweep();
    EXPECT_EQ(sweep(), 0U);
}

TEST_F(TableViewTest, TheMagnetCentresTheNearestRowOnceAfterEachDragAtAnyScale) {
    const SampleTable strip(Axis::Horizontal);
    strip.view->Object().SetLocalScale(Vec2{1.5f});
    strip.view->centerPositionMagnet = true;
    // Lets the first and last rows reach the middle too.
    strip.group->padding = {.left = 150, .right = 150};
    std::vector<int> settled;
    strip.view->OnMargnetControl = [&](int row) { settled.push_back(row); };
    strip.view->Object().SetActive(true);
    // Runs the magnet while there is no data, which must not report a row.
    RunFrames(5);
    strip.Show(10);
    RunSeconds(1);

    Drag(OnScreen({250, 0}), OnScreen({-130, 0}), 20);
    RunSeconds(2);
    // Row 0 settles after the first display and row 2 after the drag, each reported once although
    // many frames pass.
    EXPECT_THAT(settled, ElementsAre(0, 2));
    EXPECT_NEAR(strip.view->GetRow(2)->Object().WorldPosition().x, 0, 0.01);
}

} // namespace
} // namespace Kelmo
