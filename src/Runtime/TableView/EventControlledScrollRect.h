#pragma once

#include "Engine/UI/ScrollRect.h"

namespace Kelmo {

/// A scroll view that tells when a drag begins and ends.
class EventControlledScrollRect : public ScrollRect {
public:
    Callbacks<> OnBeginDragActions;
    Callbacks<> OnEndDragActions;

protected:
    void OnDragBegan() override { OnBeginDragActions(); }
    void OnDragEnded() override { OnEndDragActions(); }
};

} // namespace Kelmo
