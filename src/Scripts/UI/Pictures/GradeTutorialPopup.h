#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Tween/TweenPool.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// Shows how a perfect clear, which opens the next grade, differs from a normal one. Enter it with OpenMode::Overlap
/// and the grade to be opened.
class GradeTutorialPopup : public Screen {
public:
    /// The two groups of `tweenPool`, which play in turn.
    static constexpr std::string_view NORMAL = "Normal";
    static constexpr std::string_view PERFECT = "Perfect";

    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* next, Action<> finishCallback, const std::any& parameter) override;
    void OnClickedConfirm() { UIFlow::Instance().Back(CloseMode::Disable); }

    Ref<TweenPool> tweenPool;
    Ref<Text> discriptionText;

private:
    void Demonstrate(std::string_view now, std::string_view then);
};

} // namespace Kelmo
