// The part of StageController that scrolls to floors and zooms onto pictures.

#include "Engine/UI/Layout/Layout.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorDataSource.h"
#include "Scripts/Data/Services/FloorService.h"
#include "Scripts/UI/Home/MenuBarController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/StepLog.h"

namespace Kelmo {
namespace {

/// A floor that is scrolled to comes to rest so far above the middle of the view.
constexpr float ABOVE_MIDDLE = 50;
// From 400 units on, a glide at 800 a second reaches this limit and simply moves faster.
constexpr float MAX_SCROLL_TIME = 0.5f;

} // namespace

// Hands out a reference into GameService, so a caller can also set the distance, for the whole
// game.
float& StageController::FOCUS_SCROLL_DISTANCE() {
    return GameService::Instance().focusScrollDistance;
}

// Tries in turn the floor of the picture being played, one that is open but not completed, and one
// still locked. If all are completed, it takes the last row but one: row 8 of 10.
int StageController::AutomaticRow() const {
    const auto& playing = GameService::Instance().PlayingStage;
    int row = -1;
    if (playing.Count() > 0) {
        row = source->GetIndex(FloorService::GetFloorIncludeMap(playing[0]->MapNo.AsInt()));
    }
    if (row < 0) {
        row = source->GetIndex([](const FloorValue& floor) {
            return floor.Entity().IsOpend.AsBool() && !floor.Entity().IsCompleted.AsBool();
        });
    }
    if (row < 0) {
        row = source->GetIndex([](const FloorValue& floor) { return !floor.Entity().IsOpend.AsBool(); });
    }
    return row >= 0 ? row : source->GetRowCount() - 2;
}

void StageController::scrollToFloorAuto(float speed) {
    const auto scroll = [this, speed] {
        PlayScrollToFloorTween(AutomaticRow(), speed);
        // Moving the list changes the bar's value and could reveal the bar; a scroll that the
        // player didn't make should not.
        scrollbar->hideScroll();
    };
    try {
        scroll();
    } catch (const std::exception&) {
        // The table may not have been laid out yet.
        ZefTween::DelayOneFrame().SubscribeComplete({this, scroll});
    }
}

Tween& StageController::PlayScrollToFloorTween(int rowIndex, float distancePerSecond) {
    // In a view of 1000 a row of 400 leaves 250 above it, so a row at 900 gives a target of 650.
    // For the first row the target would be -250, which becomes 0.
    const float roomAbove = (Object().Size().y - source->GetHeightForRowInTableView(rowIndex)) / 2 - ABOVE_MIDDLE;
    const float target = std::max(table->GetScrollYForRow(rowIndex, true) - roomAbove, 0.0f);
    if (distancePerSecond <= 0) {
        return PlayScrollTween(target, 0);
    }
    DimmedManager::Instance().Enable();
    // A way of 200 takes a quarter of a second.
    const float time = std::min(std::abs(target - table->scrollDistance()) / distancePerSecond, MAX_SCROLL_TIME);
    // If the list is there already, the time is 0 and the tween still completes a frame later, so
    // Disable follows every Enable.
    return PlayScrollTween(target, time).SubscribeComplete({this, [] { DimmedManager::Instance().Disable(); }});
}

Tween& StageController::PlayScrollTween(float target, float time) {
    // Two tweens must not drive the list at once. The earlier one ends before its distance is read
    // as the start of the new one.
    scrollTracker.Skip();
    // A finger that was already on the list, as a popup opened over it, would scroll the focus away.
    table->LetGoOfScroll();
    if (time == 0) {
        table->SetScrollDistance(target);
        return ZefTween::DelayOneFrame();
    }
    return ZefTween::Value(table->scrollDistance(), target, time)
        .SubscribeUpdate({this, [this](Vec4 distance) { table->SetScrollDistance(distance.x); }})
        .SetTracker(scrollTracker);
}

void StageController::SetScrollToMap(int mapNo) {
    setScrollToFloor(RowOf(FloorService::GetFloorIncludeMap(mapNo)), 0);
}

void StageController::setScrollToFloor(int rowIndex, float scrollOffset) {
    PlayScrollTween(table->GetScrollYForRow(rowIndex, true) + scrollOffset, 0);
}

float StageController::getFocusScale(Vec2Int listViewSize) {
    // The smaller the picture, the closer the zoom: 1 by 1 adds up to 2 and gets 1.8, 2 by 3 gets
    // 1.3, and 3 by 3 gets 1.
    switch (listViewSize.x + listViewSize.y) {
    case 1:
    case 2: return FOCUSING_SCALE_SMALL;
    case 3:
    case 4:
    case 5: return FOCUSING_SCALE_MIDDLE;
    default: return FOCUSING_SCALE_BIG;
    }
}

Tween& StageController::PlayFocusStageTween(int mapNo, float time) {
    StepLog step;
    const std::shared_ptr<MapValue> map = GameService::Instance().FindMap(mapNo);
    step.Begin(2);
    const std::shared_ptr<FloorValue> floor = Required(map).GetFloor();
    step.Begin(3);
    // Found first, since it may switch to the full list and so replace the rows.
    const int row = RowOf(floor);
    step.Begin(4);
    // Moving between pictures of one floor keeps it expanded. Another floor is shrunk at once, and
    // before floorInFocus changes, because ShrinkFocusedRow finds the old floor through it.
    if (floor != floorInFocus) {
        ShrinkFocusedRow(0);
    }
    floorInFocus = floor;
    FocusedRow = LayOutRow(row);
    step.Begin(6);
    const SceneObject& cell = FocusedRow->Cells.at(static_cast<size_t>(floor->GetMapIndex(mapNo)))->Object();
    step.Begin(8);
    FocusedCell = cell.RequireComponent<StageCellController>();
    FocusScale = getFocusScale(map->ListViewSize.AsVector());
    step.Begin(10);
    return playFocusTween(time, row, cell.LocalPosition().x, FOCUS_SCROLL_DISTANCE());
}

TableRow& StageController::LayOutRow(int rowIndex) {
    table->RefreshVisibleRows();
    if (TableRow* shown = table->GetRow(rowIndex)) {
        // Its pictures may have been played since it was filled.
        shown->ReloadCells();
    } else {
        // The row has no object while it is out of view, so the list jumps to it and the rows are
        // refreshed a second time.
        setScrollToFloor(rowIndex, 0);
        table->RefreshVisibleRows();
    }
    // Positions must be right in this same frame: PlayFocusStageTween reads the cell's x straight
    // after.
    Layout::Force(table->Content());
    return *Ref<TableRow>(table->GetRow(rowIndex));
}

Tween& StageController::playFocusTween(float time, int rowIndex, float focusPositionX, float scrollOffset) {
    CurrentScrollOffset = scrollOffset;
    // FocusedFloor reads FocusedRow, so that must be set before this method is called.
    FocusedFloor().PlayExpandHeightTween(time);
    PlayScrollTween(table->GetScrollYForRow(rowIndex, true) + scrollOffset, time);
    menuBar->Hide();
    // The list is scaled as it moves, so the offset is scaled too: a cell at x 200 with scale 1.8
    // needs -360 to reach the middle.
    return PlayZoomTween(-focusPositionX * FocusScale, FocusScale, time);
}

Tween& StageController::PlayResetFocusTween(float time) {
    menuBar->Show();
    // Both this and the scroll look up floorInFocus, so it is cleared only after them. Without a
    // focus no row is found, and only the zoom is reset.
    ShrinkFocusedRow(time);
    if (const int row = source->GetIndex(floorInFocus); row >= 0) {
        PlayScrollToFloorTween(row, time > 0 ? GLIDE_SPEED : AT_ONCE);
    }
    floorInFocus = nullptr;
    FocusedRow = nullptr;
    FocusedCell = nullptr;
    FocusScale = 1;
    CurrentScrollOffset = 0;
    // Callers get the zoom's tween; the scroll and the shrinking run beside it and may end at
    // another time.
    return PlayZoomTween(0, 1, time);
}

void StageController::ShrinkFocusedRow(float time) {
    const int row = source->GetIndex(floorInFocus);
    // A row in view shrinks with a tween. One scrolled out of view has nothing to animate, so the
    // table is only told that its height has changed.
    if (FloorController* floor = FloorAt(row)) {
        floor->PlayResetHeightTween(time);
    } else if (row >= 0) {
        table->NotifyRowDimensionsChanged(row);
    }
}

Tween& StageController::PlayZoomTween(float x, float scale, float time) {
    zoomTracker.Skip();
    SceneObject& view = table->Object();
    // Only x is part of the zoom; the view keeps its own y.
    const Vec2 position{x, view.LocalPosition().y};
    if (time == 0) {
        view.SetLocalPosition(position);
        view.SetLocalScale(Vec2{scale});
        return ZefTween::DelayOneFrame();
    }
    // Already playing when it is returned, so callers just add what should follow.
    return ZefTween::Spawn()
        .AddChild(ZefTween::MoveLocal(view, position, time))
        .AddChild(ZefTween::Scale(view, Vec2{scale}, time))
        .SetTracker(zoomTracker)
        .Play();
}

float StageController::GetFocusedRowHeightOrigin() const {
    // The row itself is expanded during a focus, so the height comes from the source. Needs a
    // focused row.
    return source->GetHeightForRowInTableView(FocusedRow->RowIndex);
}

} // namespace Kelmo
