/*
 * Checks the cells of a table: binding, clicks, rows of several cells, mosaic rows and crossed
 * scrolling. The fixture puts a Diarist on the template's cell, so the rows made from it write
 * each bind and unbind to one diary that the tests read and empty. Records are numbered, which
 * lets a test tell from a cell's model which record landed where.
 */
#include "Engine/UI/Button.h"
#include "Runtime/TableView/CollectionRow.h"
#include "Runtime/TableView/TableCellCrossScrollSupporter.h"
#include "Support/AppTest.h"
#include "Support/SampleTable.h"
#include "Support/UIParts.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

using testing::ElementsAre;

int NumberOf(const RecordPtr& record) {
    // An empty cell has no record and is written as -1.
    return record ? record->As<NumberedRecord>()->number : -1;
}

struct Diarist : Component, ITableCellWithBinder {
    void Bind(const RecordPtr& data, std::string_view msg) override {
        diary->push_back(fmt::format("bind {}{}", NumberOf(data), msg));
    }
    void Unbind(const RecordPtr& data, std::string_view /*msg*/) override {
        diary->push_back(fmt::format("unbind {}", NumberOf(data)));
    }

    std::vector<std::string>* diary = nullptr;
};

struct TableCellTest : AppTest {
    // Has to happen before a table is shown, because rows take their cells from this template.
    TableCellTest() { table.cell->Object().AddComponent<Diarist>().diary = &diary; }
    // Empties the diary as well, so each check sees just what was written since the last one.
    std::vector<std::string> Diary() { return std::exchange(diary, {}); }

    SampleTable table{Axis::Vertical};
    TableView& view = *table.view;
    std::vector<std::string> diary;
};

// The table is not activated here, yet reloading fills its row. Two records in a row of three
// leave the third cell without a bind and inactive.
TEST_F(TableCellTest, CellsAreBoundNotifiedAndUnboundInOrderEvenWhileTheTableIsHidden) {
    table.row->cellCount = 3;
    table.row->OnCreateFunction.Wire([this] { diary.emplace_back("filled"); });
    table.row->OnRemoveFunction.Wire([this] { diary.emplace_back("removed"); });
    const auto list = MakeNumberedList(2);
    view.SetDBSource(list);
    view.ReloadData();
    EXPECT_THAT(Diary(), ElementsAre("bind 0", "bind 1", "filled"));
    EXPECT_FALSE(view.GetRow(0)->Cells[2]->Object().IsActive());
    EXPECT_EQ(table.row->Cells[2], table.cell);

    // Puts record 0 in both places and keeps the replaced record alive, so that its subscriptions
    // can still be examined.
    const auto dropped = std::exchange((*list)[1], (*list)[0]);
    view.ReloadData();
    EXPECT_THAT(Diary(),
                ElementsAre("removed", "unbind 0", "unbind 1", "unbind -1", "bind 0", "bind 0", "bind 0", "filled"));
    dropped->NotifyChanged("?");
    (*list)[0]->NotifyChanged("!");
    // The replaced record reaches no cell any more, while the shared one reaches both cells that
    // show it.
    EXPECT_THAT(Diary(), ElementsAre("bind 0!", "bind 0!"));
    EXPECT_TRUE(dropped->OnChangedValueActions.IsEmpty());
}

TEST_F(TableCellTest, AHandlerWiredByTheSceneTakesTheBindersPlace) {
    table.cell->SetDataFunction.Wire([this] { diary.emplace_back("wired"); });
    table.Show(1);
    view.GetRow(0)->ReloadCells();
    // Once for the first display and once for ReloadCells, with no bind from the Diarist in
    // between.
    EXPECT_THAT(Diary(), ElementsAre("wired", "wired"));
}

TEST_F(TableCellTest, ATapRunsTheLatestActionWithTheRecordOfARecycledCellAndADragDoesNot) {
    table.cell->Object().AddComponent<Button>().onClick.Wire({table.cell, [](TableCell& c) { c.OnClicked("Open"); }});
    const auto list = table.Show(50);
    // No action is registered yet, so this tap must pass without effect.
    Tap(OnScreen({0, 0}));
    std::vector<int> opened;
    view.AddClickCellEvent("Open", [&] { opened.push_back(-1); });
    // Replaces the action of the same name, so -1 is not recorded. It empties the list and reloads
    // before it reads the record, which must therefore stay valid during the call.
    view.AddClickCellEvent("Open", [&](const RecordPtr& record) {
        list->clear();
        view.ReloadData();
        opened.push_back(NumberOf(record));
    });
    Drag(OnScreen({0, 20}), OnScreen({0, 60}));
    view.ScrollToRow(20);
    RunFrames();
    // Row 20 now fills the top 100 of the view, from y 200 down to 100, so y 50 falls into row 21.
    Tap(OnScreen({0, 50}));
    EXPECT_THAT(opened, ElementsAre(21));
}

