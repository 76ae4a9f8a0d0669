#pragma once

#include "Scenes/Kit/Node.h"

// The popups around a picture. They find each other, and the museum, through the flow.
namespace Kelmo {

void BuildGradePopup(Node canvas);
void BuildClearPopup(Node canvas, Node museum);
void BuildLevelCompletePopup(Node canvas);
void BuildAllClearPopup(Node canvas);
void BuildViewerPopup(Node canvas);
void BuildGradeInfoPopup(Node canvas);
void BuildGradeTutorialPopup(Node canvas);

inline void BuildPicturePopups(Node canvas, Node museum) {
    BuildGradePopup(canvas);
    BuildClearPopup(canvas, museum);
    BuildLevelCompletePopup(canvas);
    BuildAllClearPopup(canvas);
    BuildViewerPopup(canvas);
    BuildGradeInfoPopup(canvas);
    BuildGradeTutorialPopup(canvas);
}

} // namespace Kelmo
