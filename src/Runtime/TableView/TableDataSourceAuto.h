#pragma once

#include "Runtime/TableView/ITableViewDataSource.h"

namespace Kelmo {

class TableView;

using ArrangeBuilder = std::function<std::vector<CollectionRowData>()>;

/// All of `TableDataSourceAuto` that does not depend on the type of the list.
class TableDataSourceAutoBase : public ITableViewDataSource {
public:
    /// By reuse identifier; empty for none.
    void SetHeadRow(std::string rowName) { headRowName = std::move(rowName); }
    void SetFootRow(std::string rowName) { footRowName = std::move(rowName); }
    bool HasHeadRow() const { return !headRowName.empty(); }
    bool HasFootRow() const { return !footRowName.empty(); }

    void UpdateArrangeInfo();
    /// The height of the row's tallest column, and at least 1.
    int GetHeightUnit(int rowIndex) const;
    /// The row that holds a data index; the row count when none does.
    int GetRowIndex(int cellIndex) const;

    void ReloadData() override { UpdateArrangeInfo(); }
    int GetNumberOfCellsForTableView() const override { return ItemCount() + ExtraRowCount(); }
    int GetRowCount() const override;
    float GetHeightForRowInTableView(int row) const override;
    TableRow& GetCellForRowInTableView(int row) override;
    int GetStartDataIndex(int rowIndex) const override;
    int GetCellCountInRow(int rowIndex) const override;
    RecordPtr GetCellData(int index, int rowIndex, int cellOrder) const override;
    /// Row 0 when no item passes.
    int GetRowIndex(const RecordTest& find) const override;
    CollectionRowData GetArrangeInfoInRow(int rowIndex) const override;
    std::string HeadRowName() const override { return headRowName; }

    /// Makes one arrangement for each data row of a mosaic list, at every reload.
    ArrangeBuilder ArrangeInfoBuilder;

protected:
    explicit TableDataSourceAutoBase(TableView& tableView);

    TableView& View() const;

private:
    virtual int ItemCount() const = 0;
    virtual RecordPtr ItemAt(int index) const = 0;

    int ExtraRowCount() const { return (HasHeadRow() ? 1 : 0) + (HasFootRow() ? 1 : 0); }
    /// The identifier of the head or the foot when the row is one of them; null for a data row.
    const std::string* ExtraRowName(int row) const;
    int DataRow(int row) const { return HasHeadRow() ? row - 1 : row; }
    const CollectionRowData& Arrangement(int row) const;

    Ref<TableView> tableView;
    std::optional<std::vector<CollectionRowData>> arrangeInfo;
    std::string headRowName;
    std::string footRowName;
};

/// Gives a row's size along the axis; it is asked about the head and the foot too.
template <class List>
using RowHeightFunc = std::function<float(TableView& table, const List& list, int rowIndex)>;

/// The ready-made data source: the records of a list fill the rows in order, between an optional head and foot row.
/// `List` is any range of shared pointers to records. It is read live, so a change shows at the next reload.
template <std::ranges::random_access_range List>
class TableDataSourceAuto final : public TableDataSourceAutoBase {
public:
    /// Without a function, rows are as large as their templates.
    TableDataSourceAuto(TableView& tableView, std::shared_ptr<List> table, RowHeightFunc<List> getRowHeightFunc = {})
        : TableDataSourceAutoBase(tableView), table(std::move(table)), getRowHeightFunc(std::move(getRowHeightFunc)) {}

    float GetHeightForRowInTableView(int row) const override {
        return getRowHeightFunc ? getRowHeightFunc(View(), *table, row)
                                : TableDataSourceAutoBase::GetHeightForRowInTableView(row);
    }

private:
    int ItemCount() const override { return static_cast<int>(std::ranges::distance(*table)); }
    RecordPtr ItemAt(int index) const override { return std::ranges::begin(*table)[index]; }

    std::shared_ptr<List> table;
    RowHeightFunc<List> getRowHeightFunc;
};

} // namespace Kelmo
