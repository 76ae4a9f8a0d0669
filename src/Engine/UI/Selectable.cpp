/*
 * Tracks the one selected control in a global reference and tints each control's graphics by its
 * state. ShowState works the tint out afresh from the flags and that reference, so both must be
 * changed before it is called.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/Registry.h"

namespace Kelmo {
namespace {

struct Selection {
    Ref<Selectable> control;
};

} // namespace

void Selectable::SetInteractable(bool interactable) {
    isInteractable = interactable;
    isSuspended = false;
    ShowState();
}

bool Selectable::IsSelected() const {
    return Global<Selection>().control.Get() == this;
}

void Selectable::Select() {
    ClearSelection();
    Global<Selection>().control = this;
    ShowState();
}

void Selectable::ClearSelection() {
    // The reference is emptied first; otherwise the previous control would still find itself
    // selected and keep that tint.
    if (const auto previous = std::exchange(Global<Selection>().control, nullptr)) {
        previous->ShowState();
    }
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        isPressed = true;
        Select();
    }
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    isPressed = false;
    ShowState();
}

void Selectable::OnEnable() {
    isPressed = false;
    ShowState();
}

void Selectable::ShowState() const {
    if (!image) {
        return;
    }
    const Color atRest = IsSelected() ? tints.selected : Colors::WHITE;
    // Disabled outranks pressed, and pressed outranks selected. A suspension is left out, so it
    // does not change the tint.
    const Color tint = !isInteractable ? tints.disabled : isPressed ? tints.pressed : atRest;
    image->Object().VisitSubtree([&](const SceneObject& object) {
        if (auto* graphic = object.GetComponent<Graphic>()) {
            graphic->tint = tint;
        }
    });
}

} // namespace Kelmo
