#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Pointer/PointerEvent.h"

namespace Kelmo {

/// The base of the controls: it can be pressed, selected and switched off, and shows which.
class Selectable : public Component, public IPressHandler {
public:
    struct Tints {
        Color pressed{0.86f, 0.86f, 0.86f, 1};
        Color selected;
        Color disabled{0.85f, 0.85f, 0.85f, 0.5f};
    };

    /// A control that is not interactable still keeps presses from whatever lies behind it.
    bool IsInteractable() const { return isInteractable && !isSuspended; }
    void SetInteractable(bool interactable);
    /// Not interactable for a moment too short to be worth showing: until `Resume` or `SetInteractable`.
    void Suspend() { isSuspended = true; }
    void Resume() { isSuspended = false; }

    /// At most one control is selected: the last one pressed, until the next press.
    bool IsSelected() const;
    void Select();
    static void ClearSelection();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// The control's face. It and the graphics below it take the tints; without it the state is not shown.
    Ref<Image> image;
    Tints tints;

protected:
    void OnEnable() override;

private:
    void ShowState() const;

    bool isInteractable = true;
    bool isSuspended = false;
    bool isPressed = false;
};

} // namespace Kelmo
