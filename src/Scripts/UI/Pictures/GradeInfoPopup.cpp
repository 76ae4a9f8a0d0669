/*
 * Fills the texts on opening, the first from grade 1, the second from grade 2, so each text needs
 * an existing grade.
 */
#include "Scripts/UI/Pictures/GradeInfoPopup.h"

#include "Engine/Core/Required.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {

void GradeInfoPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    for (int grade = 1; const Ref<TranslateText>& text : dealtTexts) {
        text->SetTextWithFormat(Required(GameService::Instance().FindGrade(grade++)).PieceCountOnBoard.AsInt());
    }
}

} // namespace Kelmo
