/*
 * Works out a table's rows from a flat list of items. Without an arrangement each data row takes
 * the view's default number of cells; with one, each data row has its own cell count and column
 * layout. Optional head and foot rows carry no items, so most answers first ask `ExtraRowName`
 * whether the row is one of them. `UpdateArrangeInfo` renews the arrangement, and the row count,
 * heights and start indexes all follow from it.
 */
#include "Runtime/TableView/TableDataSourceAuto.h"

#include "Runtime/TableView/TableView.h"

namespace Kelmo {

TableDataSourceAutoBase::TableDataSourceAutoBase(TableView& tableView) : tableView(tableView) {}

TableView& TableDataSourceAutoBase::View() const {
    return *tableView;
}

void TableDataSourceAutoBase::UpdateArrangeInfo() {
    if (ArrangeInfoBuilder) {
        arrangeInfo = ArrangeInfoBuilder();
    }
}

int TableDataSourceAutoBase::GetHeightUnit(int rowIndex) const {
    if (!arrangeInfo) {
        return 1;
    }
    const CollectionRowData& arrangement = Arrangement(rowIndex);
    // The row is as tall as its tallest column in use, and at least one unit. Columns with cell
    // heights 1 and 1, and 3, give 3.
    int tallest = 1;
    for (const auto& column : arrangement.Data | std::views::take(std::max(arrangement.VerticalCount, 0))) {
        int height = 0;
        for (const Vec2Int& cell : column) {
            height += cell.y;
        }
        tallest = std::max(tallest, height);
    }
    return tallest;
}

int TableDataSourceAutoBase::GetRowIndex(int cellIndex) const {
    const int rowCount = GetRowCount();
    // Adds up cells until the index is covered. With a head row and three cells per row the sums
    // are 0, 3 and 6, so cell 3 is in row 2. An index beyond all cells gives the row count, one
    // past the last row.
    for (int row = 0, cells = 0; row < rowCount; ++row) {
        cells += GetCellCountInRow(row);
        if (cellIndex < cells) {
            return row;
        }
    }
    return rowCount;
}

int TableDataSourceAutoBase::GetRowIndex(const RecordTest& find) const {
    for (int index = 0; index < ItemCount(); ++index) {
        if (find(ItemAt(index))) {
            return GetRowIndex(index);
        }
    }
    return 0;
}

int TableDataSourceAutoBase::GetRowCount() const {
    if (arrangeInfo) {
        return static_cast<int>(arrangeInfo->size()) + ExtraRowCount();
    }
    const int perRow = tableView->CellCountInRowDefault();
    // Rounds up: 7 items at three per row need 3 rows. A default of zero cells gives no data rows
    // instead of a division by zero.
    return (perRow > 0 ? (ItemCount() + perRow - 1) / perRow : 0) + ExtraRowCount();
}

float TableDataSourceAutoBase::GetHeightForRowInTableView(int row) const {
    if (const std::string* name = ExtraRowName(row)) {
        return tableView->GetRowHeight(*name);
    }
    return tableView->GetDefaultRowHeight() * static_cast<float>(GetHeightUnit(row));
}

TableRow& TableDataSourceAutoBase::GetCellForRowInTableView(int row) {
    const std::string* name = ExtraRowName(row);
    TableRow& made = tableView->CreateTableRow(name ? *name : tableView->defaultReusableRowId);
    made.RowIndex = row;
    return made;
}

int TableDataSourceAutoBase::GetStartDataIndex(int rowIndex) const {
    if (ExtraRowName(rowIndex)) {
        return -1;
    }
    if (!arrangeInfo) {
        return DataRow(rowIndex) * tableView->CellCountInRowDefault();
    }
    int start = 0;
    // Rows may differ in their cell counts, so the earlier ones are added up: after rows of 4 and
    // 2 cells, the third starts at 6.
    for (const CollectionRowData& earlier : *arrangeInfo | std::views::take(DataRow(rowIndex))) {
        start += earlier.CellCount;
    }
    return start;
}

int TableDataSourceAutoBase::GetCellCountInRow(int rowIndex) const {
    if (ExtraRowName(rowIndex)) {
        return 0;
    }
    return arrangeInfo ? Arrangement(rowIndex).CellCount : tableView->CellCountInRowDefault();
}

RecordPtr TableDataSourceAutoBase::GetCellData(int index, int rowIndex, int /*cellOrder*/) const {
    // The last row may have more cells than items left. With 7 items at three per row it covers 6
    // to 8, and 7 and 8 give null.
    return !ExtraRowName(rowIndex) && index >= 0 && index < ItemCount() ? ItemAt(index) : nullptr;
}

CollectionRowData TableDataSourceAutoBase::GetArrangeInfoInRow(int rowIndex) const {
    return arrangeInfo ? Arrangement(rowIndex) : CollectionRowData(tableView->CellCountInRowDefault());
}

const std::string* TableDataSourceAutoBase::ExtraRowName(int row) const {
    if (HasHeadRow() && row == 0) {
        return &headRowName;
    }
    // `GetRowCount` must not call this method in turn, or the two would recurse without end.
    return HasFootRow() && row == GetRowCount() - 1 ? &footRowName : nullptr;
}

const CollectionRowData& TableDataSourceAutoBase::Arrangement(int row) const {
    // Throws when there is no arrangement, and for a row beyond the arranged ones.
    return arrangeInfo.value().at(static_cast<size_t>(DataRow(row)));
}

} // namespace Kelmo
