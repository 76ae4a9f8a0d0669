// The part of FloorController that shows a floor on its row and changes the row's height.

#include "Scripts/UI/Museum/FloorController.h"

#include "Engine/Scene/AppInfo.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorDataSource.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {

// The papers repeat down the museum: with four of them, row 5 gets number 1. The lower limit of
// one avoids a division by zero when there are none, and `at` then throws.
SpritePtr FloorController::WallPaperOfRow(int rowIndex) {
    const auto& papers = ResourceManager::Instance().WallPapers;
    return papers.at(static_cast<size_t>(rowIndex) % std::max(papers.size(), size_t{1}));
}

void FloorController::OnCreate(TableRow& row) {
    tableRow = row;
    row.Object().SetLocalScale({1, 1});
    // The cast to a reference throws if the table has any other kind of data source.
    floorValue = dynamic_cast<const FloorDataSource&>(*tableView->DataSource()).GetFloor(row.RowIndex);
    floorValue->OnChangedValueActions.Add({this, &FloorController::setup});
    setup();
}

// Undoes `OnCreate` before the row is reused. Were the subscription kept, a change of the old
// floor would set up a row that may by then show another one. The height tween is left to run, as
// it belongs to the table.
void FloorController::OnRemove(TableRow& row) {
    if (floorValue) {
        floorValue->OnChangedValueActions.Remove({this, &FloorController::setup});
    }
    RemoveAllVisitor();
    curator->CancelTween();
    ZefTween::Cancel(row.Object());
    floorValue = nullptr;
}

void FloorController::setup() {
    rectTrasnform->SetHeight(ListHeight());
    setupEnvironment();
    SetTitle();
    lock->setOpenCondition(*floorValue);
    crowd->createVisitors(*tableRow, true);
}

void FloorController::setupEnvironment() {
    banner->Hide();
    curator->Hide();
    // Only a floor with exactly one picture gets the decor.
    hallDecor->SetActive(floorValue->Maps.Count() == 1);
    wallPaper->Object().SetWidth(rectTrasnform->Size().x);
    // The curator has yet to hang it on a floor whose ceremony waits.
    SetWallPaper(floorValue->NeedSetWallPaper() && !floorValue->IsNeedCompleteAnimation);
}

// Without paper the colour goes clear along with the sprite, so nothing of the image can show.
void FloorController::SetWallPaper(bool isHung) {
    wallPaper->sprite = isHung ? WallPaperOfRow(tableRow->RowIndex) : nullptr;
    wallPaper->color = isHung ? Colors::WHITE : Colors::CLEAR;
}

void FloorController::SetTitle() {
    const std::string untitledLanguages = GameService::Constant().HideFloorTitleLanguages.AsString();
    // A plain substring search: were the setting "ja,ko", the language "ko" would be found and the
    // title left empty, which also hides its backing.
    const bool isHidden = untitledLanguages.find(AppInfo::Current().language) != std::string::npos;
    floorNumberText->SetText(floorValue->Name.AsString());
    titleText->SetText(isHidden ? "" : floorValue->Title.AsString());
    titleBack->SetActive(!titleText->GetText().empty());
}

float FloorController::ListHeight() const {
    return tableView->DataSource()->GetHeightForRowInTableView(tableRow->RowIndex);
}

Tween& FloorController::PlayExpandHeightTween(float time) {
    return PlayHeightTween(canvas->Size().y + StageController::FOCUS_SCROLL_DISTANCE(), time);
}

// Takes the height from the data source, not from the row, so it returns to the right size
// wherever an expansion was stopped.
Tween& FloorController::PlayResetHeightTween(float time) {
    return PlayHeightTween(ListHeight(), time);
}

Tween& FloorController::PlayHeightTween(float height, float time) {
    // Two tweens at once would both keep resizing the row.
    heightTracker.Cancel();
    const int row = tableRow->RowIndex;
    // Resizes at once, yet still returns a tween, so callers can chain on it in either case.
    if (time == 0) {
        tableView->ChangeRowSize(row, height);
        return ZefTween::DelayOneFrame();
    }
    // It is tied to the index and not to this row, so the list ends up right even if the row is recycled meanwhile.
    return ZefTween::Value(tableRow->LayoutElement->PreferredHeight(), height, time)
        .SubscribeUpdate({tableView, [row](TableView& table, Vec4 size) { table.ChangeRowSize(row, size.x); }})
        .SetTracker(heightTracker);
}

} // namespace Kelmo
