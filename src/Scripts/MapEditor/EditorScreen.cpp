/*
 * Carries the flow that the editors share, from opening through the size popup to closing, and
 * leaves the table itself to the derived class. A first opening subscribes to touches and selects
 * a row, or asks for a size when there is none. A return from the popup adds a row or just
 * restores the board.
 */
#include "Scripts/MapEditor/EditorScreen.h"

#include "Scripts/MapEditor/EditorBoard.h"
#include "Scripts/MapEditor/MapSizePopup.h"

#include <fmt/format.h>

namespace Kelmo {

void EditorScreen::OnOpenedUI(IUIFlowObject* fromUI, const std::any& /*parameter*/) {
    UIFlow& flow = UIFlow::Instance();
    flow.SetBackKeyAction({this, &EditorScreen::OnClickedBackButton});
    // Begin must not run on a return, since the touch handlers are still registered from the first
    // opening.
    if (!flow.IsReturning()) {
        Begin();
    } else if (const auto* popup = dynamic_cast<MapSizePopup*>(fromUI); popup && popup->MapSize() > 0) {
        AddRow(Vec2Int{popup->MapSize()});
    } else {
        // AskForSize hid the board; it comes back only if there is a row to show.
        EditorBoard::SetVisible(*board, RowCount() > 0);
    }
}

void EditorScreen::Begin() {
    touchNotifier->OnTouchDown.Add({this, &EditorScreen::OnTouchDown});
    touchNotifier->OnTouchMove.Add({this, &EditorScreen::OnTouchMove});
    touchNotifier->OnTouchUp.Add({this, &EditorScreen::OnTouchUp});
    if (RowCount() > 0) {
        SelectFirstRow();
    } else {
        ShowPlace(-1);
        // The popup waits until the change to this screen has finished.
        UIFlow::Instance().SubscribeOnceOnFinishedChangeUI({this, &EditorScreen::AskForSize});
    }
}

OnCloseUIResult EditorScreen::OnClosedUI(IUIFlowObject* /*fromUI*/, Action<> /*finishCallback*/,
                                         const std::any& /*parameter*/) {
    touchNotifier->OnTouchDown.Remove({this, &EditorScreen::OnTouchDown});
    touchNotifier->OnTouchMove.Remove({this, &EditorScreen::OnTouchMove});
    touchNotifier->OnTouchUp.Remove({this, &EditorScreen::OnTouchUp});
    board->ClearBoard();
    return OnCloseUIResult::DoNotWait;
}

void EditorScreen::OnClickedBackButton() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

void EditorScreen::AskForSize() {
    EditorBoard::SetVisible(*board, false);
    UIFlow::Instance().Enter<MapSizePopup>(OpenMode::Overlap);
}

void EditorScreen::ShowPlace(int index) {
    // The index counts from zero: 0 of 3 rows reads "1 / 3", and -1 with no rows reads "0 / 0"
    // with both buttons off.
    placeText->SetText(fmt::format("{} / {}", index + 1, RowCount()));
    prevButton->SetInteractable(index > 0);
    nextButton->SetInteractable(index + 1 < RowCount());
}

} // namespace Kelmo
