/*
 * Fits rows out with cells and passes records through them. A template's cells are prepared first,
 * so that its copies start out complete; each fill pairs the cells with consecutive data indices,
 * and removal empties them again. RowIndex has to be set before a fill, since the data source is
 * asked by it.
 */
#include "Runtime/TableView/TableRow.h"

namespace Kelmo {

void TableRow::InitializeCells() {
    PrepareCells(Object(), false);
}

void TableRow::SetData(int startCellIndex, const ITableViewDataSource& dataSource) {
    FillCells(startCellIndex, dataSource);
    OnCreateFunction(*this);
}

void TableRow::OnRemove() {
    OnRemoveFunction(*this);
    for (const auto& cell : Cells) {
        cell->OnRemove();
    }
}

void TableRow::BindOnClickedEvent(const std::shared_ptr<const CellClickActions>& onClickedEvent) {
    for (const auto& cell : Cells) {
        cell->OnClickedActions = onClickedEvent;
    }
}

void TableRow::ReloadCells() {
    for (const auto& cell : Cells) {
        cell->SetModel(cell->Model());
    }
}

void TableRow::PrepareCells(SceneObject& parent, bool isDeep) {
    // With `cellCount` 4 and one cell present, three copies are made; surplus cells stay. The list
    // is rebuilt afterwards to take in the copies.
    if (cellCount > 0) {
        const auto present = Object().GetComponentsInChildren<TableCell>();
        for (auto count = std::ssize(present); !present.empty() && count < cellCount; ++count) {
            const SceneObject& original = present.front()->Object();
            original.Copy(&parent).SetSiblingIndex(original.SiblingIndex());
        }
        Cells.clear();
    }
    if (Cells.empty()) {
        for (TableCell* cell : Object().GetComponentsInChildren<TableCell>()) {
            if (isDeep || cell->Object().Parent() == &Object()) {
                Cells.emplace_back(cell);
            }
        }
    }
    cellCount = static_cast<int>(Cells.size());
}

void TableRow::FillCells(int startCellIndex, const ITableViewDataSource& dataSource) {
    const int filled = dataSource.GetCellCountInRow(RowIndex);
    for (int order = 0; const auto& cell : Cells) {
        cell->CellIndex = startCellIndex + order;
        RecordPtr record = order < filled ? dataSource.GetCellData(cell->CellIndex, RowIndex, order) : nullptr;
        // Tested before the move below empties the pointer. From start 6 with 2 of 3 cells filled,
        // the third gets index 8 and a null record, and is hidden.
        cell->Object().SetActive(record != nullptr);
        cell->SetModel(std::move(record));
        ++order;
    }
}

} // namespace Kelmo
