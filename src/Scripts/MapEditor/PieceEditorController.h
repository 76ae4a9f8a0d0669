#pragma once

#include "Runtime/Extensions/ListValueSelector.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/MapEditor/EditorScreen.h"

#include <map>

namespace Kelmo {

/// Lays the cuts of the table "CustomPieceGroup" from a picker that never runs out of any shape. The cut that is shown
/// follows every drop; the table is written only when asked.
class PieceEditorController : public EditorScreen {
public:
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override;

    void OnClickedNextButton();
    void OnClickedPrevButton();
    void OnClickedNewButton();
    /// Also logs the selected cut as a row for the design table, and shows it again in place of a transformed copy.
    void OnClickedSaveButton();
    /// Shows a mirrored, flipped and turned copy, as the game might deal it. The copy is in no table.
    void OnClickedTransformButton();

    Ref<PiecePickerController> piecePicker;
    /// By the letter of the shape.
    std::map<std::string, Color> pieceColors;

protected:
    void Awake() override;

private:
    using GroupPtr = std::shared_ptr<PieceGroup>;

    static TableContainer<PieceGroup>& Table() { return GameService::Instance().CustomPieceGroupTable; }

    int RowCount() const override { return Table().Count(); }
    void SelectFirstRow() override { GroupSelector.SelectFirst(); }
    void AddRow(Vec2Int size) override;
    void loadGroup(const GroupPtr& group);
    PieceModelPtr createPiece(const PieceModelPtr& piece);
    void ShowCaption() const;

    // Dragging: PieceEditorDragging.cpp.
    void OnTouchDown(Vec2 point, int finger) override;
    void OnTouchMove(Vec2 start, Vec2 point, int finger) override;
    void OnTouchUp(Vec2 start, Vec2 point, int finger) override;
    void setMove(const PieceModelPtr& piece, Vec2 position);
    void movePiece(const PieceModelPtr& piece, Vec2 position) const;
    void putPiece(const PieceModelPtr& piece, Vec2 position);
    /// Leaves the board as it was before the piece in the air, if any, was lifted.
    void CancelDrag();
    void EndDrag();
    void WriteCut() const;

    ListValueSelector<GroupPtr> GroupSelector{Table()};
    /// The selected cut, or a transformed copy of it.
    GroupPtr shownGroup;
    StageModelPtr stage;
    /// The one piece in the air.
    PieceModelPtr selectedPiece;
    /// The finger that lifted it from the board; the picker's cells follow their own.
    std::optional<int> boardFinger;
};

} // namespace Kelmo
