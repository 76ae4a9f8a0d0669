#pragma once

#include "Engine/UI/Pointer/EventTrigger.h"
#include "Runtime/TableView/EventControlledScrollRect.h"

namespace Kelmo {

/// For a cell inside two crossed scroll views: the first movement of a drag decides which of them it scrolls, and a
/// short press is a click.
class TableCellCrossScrollSupporter : public Component {
public:
    Ref<EventTrigger> eventTrigger;
    Ref<EventControlledScrollRect> horizontalScrollView;
    Ref<EventControlledScrollRect> verticalScrollView;
    Callbacks<> onClickedCellAction;

protected:
    void Awake() override;

private:
    void Begin(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void End(const PointerEvent& event);

    Vec2 startDragPosition{};
    /// Empty until one of the two has taken the drag over.
    Ref<EventControlledScrollRect> scrolling;
};

} // namespace Kelmo
