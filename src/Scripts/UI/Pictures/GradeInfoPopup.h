#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// Explains the grades and their marks. Enter it with OpenMode::Overlap.
class GradeInfoPopup : public Screen {
public:
    void OnClickedConfirm() { UIFlow::Instance().Back(CloseMode::Disable); }
};

} // namespace Kelmo
