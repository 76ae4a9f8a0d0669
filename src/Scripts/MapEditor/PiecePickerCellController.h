/*
 * Connects a recycled table cell with the piece it shows, so that dragging the cell drags the
 * piece. The inherited Piece is the shared state: binding fills it, unbinding empties it, and the
 * drag handlers read it.
 */
#pragma once

#include "Engine/UI/Pointer/EventTrigger.h"
#include "Runtime/TableView/TableCell.h"
#include "Scripts/Game/Controllers/PieceController.h"

namespace Kelmo {
class PiecePickerController;
}

namespace Kelmo::MapEditor {

/// A cell of the piece editor's picker. Every drag takes the piece; the strip is scrolled by its bar.
class PiecePickerCellController : public Component, public ITableCellWithBinder, public IPickerCell {
public:
    static Vec2 GetCellSize(const PieceValue& pieceValue);

    void Bind(const RecordPtr& data, std::string_view msg) override;
    void Unbind(const RecordPtr& data, std::string_view msg) override;
    SceneObject& transform() const override { return Object(); }

    // Its CreatePiece supplies the view for a bound model.
    Ref<PiecePickerController> piecePicker;
    Ref<EventTrigger> eventTrigger;

protected:
    void Awake() override;

private:
    using DragCallbacks = Callbacks<const PieceModelPtr&, Vec2> PieceController::*;

    void OnBeginDrag(const PointerEvent& event) const;
    void OnDrag(const PointerEvent& event) const;
    void OnEndDrag(const PointerEvent& event) const;
    // Calls the chosen callback with the piece and the pointer's world position; an empty cell
    // ignores the event.
    void HandToPiece(DragCallbacks callbacks, const PointerEvent& event) const;
};

} // namespace Kelmo::MapEditor
