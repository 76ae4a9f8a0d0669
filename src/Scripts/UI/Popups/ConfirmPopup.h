#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// A notice with one button. Enter it with `OpenMode::Overlap` and the message, a `std::string`, as its parameter;
/// without one, the last message stays.
class ConfirmPopup : public Screen {
public:
    /// Enters it over the current screen.
    static void Show(std::string message) {
        UIFlow::Instance().Enter<ConfirmPopup>(OpenMode::Overlap, std::move(message));
    }

    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    void OnClickedConfirm();

    Ref<Text> messageText;
};

} // namespace Kelmo
