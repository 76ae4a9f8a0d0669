/*
 * Lays out a row's cells as a mosaic, on a content width that all mosaic rows share.
 * `InitializeCells` prepares the cells under the first column and sees that the width has been
 * measured. For each row, `SetData` sizes the columns, fills the cells and then deals them out;
 * dealing comes last because it passes over cells without a record.
 */
#include "Runtime/TableView/CollectionRow.h"

#include "Engine/Core/Registry.h"
#include "Runtime/Camera/CameraScaler.h"

namespace Kelmo {
namespace {

constexpr float UNITS_ACROSS = 3;

struct MosaicWidth {
    float value = -1;
};

} // namespace

float CollectionRow::WIDTH() {
    return Global<MosaicWidth>().value;
}

void CollectionRow::InitializeCells() {
    // The subscription lapses with this component.
    if (const auto scaler = CameraScaler::Instance()) {
        scaler->SubscribeChangedScreenSize({this, &CollectionRow::updateWidth}, true);
    }
    PrepareCells(verticals.at(0)->Object(), true);
    // Below zero nothing has been measured yet, and the height set next would be negative.
    if (WIDTH() < 0) {
        updateWidth();
    }
    Object().SetHeight(WIDTH() / UNITS_ACROSS);
}

void CollectionRow::SetData(int startCellIndex, const ITableViewDataSource& dataSource) {
    const CollectionRowData arrangement = dataSource.GetArrangeInfoInRow(RowIndex);
    SizeColumns(arrangement);
    FillCells(startCellIndex, dataSource);
    DealCells(arrangement);
    OnCreateFunction(*this);
}

void CollectionRow::updateWidth() {
    const SceneObject& content = *tableContentRectTransform;
    Global<MosaicWidth>().value = Layout::RelativeBounds(content, content).Size().x;
}

void CollectionRow::SizeColumns(const CollectionRowData& arrangement) const {
    for (size_t index = 0; index < verticals.size(); ++index) {
        SceneObject& column = verticals[index]->Object();
        column.SetActive(std::cmp_less(index, arrangement.VerticalCount));
        if (column.IsActive()) {
            // The top cell alone sets the column's width: with a content width of 900 and a top
            // cell 2 units wide it is 600. A column in use must have at least one cell, or `at`
            // throws.
            column.SetWidth(WIDTH() / UNITS_ACROSS * static_cast<float>(arrangement.Data.at(index).at(0).x));
        }
    }
}

void CollectionRow::DealCells(const CollectionRowData& arrangement) const {
    size_t column = 0;
    size_t taken = 0;
    for (const auto& cell : Cells) {
        if (!cell->Model()) {
            continue;
        }
        // A loop, so that columns without cells are passed over. With columns of one and two
        // cells, the first cell goes to column 0 and the next two to column 1; a fourth cell with
        // a record would make `at` throw.
        while (taken == arrangement.Data.at(column).size()) {
            ++column;
            taken = 0;
        }
        cell->Object().SetParent(verticals.at(column)->Object(), Keep::Local);
        ++taken;
    }
}

} // namespace Kelmo
