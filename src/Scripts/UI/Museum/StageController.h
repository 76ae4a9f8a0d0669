#pragma once

#include "Runtime/TableView/TableView.h"
#include "Runtime/UIFlow/Screen.h"
#include "Scripts/UI/Museum/FloorController.h"
#include "Scripts/UI/Museum/ScrollbarReveal.h"

namespace Kelmo {

class FloorDataSource;
class MenuBarController;
class SoundManager;

/// The museum: a list of floors, which zooms onto one picture while a picture popup stands on it.
class StageController : public Screen {
public:
    /// The event that a cell raises when its picture is tapped.
    static constexpr const char* START_STAGE = "StartStage";
    static constexpr float FOCUSING_SCALE_SMALL = 1.8f;
    static constexpr float FOCUSING_SCALE_MIDDLE = 1.3f;
    static constexpr float FOCUSING_SCALE_BIG = 1;
    static constexpr float FOCUS_POPUP_OFFSET = 0;
    /// The room for a banner that a focus scrolls by.
    static float& FOCUS_SCROLL_DISTANCE();

    void Initialize() override;
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override;

    /// These show all floors, or those of one picture. A list that is shown already scrolls only when forced to.
    void LoadAllStage(bool forcedScroll);
    void LoadSpeicalStage(bool forcedScroll);
    bool IsLoadAllStage() const { return isLoadAllStage; }
    void ReloadTable() { table->ReloadData(); }

    /// To the floor that the player is working on.
    void ScrollToNext() { scrollToFloorAuto(AT_ONCE); }
    /// Puts the picture's floor at the top of the view.
    void SetScrollToMap(int mapNo);

    /// Zooms onto any picture, wherever the list is and also while the museum is hidden.
    Tween& PlayFocusStageTween(int mapNo, float time);
    /// May be called without a focus.
    Tween& PlayResetFocusTween(float time);
    /// The height of the focused floor before it was expanded.
    float GetFocusedRowHeightOrigin() const;
    FloorController& FocusedFloor() const { return FocusedRow->Object().RequireComponent<FloorController>(); }

    Ref<TableView> table;
    Ref<MenuBarController> menuBar;
    Ref<SoundManager> soundManager;
    /// Where pooled visitors wait.
    Ref<SceneObject> pullLayer;
    Ref<ScrollbarReveal> scrollbar;

    // The focus, for others to read.
    Ref<TableRow> FocusedRow;
    Ref<StageCellController> FocusedCell;
    float FocusScale = 1;
    float CurrentScrollOffset = 0;

private:
    /// Scroll speeds, in units a second.
    static constexpr float AT_ONCE = -1;
    static constexpr float GLIDE_SPEED = 800;

    void ReturnFromOverlay();
    void OpenInFull(IUIFlowObject* fromUI);
    void SlideInFromHome();
    void SlideInFromPlay(Action<> event);
    /// What ends a slide into the museum.
    Action<> Arrival(Action<> event);
    void setBackKey();

    void loadAllStage();
    void ShowFloors(std::vector<std::shared_ptr<FloorValue>> floors);
    void SetFloors(std::vector<std::shared_ptr<FloorValue>> floors);
    void removeAllVisitor();
    /// Changes to the list of all floors when the one shown lacks it.
    int RowOf(const std::shared_ptr<FloorValue>& floor);
    /// Null for a row that is not laid out or is no floor.
    FloorController* FloorAt(int rowIndex) const;

    int AutomaticRow() const;
    void scrollToFloorAuto(float speed);
    Tween& PlayScrollToFloorTween(int rowIndex, float distancePerSecond);
    Tween& PlayScrollTween(float target, float time);
    void setScrollToFloor(int rowIndex, float scrollOffset);

    static float getFocusScale(Vec2Int listViewSize);
    /// Brings the row into view if need be, with its cells up to date and in their places.
    TableRow& LayOutRow(int rowIndex);
    void ShrinkFocusedRow(float time);
    Tween& playFocusTween(float time, int rowIndex, float focusPositionX, float scrollOffset);
    Tween& PlayZoomTween(float x, float scale, float time);

    void startStage(const RecordPtr& record);
    /// What plays the next pending event; empty when none waits.
    Action<> checkEventInFloor();
    void playAttendance() const;
    void playFloorComplete(const std::shared_ptr<FloorValue>& floor);
    void FinishFloorComplete(int rowIndex);

    std::shared_ptr<FloorDataSource> source;
    bool isLoadAllStage = false;
    /// Unlike `FocusedRow`, which is recycled, it holds across a reload.
    std::shared_ptr<FloorValue> floorInFocus;
    TweenTracker scrollTracker;
    TweenTracker zoomTracker;
};

} // namespace Kelmo
