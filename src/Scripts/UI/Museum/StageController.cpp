// The part of StageController that opens and closes the museum and chooses its list of floors.

#include "Scripts/UI/Museum/StageController.h"

#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Tween/ZefTween.h"
#include "Runtime/UIFlow/UIFlowAnimations.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorDataSource.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/Effects/DirectTransitionController.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Goods/ShopController.h"
#include "Scripts/UI/Home/AttendancePopup.h"
#include "Scripts/UI/Home/HomeController.h"
#include "Scripts/UI/Home/MenuBarController.h"
#include "Scripts/UI/Pictures/ClearPopup.h"
#include "Scripts/UI/Pictures/GradeInfoPopup.h"
#include "Scripts/UI/Pictures/GradePopup.h"
#include "Scripts/UI/Pictures/LevelCompletePopup.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/UI/Popups/ExitPopup.h"
#include "Scripts/UI/Popups/SettingPopup.h"
#include "Scripts/UI/Visitors/VisitorCollectionController.h"
#include "Scripts/UI/Visitors/VisitorGachaPopup.h"

namespace Kelmo {
namespace {

constexpr float SLIDE_TIME = 0.5f;
constexpr float OFF_STAGE_X = -1000;
constexpr float OFF_STAGE_Y = -1400;

std::vector<std::shared_ptr<FloorValue>> AllFloors() {
    const auto& floors = GameService::Instance().FloorTable;
    return {floors.begin(), floors.end()};
}

} // namespace

void StageController::Initialize() {
    Screen::Initialize();
    VisitorController::CreatePuller(pullLayer);
    table->AddClickCellEvent(START_STAGE, {this, &StageController::startStage});
    GameService::Instance().UpdateMarkCount();
    scrollbar->hideScroll();
    // The source exists from here on, but the rows are filled only by a reload. isLoadAllStage
    // stays false, so LoadAllStage will still load the list.
    SetFloors(AllFloors());
}

void StageController::OnOpenedUI(IUIFlowObject* fromUI, const std::any& /*parameter*/) {
    GameService::Instance().UpdateMarkCount();
    GoodsDisplayManager::Instance().Enable();
    // A slide may have left the museum off stage, so every opening begins from its resting place.
    Object().SetLocalPosition({0, 0});

    // The way in depends on the screen left behind: after the shop or a visitor screen the rows
    // are filled again with the visitors set anew, after a popup the list stays as it is, and from
    // anywhere else the museum opens in full.
    if (IsAnyOf<ShopController, VisitorGachaPopup, VisitorCollectionController>(fromUI)) {
        VisitorController::SetVisitors();
        ReloadTable();
        ReturnFromOverlay();
    } else if (IsAnyOf<GradePopup, ClearPopup, LevelCompletePopup, ConfirmPopup, GradeInfoPopup, SettingPopup,
                       AttendancePopup, ExitPopup>(fromUI)) {
        ReturnFromOverlay();
    } else {
        OpenInFull(fromUI);
    }
    scrollbar->hideScroll();
    menuBar->Show();
}

void StageController::ReturnFromOverlay() {
    // A picture popup undoes its focus itself, unless it was left for another screen.
    if (floorInFocus) {
        PlayResetFocusTween(0);
    }
    setBackKey();
    // The event is looked up when the change of screens has finished, not now, and is played a
    // frame later.
    const auto playNextEvent = [this] { ZefTween::DelayOneFrame().SubscribeComplete(checkEventInFloor()); };
    UIFlow::Instance().SubscribeOnceOnFinishedChangeUI({this, playNextEvent});
}

void StageController::OpenInFull(IUIFlowObject* fromUI) {
    Analytics::Event("StageList", {{"IsSetup", TableService::IsSetup()}});
    // The list is rebuilt and scrolled before any slide starts, so the museum comes in with its
    // floors in place.
    loadAllStage();
    if (IsAnyOf<HomeController>(fromUI)) {
        SlideInFromHome();
    } else if (IsAnyOf<GameManager>(fromUI)) {
        // No event is passed here, unlike the arrival from DirectTransitionController below.
        SlideInFromPlay({});
    } else if (IsAnyOf<DirectTransitionController>(fromUI)) {
        SlideInFromPlay(checkEventInFloor());
    } else {
        PlayResetFocusTween(SLIDE_TIME).SubscribeComplete({this, &StageController::setBackKey});
    }
}

void StageController::SlideInFromHome() {
    PlayResetFocusTween(0);
    scrollToFloorAuto(AT_ONCE);
    // Which event will play is settled here, before the slide begins; Arrival only holds it back.
    UIFlowAnimations::OpenSwipeVertical(Object(), OFF_STAGE_Y, SLIDE_TIME)
        .SetEase(EaseType::InOutQuart)
        .SubscribeComplete(Arrival(checkEventInFloor()));
}

void StageController::SlideInFromPlay(Action<> event) {
    PlayResetFocusTween(0);
    // The goods display is off for the length of the slide and is switched on again by the second
    // completion step.
    GoodsDisplayManager::Instance().Disable();
    UIFlowAnimations::OpenSwipeHorizontal(Object(), OFF_STAGE_X, SLIDE_TIME)
        .SubscribeComplete(Arrival(std::move(event)))
        .SubscribeComplete({this, [] { GoodsDisplayManager::Instance().Enable(); }});
}

Action<> StageController::Arrival(Action<> event) {
    // The screen that is leaving takes just as long, and until it has gone the flow would drop an event's popup.
    return {this, [this, event = std::move(event)] {
                setBackKey();
                if (event) {
                    UIFlow::Instance().SubscribeOnceOnFinishedChangeUI(event);
                }
            }};
}

OnCloseUIResult StageController::OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback,
                                            const std::any& /*parameter*/) {
    // The museum stays as it is under these: nothing slides, visitors remain, and the callback is
    // not used because the flow doesn't wait.
    if (IsAnyOf<ShopController, VisitorCollectionController, SettingPopup>(fromUI)) {
        return OnCloseUIResult::DoNotWait;
    }
    if (IsAnyOf<GradePopup>(fromUI)) {
        if (!GameService::Constant().IsLongTransition.AsBool()) {
            return OnCloseUIResult::DoNotWait;
        }
        // Nothing moves here either, but the flow hears of the end only after the time a slide
        // would take.
        ZefTween::Delay(SLIDE_TIME).SubscribeComplete(std::move(finishCallback));
        return OnCloseUIResult::WaitForFinishCallbackAndFastDisplayNext;
    }
    // The order matters: visitors are removed while their rows are still laid out, then the museum
    // is hidden, and the flow is told last.
    const auto leave = [this, finishCallback] {
        removeAllVisitor();
        Object().SetActive(false);
        finishCallback();
    };
    return UIFlowAnimations::CloseSwipeHorizontal(Object(), {this, leave}, OFF_STAGE_X, SLIDE_TIME);
}

