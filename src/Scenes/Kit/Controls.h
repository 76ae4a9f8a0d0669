#pragma once

#include "Engine/UI/InputField.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Slider.h"
#include "Runtime/TableView/EventControlledScrollRect.h"
#include "Runtime/TableView/TableView.h"
#include "Scenes/Kit/Graphics.h"

namespace Kelmo {

NodeOf<Slider> SliderBar(Node parent, float width);
/// A slider that only shows its value.
NodeOf<Slider> ProgressBar(Node parent, Vec2 size);
/// A thin bar in an area wide enough to tap. Give it its length by its size or its anchors.
NodeOf<Scrollbar> ScrollBar(Node parent, Axis axis, Color color = Theme::INK);
/// The placeholder's text is `placeholder->RequireComponent<Text>()`.
NodeOf<InputField> TextField(Node parent, float width);

struct TableParts {
    NodeOf<TableView> table;
    NodeOf<EventControlledScrollRect> scroll;
    NodeOf<LayoutGroup> content;
};

/// A recycling list that covers its parent and stretches its rows across the axis. It does not clip them; add a
/// `RectMask` where nothing else covers its ends.
TableParts Table(Node parent, Axis axis);

/// Adds a row template to a table; the first is the default one. It keeps the cells that it is given.
NodeOf<TableRow> RowTemplate(NodeOf<TableView> table, Vec2 size, std::string identifier = TableRow::DEFAULT_IDENTIFIER);
NodeOf<TableCell> Cell(Node row, Vec2 size);

} // namespace Kelmo
