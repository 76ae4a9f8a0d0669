#pragma once

#include "Runtime/TableView/TableView.h"

namespace Kelmo {

struct NumberedRecord : RecordContainer {
    explicit NumberedRecord(int number) : number(number) {}

    int number;
};

using NumberedList = std::vector<std::shared_ptr<NumberedRecord>>;

std::shared_ptr<NumberedList> MakeNumberedList(int count);

/// A table in the middle of the screen, 400 units square, that has yet to be given its data source.
/// Its default template is 100 units along the axis and has one cell.
struct SampleTable {
    static constexpr float VIEW_SIZE = 400;
    static constexpr float ROW_SIZE = 100;

    explicit SampleTable(Axis axis);

    /// Adds a template without cells.
    template <class Row = TableRow>
    Row& AddTemplate(std::string identifier, float size) {
        auto& row = AddRowObject(size).AddComponent<Row>();
        row.LayoutElement = row.Object().template AddComponent<LayoutElement>();
        row.ReuseIdentifier = std::move(identifier);
        view->tableRows.emplace_back(row);
        return row;
    }
    static TableCell& AddCell(SceneObject& parent);

    /// Wakes the table and loads it with so many records.
    std::shared_ptr<NumberedList> Show(int count, std::string head = {}, std::string foot = {}) const;

    Ref<TableView> view;
    Ref<EventControlledScrollRect> scroll;
    Ref<LayoutGroup> group;
    Ref<TableRow> row;
    Ref<TableCell> cell;

private:
    SceneObject& AddRowObject(float size) const;
};

} // namespace Kelmo
