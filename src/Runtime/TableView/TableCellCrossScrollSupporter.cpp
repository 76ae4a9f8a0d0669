/*
 * Turns a press, its drag and its release into scrolling or a click. `Begin` halts both views and
 * forgets the last choice, the first `Move` picks a view that keeps the drag until the release,
 * and `End` tests for a click and closes the drag.
 */
#include "Runtime/TableView/TableCellCrossScrollSupporter.h"

namespace Kelmo {
namespace {

/// In screen units.
constexpr float CLICK_DISTANCE = 15;

} // namespace

void TableCellCrossScrollSupporter::Awake() {
    eventTrigger->onPointerDown.Add({this, &TableCellCrossScrollSupporter::Begin});
    eventTrigger->onDrag.Add({this, &TableCellCrossScrollSupporter::Move});
    eventTrigger->onPointerUp.Add({this, &TableCellCrossScrollSupporter::End});
}

void TableCellCrossScrollSupporter::Begin(const PointerEvent& event) {
    startDragPosition = event.position;
    horizontalScrollView->StopMovement();
    verticalScrollView->StopMovement();
    scrolling = nullptr;
}

void TableCellCrossScrollSupporter::Move(const PointerEvent& event) {
    if (scrolling) {
        scrolling->OnDrag(event);
        return;
    }
    const Vec2 travel = glm::abs(event.position - startDragPosition);
    // A travel of 4 across and 9 down picks the vertical view; a tie goes to the horizontal one.
    scrolling = travel.y > travel.x ? verticalScrollView : horizontalScrollView;
    scrolling->OnBeginDrag(event);
}

void TableCellCrossScrollSupporter::End(const PointerEvent& event) {
    // Only the press and release points count, not the path between them.
    if (glm::distance(event.position, startDragPosition) < CLICK_DISTANCE) {
        onClickedCellAction();
    }
    if (scrolling) {
        scrolling->OnEndDrag(event);
    }
}

} // namespace Kelmo
