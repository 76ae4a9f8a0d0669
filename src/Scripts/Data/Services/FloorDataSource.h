#pragma once

#include "Runtime/TableView/ITableViewDataSource.h"
#include "Scripts/Data/Design/FloorValue.h"

namespace Kelmo {

class TableView;

/// The museum as a list: a head row, one row for each floor given, and a bottom row.
class FloorDataSource : public ITableViewDataSource {
public:
    // The reuse identifiers of the three row templates.
    static constexpr const char* HEAD_ROW = "MusiumRow";
    static constexpr const char* FLOOR_ROW = "FloorRow";
    static constexpr const char* BOTTOM_ROW = "BottomRow";

    FloorDataSource(TableView& tableView, std::vector<std::shared_ptr<FloorValue>> floors);

    /// Null for the head and the bottom row.
    std::shared_ptr<FloorValue> GetFloor(int row) const;
    /// These two give a row, or -1.
    int GetIndex(const std::shared_ptr<FloorValue>& floor) const;
    int GetIndex(const std::function<bool(const FloorValue&)>& condition) const;

    int GetNumberOfCellsForTableView() const override;
    int GetRowCount() const override { return static_cast<int>(floors.size()) + 2; }
    float GetHeightForRowInTableView(int row) const override;
    TableRow& GetCellForRowInTableView(int row) override;
    int GetStartDataIndex(int row) const override;
    int GetCellCountInRow(int row) const override;
    RecordPtr GetCellData(int index, int row, int cellOrder) const override;

private:
    Ref<TableView> tableView;
    std::vector<std::shared_ptr<FloorValue>> floors;
};

} // namespace Kelmo
