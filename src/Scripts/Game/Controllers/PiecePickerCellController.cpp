/*
 * Turns touches on one cell of the strip into either a scroll or a drag of the cell's piece. A
 * press records its start, and the first move beyond the tap slack settles which of the two it is.
 * Later moves go to the scroll view or to the piece's drag callbacks, and the release ends
 * whichever is running. Three flags carry this state between events, and Bind resets them because
 * the table gives the cell a new record.
 */
#include "Scripts/Game/Controllers/PiecePickerCellController.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Graphic.h"
#include "Scripts/Game/Controllers/BackPieceController.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"

namespace Kelmo {
namespace {

/// The cell is so much higher than its piece, to be easy to hit.
constexpr float EXTRA_HEIGHT = 100;
/// A drag scrolls when it goes this many times further sideways than up or down.
constexpr float SCROLL_FLATNESS = 1.5f;
/// A scroll that rises so far above its start takes the piece after all.
constexpr float TAKING_RISE = 50;

} // namespace

Vec2 PiecePickerCellController::GetCellSize(const PieceValue& pieceValue) {
    return PieceController::GetSize(pieceValue) + Vec2{0, EXTRA_HEIGHT};
}

void PiecePickerCellController::Awake() {
    eventTrigger->onPointerDown.Add({this, &PiecePickerCellController::OnPointerDown});
    eventTrigger->onDrag.Add({this, &PiecePickerCellController::OnDrag});
    eventTrigger->onPointerUp.Add({this, &PiecePickerCellController::OnPointerUp});
}

void PiecePickerCellController::Bind(const RecordPtr& data, std::string_view /*msg*/) {
    const auto piece = std::dynamic_pointer_cast<PieceModel>(data);
    Object().SetSize(GetCellSize(piece->Value()));
    returnShadow = BackPieceController::Create(std::make_shared<BackPieceModel>(*piece));
    Center(returnShadow->Object());
    isCheckedDragAction = isScrollAction = false;
    // A finger that is still down pressed whatever the cell showed before.
    isIgnoreTouch = true;
    // A row may stand for a piece that is not in the strip, such as one opened by
    // CreateReturnCell. It then shows just the back shadow, and touches are ignored until Receive
    // fills in Piece.
    if (piece->Place().AsEnum() != PlaceOfPiece::Picker) {
        return;
    }
    Piece = piecePicker->CreatePiece(piece);
    // Makes the new view run its place handlers, which hide the shadow it was created with and set
    // its letters.
    Piece->Place().NotifyChanged();
    PieceController& view = *Piece->Controller;
    Center(view.Object());
    view.SetZOrder({0, 0});
    view.Object().SetActive(piecePicker->IsEnabledPiece());
}

void PiecePickerCellController::Unbind(const RecordPtr& data, std::string_view /*msg*/) {
    Piece = nullptr;
    BackPieceController::Puller().PullingObject(std::exchange(returnShadow, nullptr));
    // A piece that is lifted or on the board keeps its view when its row goes; it no longer
    // belongs to this cell.
    if (const auto* piece = dynamic_cast<PieceModel*>(data.get());
        piece && piece->Place().AsEnum() == PlaceOfPiece::Picker) {
        PieceController::Puller().PullingObject(piece->Controller);
    }
}

void PiecePickerCellController::Center(SceneObject& view) const {
    view.SetParent(Object(), Keep::Local);
    // Puts the middle of the view on the cell's own origin. CreateReturnCell computes the same
    // offset for a returning piece, so the two must agree.
    view.SetLocalPosition(-view.Size() / 2.0f);
}

void PiecePickerCellController::OnPointerDown(const PointerEvent& event) {
    // Further fingers are ignored, and so is a new press while a drag is already settled, since it
    // would move the start of that drag.
    if (event.pointerId > 0 || isCheckedDragAction) {
        return;
    }
    isIgnoreTouch = !piecePicker->Interactable();
    if (!isIgnoreTouch) {
        startDragPosition = event.position;
        piecePicker->StopScrollMovement();
    }
}

bool PiecePickerCellController::Follows(const PointerEvent& event) const {
    return event.pointerId <= 0 && !isIgnoreTouch && Piece;
}

void PiecePickerCellController::OnDrag(const PointerEvent& event) {
    if (!Follows(event)) {
        return;
    }
    // Read before the calls, because Decide and Scroll change the flags. In the log, 1 is
    // deciding, 2 scrolling and 3 carrying the piece.
    const int step = !isCheckedDragAction ? 1 : isScrollAction ? 2 : 3;
    try {
        if (!isCheckedDragAction) {
            Decide(event);
        } else if (isScrollAction) {
            Scroll(event);
        } else {
            Piece->Controller->OnDragAction(Piece, event.worldPosition);
        }
    } catch (...) {
        Log::Info("[Exception Log] {}/ boardPieceCount:{}/ pickerCount : {}", step, board->PieceCount(),
                  piecePicker->ModelForLog().PieceListInPicker().Count());
        throw;
    }
}

void PiecePickerCellController::Decide(const PointerEvent& event) {
    const Vec2 way = event.position - startDragPosition;
    if (glm::length(way) <= IDragHandler::TAP_SLACK) {
        return;
    }
    // Set even if Take then refuses the touch, so that the drag is not decided again on the next
    // move. OnPointerUp clears it.
    isCheckedDragAction = true;
    isScrollAction = MeansToScroll(way);
    if (isScrollAction) {
        scrollView->OnBeginDrag(event);
    } else {
        Take(event);
    }
}

// A drag to the right moves towards the start of the strip, one to the left towards its end. Where
// there is nothing left to scroll that way, the drag takes the piece at any angle. Otherwise 30
// across and 18 up scrolls, as 30 is more than 27, while 30 across and 20 up takes the piece.
bool PiecePickerCellController::MeansToScroll(Vec2 way) const {
    const float distance = piecePicker->ScrollDistance();
    const bool isAtThatEnd = way.x > 0 ? distance <= 0 : distance >= piecePicker->ScrollableDistance();
    return !isAtThatEnd && std::abs(way.x) > SCROLL_FLATNESS * std::abs(way.y);
}

void PiecePickerCellController::Scroll(const PointerEvent& event) {
    // Measured from the press, not from the last event, and a rise of exactly 50 still scrolls.
    // Once the piece is taken, moving down again does not resume the scroll.
    if (event.position.y - startDragPosition.y <= TAKING_RISE) {
        scrollView->OnDrag(event);
        return;
    }
    isScrollAction = false;
    scrollView->OnEndDrag(event);
    // Comes after the end of the scroll, so that no leftover movement carries the piece's cell
    // along.
    piecePicker->StopScrollMovement();
    Take(event);
}

void PiecePickerCellController::Take(const PointerEvent& event) {
    // Since the press, a key or another finger may have opened a popup or started a hint.
    const Graphic* hit = TopmostHit(startDragPosition);
    if (!hit || !hit->Object().IsWithin(piecePicker->Object())) {
        // Drops the rest of this touch. The next accepted press sets the flag afresh.
        isIgnoreTouch = true;
        return;
    }
    Piece->Controller->OnBeginDragAction(Piece, event.worldPosition);
    Piece->Controller->OnDragAction(Piece, event.worldPosition);
}

void PiecePickerCellController::OnPointerUp(const PointerEvent& event) {
    // The order of the tests matters. Another finger's release returns before the flag is touched,
    // while the release of an ignored touch still clears it, so the next press is not blocked. A
    // tap was never settled and ends here.
    if (event.pointerId > 0 || !std::exchange(isCheckedDragAction, false) || !Follows(event)) {
        return;
    }
    if (isScrollAction) {
        scrollView->OnEndDrag(event);
    } else {
        Release(event);
    }
}

void PiecePickerCellController::Release(const PointerEvent& event) const {
    const PieceModelPtr piece = Piece; // The put reloads the strip, which empties this cell.
    try {
        if (event.isCanceled) {
            piece->Controller->OnCancelDragAction(piece, event.worldPosition);
        } else {
            // Recorded before the callback, so the callback can already read it. A canceled drag
            // leaves the earlier piece in place.
            piecePicker->LastPickedPiece = piece;
            piece->Controller->OnEndDragAction(piece, event.worldPosition);
        }
    } catch (...) {
        Log::Info("[Exception Log] {}/{}", piece->Controller ? "controller is not null" : "controller is null",
                  event.isCanceled ? 1 : 2);
        throw;
    }
}

} // namespace Kelmo
