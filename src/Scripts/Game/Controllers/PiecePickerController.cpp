/*
 * Fills the picker's table with the waiting pieces whose answers lie in view, and moves pieces
 * into and out of it. The model's list holds the pieces that wait, while dataSource holds the rows
 * shown, so changes to the strip must keep both in step and then reload the table. A piece coming
 * back goes through CreateReturnCell, which opens an empty row, then Put, which flies it there,
 * and last Receive, which makes it a waiting piece again. The scroll bar's interactable flag
 * decides whether the player may scroll or take pieces.
 */
#include "Scripts/Game/Controllers/PiecePickerController.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Layout/Layout.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Stage/BoardModels.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PixelController.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

/// The share of the strip that a scroll button moves it by.
constexpr float SCROLL_STEP = 0.1f;

// Rows run sideways, so their size is a width: the piece's own plus one cell as a gap. A piece two
// cells wide takes three.
float RowSize(TableView& /*table*/, const std::vector<PieceModelPtr>& pieces, int row) {
    return PieceController::GetSize(pieces.at(static_cast<size_t>(row))->Value()).x + PixelController::SIZE.x;
}

} // namespace

void PiecePickerController::Bind(std::shared_ptr<IPickerModel> picture, PieceCreator pieceCreator) {
    binder.ClearBinding();
    model = std::move(picture);
    // Must be set before the table is filled, as its cells call it when they are bound.
    CreatePiece = std::move(pieceCreator);
    pickerTable->SetDBSource(dataSource, RowSize);
    SetScrollDistance(0);
    binder.BindModelToController(model->IsEnabledPiece(), {this, &PiecePickerController::ApplyPieceSwitch}, false);
    binder.BindModelToController(model->ViewCoordinate(), {this, &PiecePickerController::Refill}, true);
    OnChangedScroll();
}

// Rebuilds the rows from the model's list alone, so a row opened by CreateReturnCell is dropped if
// its piece has not been received yet.
void PiecePickerController::Refill() {
    dataSource->clear();
    std::ranges::copy_if(model->PieceListInPicker(), std::back_inserter(*dataSource), [this](const auto& piece) {
        return model->IsInView(*piece, piece->AnswerCoordinate().AsVector());
    });
    // By way of the start: a much shorter strip would otherwise lie far past its end.
    const float distance = ScrollDistance();
    SetScrollDistance(0);
    Reload();
    // Keeps the old distance where the new strip allows it: with 900 before and 400 scrollable
    // now, it ends at 400.
    SetScrollDistance(std::min(distance, ScrollableDistance()));
}

void PiecePickerController::Reload() {
    pickerTable->ReloadData();
    if (dataSource->empty()) {
        pickerTable->Content().SetWidth(0); // An empty table keeps its length, and the scroll bar would show it.
    }
}

void PiecePickerController::ApplyPieceSwitch() const {
    for (const auto& piece : model->PieceListInPicker()) {
        // Pieces whose rows are out of sight have no view. They pick up the switch when a cell
        // binds them.
        if (piece->Controller) {
            piece->Controller->Object().SetActive(IsEnabledPiece());
        }
    }
}

bool PiecePickerController::IsEnabledPiece() const {
    return model->IsEnabledPiece().AsBool();
}

void PiecePickerController::RemovePieceAndReload(const PieceModelPtr& piece) {
    model->PieceListInPicker().Remove(piece);
    std::erase(*dataSource, piece);
    Reload();
}

void PiecePickerController::ChangePieceInPiceker(const PieceModelPtr& piece, const PieceModelPtr& newPiece) {
    auto& pieces = model->PieceListInPicker();
    // The old piece must be in the model's list, but it may lack a row if its answer is out of
    // view. The replacement below then changes nothing.
    pieces.SetItem(pieces.IndexOf(piece), newPiece);
    std::ranges::replace(*dataSource, piece, newPiece);
    // Has to come before the reload, because a cell creates a view only for a piece whose place is
    // the picker.
    newPiece->Place().SetAsEnum(PlaceOfPiece::Picker);
    Reload();
}

