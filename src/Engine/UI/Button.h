#pragma once

#include "Engine/UI/Selectable.h"

namespace Kelmo {

/// Raises `onClick` when a graphic on it, or below it, is tapped while it is interactable.
class Button : public Selectable, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) {
            onClick();
        }
    }

    Callbacks<> onClick;
};

} // namespace Kelmo