TEST_F(TableCellTest, TheAutomaticSourcePutsTheRecordsBetweenAHeadAndAFoot) {
    table.row->cellCount = 3;
    table.AddTemplate("head", 30);
    table.AddTemplate("foot", 40);
    table.Show(10, "head", "foot");
    const ITableViewDataSource& source = *view.DataSource();
    std::vector<int> starts;
    for (int row = 0; row < source.GetRowCount(); ++row) {
        starts.push_back(source.GetStartDataIndex(row));
    }
    // Ten records in threes give four rows that start at 0, 3, 6 and 9; head and foot hold no
    // records and give -1.
    EXPECT_THAT(starts, ElementsAre(-1, 0, 3, 6, 9, -1));
    EXPECT_EQ(view.GetTableSize(), 12);
    // 30 for the head, four rows of 100 and 40 for the foot.
    EXPECT_EQ(view.Content().Size().y, 470);
    EXPECT_EQ(view.PrintVisibleRows(), "{0:0/1:3/2:3/3:3/4:3/}");
    EXPECT_EQ(NumberOf(view.GetRow(4)->Cells[0]->Model()), 9);
    // The last row holds record 9 alone, and its spare cells are hidden.
    EXPECT_FALSE(view.GetRow(4)->Cells[1]->Object().IsActive());
    EXPECT_EQ(source.GetRowIndex([](const RecordPtr& record) { return NumberOf(record) == 4; }), 2);
    // No match gives 0, which is also the index of the head row, so the result alone does not tell
    // the two apart.
    EXPECT_EQ(source.GetRowIndex([](const RecordPtr&) { return false; }), 0);

    // The content is 470 high in a view of 400, so 70 is the end, where the foot comes into view.
    view.SetScrollDistance(70);
    RunFrames();
    EXPECT_EQ(view.GetRow(5)->ReuseIdentifier, "foot");
    EXPECT_EQ(view.GetHeadRow()->RowIndex, 0);
}

TEST_F(TableCellTest, AMosaicRowDealsItsCellsIntoColumns) {
    table.scroll->content->SetWidth(300);
    auto& mosaic = table.AddTemplate<CollectionRow>("mosaic", 0);
    view.tableRowDefault = mosaic;
    view.defaultReusableRowId = "mosaic";
    // One more than the arrangement uses, so a spare cell remains that must be inactive.
    mosaic.cellCount = 4;
    mosaic.tableContentRectTransform = table.scroll->content;
    for (int column = 0; column < 3; ++column) {
        mosaic.verticals.emplace_back(AddBox(mosaic.Object(), {}).AddComponent<VerticalLayoutGroup>());
    }
    SampleTable::AddCell(mosaic.verticals[0]->Object());
    CollectionRowData arrangement(2);
    // The first column holds two cells of one unit, the second a single cell of two units. Three
    // units share the width of 300, so the columns become 100 and 200 wide, and the third column
    // is hidden.
    arrangement.Data = {{{1, 1}, {1, 1}}, {{2, 2}}};
    arrangement.CellCount = 3;
    arrangement.VerticalCount = 2;
    view.SetDBSource(MakeNumberedList(6), [&] { return std::vector(2, arrangement); }, "", "");
    view.ReloadData();

    // Two rows, each two units of 100 high.
    EXPECT_EQ(view.Content().Size().y, 400);
    const auto& row = view.GetRow(1)->Object().RequireComponent<CollectionRow>();
    std::vector<std::string> columns;
    for (const auto& column : row.verticals) {
        columns.push_back(column->Object().IsActive() ? fmt::format("{} wide:", column->Object().Size().x) : "hidden");
        for (const TableCell* cell : column->Object().GetComponentsInChildren<TableCell>()) {
            columns.back() += cell->Object().IsActive() ? fmt::format(" {}", NumberOf(cell->Model())) : "";
        }
    }
    EXPECT_THAT(columns, ElementsAre("100 wide: 3 4", "200 wide: 5", "hidden"));
}

TEST_F(TableCellTest, TheFirstMovementDecidesWhichOfTwoCrossedListsScrolls) {
    table.Show(20);
    const SampleTable strip(Axis::Horizontal);
    int clicks = 0;
    SceneObject& cell = strip.cell->Object();
    cell.AddComponent<TableCellCrossScrollSupporter>([&](TableCellCrossScrollSupporter& supporter) {
        supporter.eventTrigger = cell.AddComponent<EventTrigger>();
        supporter.horizontalScrollView = strip.scroll;
        supporter.verticalScrollView = table.scroll;
        supporter.onClickedCellAction.Wire([&] { ++clicks; });
    });
    strip.Show(20);
    const Vec2 start = OnScreen({50, 0});
    // Makes a first movement that picks the list and then a long diagonal one. Resting for a
    // second before the lift keeps a fling from changing the result.
    const auto swipe = [&](Vec2 first) {
        Finger(TouchPhase::Began, start);
        Finger(TouchPhase::Moved, start + first);
        Finger(TouchPhase::Moved, start + first + Vec2{-100, 100});
        RunSeconds(1);
        Finger(TouchPhase::Ended, start + first + Vec2{-100, 100});
        return glm::round(Vec2{strip.view->scrollDistance(), view.scrollDistance()});
    };
    // Mostly vertical, so the table alone moves, and by 100 rather than 120: the deciding movement
    // is not scrolled.
    EXPECT_EQ(swipe({-5, 20}), Vec2(0, 100));
    // A tie goes to the horizontal strip; the table keeps its 100 from before.
    EXPECT_EQ(swipe({-15, 15}), Vec2(100, 100));
    EXPECT_EQ(clicks, 0);
    // A movement as short as 12 still counts as a click.
    Drag(start, start + Vec2{12, 0});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Kelmo
