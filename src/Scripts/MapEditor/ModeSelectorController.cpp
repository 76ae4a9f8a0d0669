/*
 * Leads from one menu to the two editors or back to the game. The view pools are filled before
 * this screen becomes the base of the flow, since both editors take their board views from them,
 * and they are cleared with the screen.
 */
#include "Scripts/MapEditor/ModeSelectorController.h"

#include "Scripts/Game/Controllers/ViewPools.h"
#include "Scripts/MapEditor/EditorBoard.h"
#include "Scripts/MapEditor/MapEditorController.h"
#include "Scripts/MapEditor/PieceEditorController.h"

namespace Kelmo {

void ModeSelectorController::Initialize() {
    Screen::Initialize();
    CreateViewPools(board->Object());
    UIFlow::Instance().SetBase(this, OpenMode::Change);
}

void ModeSelectorController::OnDestroy() {
    ClearViewPools();
}

void ModeSelectorController::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    // The editors draw on this same board, so it would otherwise stay visible behind the menu.
    EditorBoard::SetVisible(*board, false);
}

void ModeSelectorController::OnClickedMapEditorButton() {
    UIFlow::Instance().Enter<MapEditorController>(OpenMode::Change);
}

void ModeSelectorController::OnClickedPieceEditorButton() {
    UIFlow::Instance().Enter<PieceEditorController>(OpenMode::Change);
}

void ModeSelectorController::OnClickedHomeButton() {
    UIFlow::Instance().LoadScene("Game");
}

} // namespace Kelmo
