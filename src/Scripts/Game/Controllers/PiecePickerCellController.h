#pragma once

#include "Engine/UI/Pointer/EventTrigger.h"
#include "Runtime/TableView/EventControlledScrollRect.h"
#include "Runtime/TableView/TableCell.h"
#include "Scripts/Game/Controllers/IPickerCell.h"

namespace Kelmo {

class BackPieceController;
class BoardController;
class PiecePickerController;
class PieceValue;

/// A cell of the play screen's picker. It decides whether a drag that starts on it scrolls the strip or takes the
/// piece.
class PiecePickerCellController : public Component, public ITableCellWithBinder, public IPickerCell {
public:
    static Vec2 GetCellSize(const PieceValue& pieceValue);

    void Bind(const RecordPtr& data, std::string_view msg) override;
    void Unbind(const RecordPtr& data, std::string_view msg) override;
    SceneObject& transform() const override { return Object(); }

    Ref<BoardController> board;
    Ref<PiecePickerController> piecePicker;
    Ref<EventControlledScrollRect> scrollView;
    Ref<EventTrigger> eventTrigger;

protected:
    void Awake() override;

private:
    void Center(SceneObject& view) const;

    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    bool Follows(const PointerEvent& event) const;
    void Decide(const PointerEvent& event);
    bool MeansToScroll(Vec2 way) const;
    void Scroll(const PointerEvent& event);
    void Take(const PointerEvent& event);
    void Release(const PointerEvent& event) const;

    Ref<BackPieceController> returnShadow;
    /// On the screen.
    Vec2 startDragPosition{};
    /// The drag has been found to be a scroll (`isScrollAction`) or a take.
    bool isCheckedDragAction = false;
    bool isScrollAction = false;
    bool isIgnoreTouch = false;
};

} // namespace Kelmo
