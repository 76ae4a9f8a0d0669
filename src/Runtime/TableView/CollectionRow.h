#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"
#include "Runtime/TableView/TableRow.h"

namespace Kelmo {

/// A mosaic row: its cells stand in columns of different widths, as the data source arranges them for each row.
class CollectionRow : public TableRow {
public:
    /// The width of the table's content, as the last mosaic row measured it; -1 before. A unit is a third of it.
    static float WIDTH();

    /// Also makes the template one unit high, and has it measure again whenever the screen changes size.
    void InitializeCells() override;
    void SetData(int startCellIndex, const ITableViewDataSource& dataSource) override;
    void updateWidth();

    std::vector<Ref<VerticalLayoutGroup>> verticals;
    Ref<SceneObject> tableContentRectTransform;

private:
    void SizeColumns(const CollectionRowData& arrangement) const;
    void DealCells(const CollectionRowData& arrangement) const;
};

} // namespace Kelmo
