#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {
namespace Oradel::UI {

/// Asks whether to quit the game.
class ExitPopup : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    void OnClickedYes();
    void OnClickedBack();
};

} // namespace Oradel::UI

/// The game's popup; the library's of the same name keeps to its namespace.
using Oradel::UI::ExitPopup;

} // namespace Kelmo
