/*
 * Builds a small scrolling table for tests along either axis. The constructor wires mask, content,
 * layout group, scroll rect and view on an inactive object; Show then activates it and loads
 * numbered records. Extra templates can be added in between.
 */
#include "Support/SampleTable.h"

#include "Engine/UI/RectMask.h"
#include "Support/UIParts.h"

namespace Kelmo {

std::shared_ptr<NumberedList> MakeNumberedList(int count) {
    auto list = std::make_shared<NumberedList>();
    // Numbers start at 0, so a record's number is also its index.
    for (int number = 0; number < count; ++number) {
        list->push_back(std::make_shared<NumberedRecord>(number));
    }
    return list;
}

SampleTable::SampleTable(Axis axis) {
    SceneObject& object = AddPanel(SceneObject::Create("Screen"), Vec2{VIEW_SIZE});
    object.SetActive(false);
    object.AddComponent<RectMask>();

    const bool isVertical = axis == Axis::Vertical;
    // Anchors and pivot share the middle of the starting edge, top or left, so that edge stays put
    // when the content changes size.
    const Vec2 start = isVertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    SceneObject& content = AddBox(object, Vec2{VIEW_SIZE});
    content.SetAnchors(start, start);
    content.SetPivot(start);
    if (isVertical) {
        group = content.AddComponent<VerticalLayoutGroup>();
    } else {
        group = content.AddComponent<HorizontalLayoutGroup>();
    }

    scroll = object.AddComponent<EventControlledScrollRect>();
    scroll->content = content;
    scroll->vertical = isVertical;
    scroll->horizontal = !isVertical;
    view = object.AddComponent<TableView>();
    // Has to follow the group and the view: AddRowObject reads the axis of the one and parents the
    // row to the other.
    row = AddTemplate(TableRow::DEFAULT_IDENTIFIER, ROW_SIZE);
    cell = AddCell(row->Object());
}

SceneObject& SampleTable::AddRowObject(float size) const {
    return AddBox(view->Object(), WithAlong(Vec2{VIEW_SIZE}, group->GetAxis(), size));
}

TableCell& SampleTable::AddCell(SceneObject& parent) {
    SceneObject& object = AddPanel(parent, Vec2{ROW_SIZE});
    return object.AddComponent<TableCell>([&](TableCell& made) { made.RectTransform = object; });
}

std::shared_ptr<NumberedList> SampleTable::Show(int count, std::string head, std::string foot) const {
    auto list = MakeNumberedList(count);
    view->Object().SetActive(true);
    view->SetDBSource(list, std::move(head), std::move(foot));
    view->ReloadData();
    return list;
}

} // namespace Kelmo
