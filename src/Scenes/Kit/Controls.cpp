/*
 * Assembles the controls that have moving parts: sliders, scroll bars, a text field and tables.
 * The components bring the behaviour; the code here builds the nodes they work on and assigns them
 * to their fields. Thin strips are set in larger clear areas, so that they are easy to hit. A
 * table is built from the outside in: `Table` first, then `RowTemplate` on its view, then `Cell`
 * on a row.
 */
#include "Scenes/Kit/Controls.h"

#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/RectMask.h"

namespace Kelmo {
namespace {

constexpr float TRACK_THICKNESS = 16;
constexpr float KNOB_SIZE = 56;
constexpr float FIELD_HEIGHT = 80;

/// A round-ended bar that fills its parent along the axis.
NodeOf<Image> Strip(Node parent, Axis axis, Color color, float thickness = TRACK_THICKNESS) {
    // Starts as a square, so that `Pill` scales the round ends to the thickness whichever way the
    // strip will run.
    const auto strip = Pill(parent, color, Vec2{thickness});
    strip.Anchors(WithAlong(Corner::CENTER, axis, 0), WithAlong(Corner::CENTER, axis, 1));
    // The anchors already give the length, so the size along the axis is 0 on top of the parent's.
    // A horizontal strip gets (0, 16).
    strip.Object().SetSizeDelta(WithAlong(Vec2{thickness}, axis, 0));
    return strip;
}

Node TapSizedArea(Node parent, std::string name) {
    // `Solid` makes the clear fill catch hits; without it only solid children would.
    return Fill(parent, Colors::CLEAR).Solid().Named(std::move(name)).Size(Vec2{Theme::MIN_TAP_SIZE});
}

} // namespace

NodeOf<Slider> SliderBar(Node parent, float width) {
    const NodeOf<Slider> slider = TapSizedArea(parent, "Slider").Width(width).Add<Slider>();
    // Inset by half a knob at both ends, so that a knob centred on either end stays within the
    // slider. A width of 400 leaves a track of 344.
    const Node track = Group(slider, "Track").Stretch(KNOB_SIZE / 2, 0, KNOB_SIZE / 2, 0);
    Strip(track, Axis::Horizontal, Theme::SAND);
    // Added after the sand strip, so that the filled part covers it.
    slider->fill = Strip(track, Axis::Horizontal, Theme::TEAL);
    const auto knob = Panel(track, Theme::CORAL, Shape::Circle).Size(KNOB_SIZE, KNOB_SIZE);
    // A margin of a third on every side leaves a paper dot a third of the knob wide.
    Panel(knob, Theme::PAPER, Shape::Circle).Stretch(KNOB_SIZE / 3);
    slider->handle = knob;
    slider->image = knob;
    return slider;
}

NodeOf<Slider> ProgressBar(Node parent, Vec2 size) {
    const NodeOf<Slider> bar = Pill(parent, Theme::SAND, size).Add<Slider>();
    // As thick as the bar itself, so that the fill covers its whole height and not just the usual
    // 16 units.
    bar->fill = Strip(bar, Axis::Horizontal, Theme::TEAL, size.y);
    bar->SetInteractable(false);
    return bar;
}

NodeOf<Scrollbar> ScrollBar(Node parent, Axis axis, Color color) {
    const NodeOf<Scrollbar> bar = TapSizedArea(parent, "Scrollbar").Add<Scrollbar>();
    bar->axis = axis;
    Strip(bar, axis, color.WithAlpha(0.15f));
    // The handle is an empty group and the strip inside follows its length through the anchors.
    // Its thickness and round ends stay the same however long the handle gets.
    const Node handle = Group(bar, "Handle").Stretch();
    Strip(handle, axis, color);
    bar->handle = handle;
    return bar;
}

NodeOf<InputField> TextField(Node parent, float width) {
    const auto frame =
        Panel(parent, Theme::SAND, Shape::RoundSmall).Solid().Named("InputField").Size(width, FIELD_HEIGHT);
    // Inset by 3, which leaves the sand panel behind it showing as an outline.
    Panel(frame, Colors::WHITE, Shape::RoundSmall).Stretch(3);
    const Node line = Group(frame, "Line").Stretch(20, 0, 20, 0);
    // Clips a text that is longer than the field, as the text below does not wrap.
    line.Add<RectMask>();

    const NodeOf<InputField> field = frame.Add<InputField>();
    field->placeholder = Label(line, Theme::BODY).Tint(Theme::MUTED).Stretch();
    const auto text = Label(line, Theme::BODY).Stretch();
    text->style.Edit().wraps = false;
    field->textView = text;
    // A child of the text, so that it shares the text's coordinates and is clipped by the same
    // mask.
    field->caret = Fill(text, Theme::CORAL).Size(3, 40);
    return field;
}

TableParts Table(Node parent, Axis axis) {
    const Node view = TapSizedArea(parent, "Table").Stretch();
    const Node content = Group(view, "Content");
    const bool isVertical = axis == Axis::Vertical;
    // The two groups are different types, so one branch is cast to the shared base to give the
    // expression a single type.
    LayoutGroup& group = isVertical ? static_cast<LayoutGroup&>(content.Add<VerticalLayoutGroup>())
                                    : content.Add<HorizontalLayoutGroup>();
    const Vec2 start = isVertical ? Corner::TOP : Corner::LEFT;
    // Stretched across the axis and fixed to the start along it. A vertical table gets anchors (0,
    // 1) and (1, 1) with the pivot at the top, so its content grows downwards.
    content.Anchors(WithAlong(start, Across(axis), 0), WithAlong(start, Across(axis), 1)).Pivot(start);
    group.alignment = start;
    group.stretchesChildren = true;

    auto& scroll = view.Add<EventControlledScrollRect>();
    scroll.content = content;
    scroll.vertical = isVertical;
    scroll.horizontal = !isVertical;
    return {view.Add<TableView>(), scroll, group};
}

NodeOf<TableRow> RowTemplate(NodeOf<TableView> table, Vec2 size, std::string identifier) {
    // Takes a copy of the identifier as the name; the string is moved from only on the next line,
    // so the two must keep this order. The row is hidden because it is a pattern, not an entry.
    const auto row = Make<TableRow>(table, identifier).Size(size).Hidden();
    row->ReuseIdentifier = std::move(identifier);
    row->LayoutElement = row.Add<LayoutElement>();
    row->cellCount = 0;
    table->tableRows.emplace_back(*row);
    return row;
}

NodeOf<TableCell> Cell(Node row, Vec2 size) {
    const auto cell = Make<TableCell>(row, "Cell").Size(size);
    cell->RectTransform = cell;
    return cell;
}

} // namespace Kelmo
