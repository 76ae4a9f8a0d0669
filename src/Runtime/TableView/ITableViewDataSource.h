#pragma once

#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/TableView/CollectionRowData.h"

namespace Kelmo {

class TableRow;

using RecordPtr = std::shared_ptr<IRecordContainer>;

/// Tells a `TableView` what to show.
class ITableViewDataSource {
public:
    using RecordTest = std::function<bool(const RecordPtr&)>;

    virtual ~ITableViewDataSource() = default;

    /// Begins every reload: the time to rebuild whatever the answers depend on.
    virtual void ReloadData() {}

    /// The number of data items in the whole list.
    virtual int GetNumberOfCellsForTableView() const = 0;
    virtual int GetRowCount() const = 0;
    /// The row's size along the list's axis, without spacing.
    virtual float GetHeightForRowInTableView(int row) const = 0;
    /// A row from `TableView::CreateTableRow`, with its `RowIndex` set.
    virtual TableRow& GetCellForRowInTableView(int row) = 0;

    /// The data index of the row's first cell; -1 for a row without data.
    virtual int GetStartDataIndex(int rowIndex) const = 0;
    /// How many of the row's cells carry data.
    virtual int GetCellCountInRow(int rowIndex) const = 0;
    /// Null hides the cell.
    virtual RecordPtr GetCellData(int index, int rowIndex, int cellOrder) const = 0;

    /// The row of the first item that passes the test; negative for none. Only `TableView::ScrollTo` asks.
    virtual int GetRowIndex(const RecordTest& /*find*/) const {
        throw std::logic_error("GetRowIndex is not implemented");
    }
    /// Only mosaic rows ask.
    virtual CollectionRowData GetArrangeInfoInRow(int /*rowIndex*/) const {
        throw std::logic_error("GetArrangeInfoInRow is not implemented");
    }
    /// The reuse identifier of the head row; empty when there is none.
    virtual std::string HeadRowName() const { return {}; }
};

} // namespace Kelmo