void PiecePickerController::CreateReturnCell(const PieceModelPtr& piece) {
    // The second visible row, so that the cell is in sight after the reload. With row 4 first in
    // sight, the piece goes in at 5. An empty strip takes it at 0.
    const int index = dataSource->empty() ? 0 : GetVisibleIndexRange().first + 1;
    std::string trace = DescribeRows("") + fmt::format("/ AddIndex = {}", index);
    int step = 1;
    try {
        // The piece's place is not the picker yet, so the new cell leaves its view alone and stays
        // empty.
        dataSource->insert(dataSource->begin() + std::min(index, GetPickerCount()), piece);
        Reload();
        trace += DescribeRows("2");
        ++step;
        PieceController& view = *piece->Controller;
        // Needs the row to have a cell by now, as GetCell gives null for a row out of sight. In
        // the log, step 1 means the insertion or reload failed, and step 2 this lookup.
        view.homeCell = *Ref<IPickerCell>(GetCell(index));
        view.positionAtHomeCell = -view.Size() / 2.0f;
    } catch (...) {
        Log::Info("{}", pickerTable->PrintVisibleRows());
        Log::Info("[ExceptionLog] {}{}{}/{}", trace, GetCell(index) ? "" : "/_cell is null",
                  piece->Controller ? "" : "/_piece.Controller is null", step);
        throw;
    }
}

std::string PiecePickerController::DescribeRows(std::string_view suffix) const {
    const RowRange range = GetVisibleIndexRange();
    return fmt::format("/rowCount{0} : {1}/scrolldistance{0} {2}/scrollabledistance{0} {3}/tablevisible{0} : {4}"
                       "/ range{0} : {5},{6}",
                       suffix, GetPickerCount(), ScrollDistance(), ScrollableDistance(),
                       pickerTable->PrintVisibleRows(), range.first, range.count);
}

// The target is worked out once, so the strip must not move during the flight; hence the stop at
// its start. CreateReturnCell or BackupCellPosition must have set the home cell before. At 1500
// units a second, 150 units take 0.1 seconds, and anything beyond 300 units is held to 0.2.
Tween& PiecePickerController::Put(const PieceModelPtr& piece, Action<> callback) {
    Layout::Settle(); // The home cell may be new in this frame.
    const PieceController& view = *piece->Controller;
    const Vec2 home = view.homeCell->transform().WorldPosition() + view.positionAtHomeCell;
    return ZefTween::MoveWorldWithSpeedAndMaxTime(view.Object(), home, PieceController::FLIGHT_SPEED,
                                                  PieceController::MAX_RETURN_TIME)
        .SetEase(EaseType::InOutQuad)
        .SubscribeStart({this, &PiecePickerController::StopScrollMovement})
        .SubscribeComplete({this, [this, piece] { Receive(piece); }})
        .SubscribeComplete(std::move(callback));
}

// The row already exists, so no reload is needed. The view is placed and sorted before the place
// changes, as the handlers of the place switch off the shadow and clipping but do not restore the
// drawing order from the flight.
void PiecePickerController::Receive(const PieceModelPtr& piece) {
    PieceController& view = *piece->Controller;
    view.Object().SetParent(view.homeCell->transform(), Keep::Local);
    view.Object().SetLocalPosition(view.positionAtHomeCell);
    view.SetZOrder({0, 0});
    // Without this the cell would ignore touches on the returned piece.
    view.homeCell->Piece = piece;
    piece->Place().SetAsEnum(PlaceOfPiece::Picker);
    model->PieceListInPicker().Add(piece);
    soundManager->PlayPutPieceSound();
}

Tween& PiecePickerController::PlayScrollTween(float from, float to, float time) {
    return ZefTween::Value(from, to, time).SubscribeUpdate({this, [this](Vec4 value) { SetScrollDistance(value.x); }});
}

void PiecePickerController::ScrollLeft() {
    ScrollBy(-SCROLL_STEP);
}

void PiecePickerController::ScrollRight() {
    ScrollBy(SCROLL_STEP);
}

void PiecePickerController::ScrollBy(float fraction) {
    // A second finger must not scroll a lifted piece's home out of sight.
    if (Interactable()) {
        // The bar's value runs from 0 to 1, so a step is a tenth of the scrollable length, however
        // long the strip is.
        scrollbar->SetValue(scrollbar->Value() + fraction);
    }
}

void PiecePickerController::OnChangedScroll() {
    // A handle that fills the bar means that the whole strip fits, and then both buttons are off.
    const bool canScroll = scrollbar->Size() < 1;
    scrollLeftButton->SetInteractable(canScroll && scrollbar->Value() != 0);
    scrollRightButton->SetInteractable(canScroll && scrollbar->Value() != 1);
}

IPickerCell* PiecePickerController::GetCell(int index) const {
    const TableRow* row = pickerTable->GetRow(index);
    return row ? row->Cells.front()->Object().GetComponent<IPickerCell>() : nullptr;
}

// Cells and ScrollBy ask Interactable, which reads the scroll bar, so this also stops new presses
// on pieces and the scroll buttons.
void PiecePickerController::SetInteractable(bool isInteractable) {
    scrollbar->SetInteractable(isInteractable);
    scrollRect->SetEnabled(isInteractable);
}

} // namespace Kelmo
