#pragma once

#include "Engine/Scene/SceneObject.h"

#include <any>

namespace Kelmo {

enum class OpenMode {
    /// The current screen is hidden while it is covered.
    Change,
    /// The current screen stays visible.
    Overlap,
};

/// What becomes of a closed screen's object.
enum class CloseMode { Destroy, Disable, None };

enum class OnCloseUIResult {
    /// Everything waits until the screen calls the finish callback.
    WaitForFinishCallback,
    /// The next screen opens at once; this one is hidden, and the flow is free, when it calls the finish callback.
    WaitForFinishCallbackAndFastDisplayNext,
    DoNotWait,
};

/// What `UIFlow` asks of a screen. Derive from `Screen`.
class IUIFlowObject {
public:
    virtual ~IUIFlowObject() = default;

    /// The screen is on top now, pushed or uncovered. `fromUI` was on top before; null for the first screen.
    virtual void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) = 0;
    /// The screen is asked to close. `fromUI` will be on top next; null when none will.
    virtual OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) = 0;
    /// The object that the flow shows, hides or destroys.
    virtual SceneObject& ScreenObject() const = 0;
};

/// Whether the screen is of one of these classes; false for none.
template <class... Screens>
bool IsAnyOf(const IUIFlowObject* screen) {
    return (dynamic_cast<const Screens*>(screen) || ...);
}

} // namespace Kelmo
