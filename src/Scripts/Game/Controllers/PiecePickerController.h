#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Scrollbar.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/TableView/TableView.h"
#include "Scripts/Game/Controllers/IPickerCell.h"

#include <functional>

namespace Kelmo {

class IPickerModel;
class SoundManager;

/// The scrolling strip of the pieces that wait to be put, as far as their answers lie in the board's window.
/// A piece has a view only while its row is in sight.
class PiecePickerController : public Component {
public:
    /// Makes a piece's view, with its drag callbacks, and gives the piece back.
    using PieceCreator = std::function<PieceModelPtr(const PieceModelPtr&)>;

    void Bind(std::shared_ptr<IPickerModel> picture, PieceCreator pieceCreator);
    void Reload();
    void RemovePieceAndReload(const PieceModelPtr& piece);
    void ChangePieceInPiceker(const PieceModelPtr& piece, const PieceModelPtr& newPiece);

    /// Opens a row in sight for a piece from the board, and makes it the piece's home.
    void CreateReturnCell(const PieceModelPtr& piece);
    /// Flies a piece into its home cell.
    Tween& Put(const PieceModelPtr& piece, Action<> callback);
    bool IsOnWorldPosiiton(Vec2 position) const { return Object().ContainsWorldPoint(position); }

    float ScrollDistance() const { return pickerTable->scrollDistance(); }
    void SetScrollDistance(float distance) { pickerTable->SetScrollDistance(distance); }
    float ScrollableDistance() const { return pickerTable->scrollableDistance(); }
    Tween& PlayScrollTween(float from, float to, float time);
    void StopScrollMovement() { pickerTable->StopScrollMovement(); }
    void ScrollLeft();
    void ScrollRight();
    void OnChangedScroll();

    /// Null when the row is not in sight.
    IPickerCell* GetCell(int index) const;
    int GetPickerCount() const { return static_cast<int>(dataSource->size()); }
    RowRange GetVisibleIndexRange() const { return pickerTable->VisibleRowRange(); }
    bool IsEnabledPiece() const;
    IPickerModel& ModelForLog() const { return *model; }

    /// Whether the player may scroll it and take pieces out.
    bool Interactable() const { return scrollbar->IsInteractable(); }
    void SetInteractable(bool isInteractable);

    Ref<TableView> pickerTable;
    Ref<SoundManager> soundManager;
    Ref<Scrollbar> scrollbar;
    Ref<EventControlledScrollRect> scrollRect;
    Ref<Button> scrollLeftButton;
    Ref<Button> scrollRightButton;

    /// The last piece whose drag out of a cell ended.
    PieceModelPtr LastPickedPiece;
    PieceCreator CreatePiece;

private:
    void Refill();
    void ApplyPieceSwitch() const;
    void ScrollBy(float fraction);
    void Receive(const PieceModelPtr& piece);
    std::string DescribeRows(std::string_view suffix) const;

    std::shared_ptr<IPickerModel> model;
    /// The rows: the waiting pieces in view, and the return places.
    std::shared_ptr<std::vector<PieceModelPtr>> dataSource = std::make_shared<std::vector<PieceModelPtr>>();
    ModelBinder binder;
};

} // namespace Kelmo
