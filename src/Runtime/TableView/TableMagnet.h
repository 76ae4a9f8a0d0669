#pragma once

#include "Engine/Core/Ref.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

class TableView;

/// Lets a horizontal table settle with a row at the table's own position: once at first, and once after each drag.
class TableMagnet : public Referable {
public:
    void OnDragBegan();
    void OnDragEnded() { isControlled = false; }

    void checkEnableMagnet(TableView& table);
    /// Throws for a vertical table.
    void Pull(TableView& table);

private:
    void TryAgainSoon();

    /// The user is dragging, or the magnet has pulled since the last drag.
    bool isControlled = false;
    TweenTracker scrollTracker;
};

} // namespace Kelmo
