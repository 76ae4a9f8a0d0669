#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class BoardController;

/// The base screen of the editors' scene: it leads to either editor or to the game, and keeps the board's pools.
class ModeSelectorController : public Screen {
public:
    void Initialize() override;
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void OnClickedMapEditorButton();
    void OnClickedPieceEditorButton();
    void OnClickedHomeButton();

    /// Both editors work on it.
    Ref<BoardController> board;

protected:
    void OnDestroy() override;
};

} // namespace Kelmo
