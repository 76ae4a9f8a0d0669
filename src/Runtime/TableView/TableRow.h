#pragma once

#include "Engine/UI/Layout/LayoutElement.h"
#include "Runtime/TableView/TableCell.h"

namespace Kelmo {

/// A row of a `TableView`, or the template that such rows are copied from.
class TableRow : public Component {
public:
    static constexpr const char* DEFAULT_IDENTIFIER = "tableRow";

    /// Prepares a template: copies its first cell until it has `cellCount`, and lists them in `Cells`.
    virtual void InitializeCells();
    /// Shows and binds the cells that the data source has records for, and hides the others.
    virtual void SetData(int startCellIndex, const ITableViewDataSource& dataSource);
    /// Raises the remove event and empties every cell.
    void OnRemove();
    void BindOnClickedEvent(const std::shared_ptr<const CellClickActions>& onClickedEvent);
    /// Sets every cell again with the record that it shows.
    void ReloadCells();

    /// 0 on a template leaves it with the cells that it has, or that `Cells` lists.
    int cellCount = 1;
    /// Raised when the row has been filled.
    Callbacks<TableRow&> OnCreateFunction;
    /// Raised when the row is hidden, before its cells are emptied.
    Callbacks<TableRow&> OnRemoveFunction;
    /// The table sets its preferred size.
    Ref<Kelmo::LayoutElement> LayoutElement;
    std::vector<Ref<TableCell>> Cells;
    /// A row without one is destroyed when it is hidden.
    std::string ReuseIdentifier = DEFAULT_IDENTIFIER;
    /// Set by the data source.
    int RowIndex = -1;

protected:
    /// Copies go under `parent`. With `isDeep`, cells below the row's children count as its own too.
    void PrepareCells(SceneObject& parent, bool isDeep);
    void FillCells(int startCellIndex, const ITableViewDataSource& dataSource);
};

} // namespace Kelmo
