// The part of StageController that answers a tap on a picture and plays the events that wait for the player's return.

#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorService.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Home/AttendanceManager.h"
#include "Scripts/UI/Home/AttendancePopup.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/GradePopup.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"
#include "Scripts/UI/Visitors/VisitorGachaPopup.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

/// The draw that follows a completed floor, if one does.
std::optional<VisitorGrade> DrawAfterFloor() {
    if (!GameService::Constant().ShouldOpenGachaWhenFloorComplete.AsBool()) {
        return std::nullopt;
    }
    // A normal ticket goes first: with one of each kind, this returns Normal and the VIP ticket is
    // left for a later draw.
    if (GameService::Goods().NormalGachaTicket->Amount.AsInt() > 0) {
        return VisitorGrade::Normal;
    }
    if (GameService::Goods().VIPGachaTicket->Amount.AsInt() > 0) {
        return VisitorGrade::VIP;
    }
    return std::nullopt;
}

} // namespace

void StageController::startStage(const RecordPtr& record) {
    UIFlow& flow = UIFlow::Instance();
    // A tap during a change of screens is dropped, so a double tap can't open two.
    if (flow.IsMoving()) {
        return;
    }
    const auto map = std::dynamic_pointer_cast<MapValue>(record);
    // A picture that is open, or needs nothing to open, answers with a sound. One that still has a
    // condition goes silently to its popup.
    if (Required(map).Entity().IsOpend.AsBool() || map->OpenConditionType.AsEnum() == GoodsType::None) {
        soundManager->PlayPutPieceSound();
        // The tutorial may hold the player back from this picture; then a hint opens over the
        // museum and the picture doesn't.
        if (TutorialView::IsNoRepeatPlayForTutorial(*map)) {
            Analytics::Event("touch_nextFloor", {{"mapOrder", map->Order.AsInt()}});
            flow.Enter<ConfirmPopup>(OpenMode::Overlap, std::string(TranslateManager::GetText("touch_nextFloor")));
            return;
        }
    }
    flow.Replace<GradePopup>(OpenMode::Change, CloseMode::None, map->No.AsInt());
}

// Picks at most one event and plays nothing itself. A completed floor comes before attendance, so
// with both waiting, attendance has to wait for a later call.
Action<> StageController::checkEventInFloor() {
    if (const auto floor = FloorService::GetNewCompleteFloor()) {
        return {this, [this, floor] { playFloorComplete(floor); }};
    }
    if (TutorialView::IsOpenAttendance() && AttendanceManager::Instance().IsDue()) {
        return {this, [this] { playAttendance(); }};
    }
    return {};
}

void StageController::playAttendance() const {
    // As with a floor's event, a player who has opened another screen meanwhile checks in on the next visit.
    if (IsCurrent() && AttendanceManager::Instance().Attendance()) {
        UIFlow::Instance().Enter<AttendancePopup>(OpenMode::Overlap);
    }
}

void StageController::playFloorComplete(const std::shared_ptr<FloorValue>& floor) {
    // If the player has left already, the event waits for the next visit.
    if (!IsCurrent()) {
        return;
    }
    // May load the full list, so it comes before the scroll and before any row is fetched.
    const int row = RowOf(floor);
    // Stays on through the scroll and the celebration; FinishFloorComplete switches it off.
    DimmedManager::Instance().Enable();
    // Captures the row's number and not the row, because rows are recycled as the list scrolls.
    // LayOutRow fetches it afresh and updates its cells before the celebration starts.
    const auto celebrate = [this, row] {
        LayOutRow(row).Object().RequireComponent<FloorController>().PlayFloorCompleteTween().SubscribeComplete(
            {this, [this, row] { FinishFloorComplete(row); }});
    };
    const auto celebrateSoon = [this, celebrate] { ZefTween::DelayOneFrame().SubscribeComplete({this, celebrate}); };
    PlayScrollToFloorTween(row, GLIDE_SPEED).SubscribeComplete({this, celebrateSoon});
}

void StageController::FinishFloorComplete(int rowIndex) {
    // One step leads to the next from here: a draw opens over the museum, and on return from it
    // ReturnFromOverlay looks for the next event.
    if (const auto grade = DrawAfterFloor()) {
        auto& draw = UIFlow::Instance().GetUI<VisitorGachaPopup>();
        // The wallpaper is handed over before the popup enters, so it opens with that of the
        // completed floor.
        draw.SetWallPaper(FloorController::WallPaperOfRow(rowIndex));
        UIFlow::Instance().Enter(draw, OpenMode::Overlap, *grade);
        draw.IsHideGachaOnNotEnough = true;
    } else {
        // With no draw there is no popup to return from, so the next event has to be started here.
        checkEventInFloor()();
    }
    DimmedManager::Instance().Disable();
}

} // namespace Kelmo
