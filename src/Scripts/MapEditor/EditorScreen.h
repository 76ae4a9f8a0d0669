#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/Touch/TouchNotifier.h"
#include "Runtime/UIFlow/Screen.h"
#include "Scripts/Game/Controllers/BoardController.h"

namespace Kelmo {

/// What both editors do: show one row of a table at a time on the board, and add a row of a size that they ask for.
class EditorScreen : public Screen {
public:
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) final;
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override;
    void OnClickedBackButton();

    Ref<BoardController> board;
    Ref<TouchNotifier> touchNotifier;
    /// Says what the board shows.
    Ref<Text> captionText;
    /// The row's place in its table, between the two buttons.
    Ref<Text> placeText;
    Ref<Button> prevButton;
    Ref<Button> nextButton;

protected:
    void AskForSize();
    /// -1 while the table is empty.
    void ShowPlace(int index);

    virtual int RowCount() const = 0;
    virtual void SelectFirstRow() = 0;
    /// Adds a blank row and selects it.
    virtual void AddRow(Vec2Int size) = 0;

    // Called while the editor is open, with a point of the world.
    virtual void OnTouchDown(Vec2 point, int finger) = 0;
    virtual void OnTouchMove(Vec2 start, Vec2 point, int finger) = 0;
    virtual void OnTouchUp(Vec2 start, Vec2 point, int finger) = 0;

private:
    void Begin();
};

} // namespace Kelmo
