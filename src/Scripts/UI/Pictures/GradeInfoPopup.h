#pragma once

#include "Runtime/Translate/TranslateText.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

/// Explains the grades and their marks. Enter it with OpenMode::Overlap.
class GradeInfoPopup : public Screen {
public:
    /// Fills each of `dealtTexts` with the number of pieces that its grade deals.
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    void OnClickedConfirm() { UIFlow::Instance().Back(CloseMode::Disable); }

    /// One for each grade of the small pictures, from grade 1 on; the translation's "{0}" is the count.
    std::vector<Ref<TranslateText>> dealtTexts;
};

} // namespace Kelmo
