#include "Runtime/TableView/TableMagnet.h"

#include "Engine/Core/Log.h"
#include "Runtime/TableView/TableView.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {
namespace {

/// The row whose place, with half the gap to either side, holds a position of the content; else the row at the end
/// that the list has been pulled to. Null when that one is not visible.
TableRow* RowToSettleOn(const TableView& table, float x) {
    const RowRange visible = table.VisibleRowRange();
    for (int index = visible.first; index < visible.End(); ++index) {
        TableRow* row = table.GetRow(index);
        const float reach = (row->Object().Size().x + table.Spacing()) / 2;
        const float away = x - row->Object().LocalPosition().x;
        if (-reach <= away && away < reach) {
            return row;
        }
    }
    return table.GetRow(table.scrollDistance() <= 0 ? 0 : table.RowCount() - 1);
}

} // namespace

void TableMagnet::OnDragBegan() {
    isControlled = true;
    scrollTracker.Cancel();
}

void TableMagnet::checkEnableMagnet(TableView& table) {
    if (!std::exchange(isControlled, true)) {
        Pull(table);
    }
}

void TableMagnet::Pull(TableView& table) {
    if (table.GetAxis() == Axis::Vertical) {
        throw std::logic_error("not support magnet control for vertical table");
    }
    Layout::Settle();
    // In the content's units, which scroll distances are in too, however the table is scaled.
    const auto mark = table.Content().WorldToLocal(table.Object().WorldPosition());
    if (table.VisibleRowRange().count == 0 || !mark) {
        TryAgainSoon();
        return;
    }
    const TableRow* row = RowToSettleOn(table, mark->x);
    if (!row) {
        Log::Warning("[TableView] MagnetControl error");
        return;
    }
    const float from = table.scrollDistance();
    const float travel = row->Object().LocalPosition().x - mark->x;
    table.StopScrollMovement();
    scrollTracker.Cancel();
    ZefTween::Value(from, from + travel, std::abs(travel) / table.magnetSpeed)
        .SetEase(table.magnetEaseType)
        .SetTracker(scrollTracker)
        .SubscribeUpdate({&table, [](TableView& self, Vec4 value) { self.SetScrollDistance(value.x); }})
        .SubscribeComplete({&table, [index = row->RowIndex](TableView& self) { self.OnMargnetControl(index); }});
}

void TableMagnet::TryAgainSoon() {
    const auto releaseNextFrame = [this] {
        ZefTween::DelayOneFrame().SetTracker(scrollTracker).SubscribeComplete({this, &TableMagnet::OnDragEnded});
    };
    ZefTween::DelayOneFrame().SetTracker(scrollTracker).SubscribeComplete({this, releaseNextFrame});
}

} // namespace Kelmo
