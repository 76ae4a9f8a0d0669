#pragma once

#include "Runtime/Startup/IClassInitializerObject.h"
#include "Runtime/UIFlow/UIFlow.h"

namespace Kelmo {

/// The base of every screen and popup. It starts hidden and registered with the flow under its own class, and closes
/// at once. An override of `Initialize` or `Deinitialize` calls the one here.
class Screen : public Component, public IUIFlowObject, public IClassInitializerObject {
public:
    void Initialize() override;
    void Deinitialize() override;

    void OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) override {}
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override;
    SceneObject& ScreenObject() const final { return Object(); }

    /// It is on top of the flow's stack.
    bool IsCurrent() const { return UIFlow::Instance().CurrentUI() == this; }
};

} // namespace Kelmo