void StageController::setBackKey() {
    // This also runs at the end of a slide or zoom, when another screen may be current; that
    // screen's back key must not be overwritten.
    if (IsCurrent()) {
        UIFlow::Instance().SetBackKeyAction([] { UIFlow::Instance().Enter<ExitPopup>(OpenMode::Overlap); });
    }
}

void StageController::LoadAllStage(bool forcedScroll) {
    // Only the first call, or one after the list of single pictures, rebuilds the list;
    // loadAllStage then scrolls in any case.
    if (!isLoadAllStage) {
        loadAllStage();
    } else if (forcedScroll) {
        scrollToFloorAuto(AT_ONCE);
    }
}

void StageController::LoadSpeicalStage(bool forcedScroll) {
    Log::Info("LoadSpeicalStage _forcedScroll={}", forcedScroll ? "True" : "False");
    if (isLoadAllStage) {
        isLoadAllStage = false;
        auto floors = AllFloors();
        // Keeps the floors with exactly one picture: a floor of three goes, and so does an empty
        // one.
        std::erase_if(floors, [](const auto& floor) { return floor->Maps.Count() != 1; });
        // The new list is shorter, so a distance from the long one could lie beyond its end.
        table->SetScrollDistance(0);
        ShowFloors(std::move(floors));
    } else if (forcedScroll) {
        scrollToFloorAuto(AT_ONCE);
    }
}

void StageController::loadAllStage() {
    Log::Info("loadAllStage");
    isLoadAllStage = true;
    ShowFloors(AllFloors());
}

void StageController::ShowFloors(std::vector<std::shared_ptr<FloorValue>> floors) {
    // Visitors are found through the rows now laid out, so they go before the source changes. The
    // new ones are set before the reload fills the rows, and the scroll comes last because it
    // measures rows of the new source.
    removeAllVisitor();
    VisitorController::SetVisitors();
    SetFloors(std::move(floors));
    ReloadTable();
    scrollToFloorAuto(AT_ONCE);
}

void StageController::SetFloors(std::vector<std::shared_ptr<FloorValue>> floors) {
    // The table and this member must share one source: row numbers found in `source` are used to
    // ask the table for rows.
    source = std::make_shared<FloorDataSource>(*table, std::move(floors));
    table->SetDataSource(source);
}

void StageController::removeAllVisitor() {
    // Only visible rows are visited, and one that has no floor object is passed over.
    const RowRange shown = table->VisibleRowRange();
    for (int row = shown.first; row < shown.End(); ++row) {
        if (FloorController* floor = FloorAt(row)) {
            floor->RemoveAllVisitor();
        }
    }
}

int StageController::RowOf(const std::shared_ptr<FloorValue>& floor) {
    // While only floors of one picture are listed, a floor of three has a negative index, so the
    // full list is loaded. That replaces the rows and scrolls, so ask for the row number before
    // holding on to any row.
    if (table->isEmpty() || source->GetIndex(floor) < 0) {
        loadAllStage();
    }
    // Asked again, since a floor's index differs between the two lists.
    return source->GetIndex(floor);
}

FloorController* StageController::FloorAt(int rowIndex) const {
    const TableRow* row = table->GetRow(rowIndex);
    return row ? row->Object().GetComponent<FloorController>() : nullptr;
}

} // namespace Kelmo
