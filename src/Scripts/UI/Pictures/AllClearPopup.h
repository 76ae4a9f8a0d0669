#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// Congratulates on a museum whose every picture is cleared. Enter it with OpenMode::Overlap.
class AllClearPopup : public Screen {
public:
    void OnClickedOKButton() { UIFlow::Instance().Back(CloseMode::Disable); }
};

} // namespace Kelmo
