/*
 * Shows one cut at a time as a finished board beside a picker that offers the shapes. A change of
 * the selection leads to loadGroup, which rebuilds stage, board and picker, while createPiece ties
 * new pieces to the drag methods. Drops are written to shownGroup, which is either the table's own
 * row or a transformed copy. Loading, closing and asking for a new cut each end a running drag
 * first.
 */
#include "Scripts/MapEditor/PieceEditorController.h"

#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Data/Player/PlayerFiles.h"
#include "Scripts/Game/Controllers/BackPixelController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/MapEditor/EditorBoard.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"

namespace Kelmo {
namespace {

/// The design table's counter starts again at every launch, and the deals draw on it too; this number is taken by no
/// cut of either table, so that a new cut can join the design table as it is.
int UnusedCutNumber() {
    const GameService& game = GameService::Instance();
    // With empty tables the result is 1; with 7 and 12 as the highest numbers of the two tables it
    // is 13.
    int highest = 0;
    for (const TableContainer<PieceGroup>* table : {&game.PieceGroupTable, &game.CustomPieceGroupTable}) {
        for (const auto& cut : *table) {
            highest = std::max(highest, cut->No.AsInt());
        }
    }
    return highest + 1;
}

} // namespace

void PieceEditorController::Awake() {
    // Selecting is enough to show a cut: the buttons, SelectFirstRow and AddRow rely on this and
    // do not load anything themselves.
    GroupSelector.OnChangedValueActions.Add({this, &PieceEditorController::loadGroup});
}

OnCloseUIResult PieceEditorController::OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback,
                                                  const std::any& parameter) {
    // Must come before the base class closes the screen, so that a lifted piece is settled while
    // the board is still in use.
    CancelDrag();
    return EditorScreen::OnClosedUI(fromUI, std::move(finishCallback), parameter);
}

void PieceEditorController::OnClickedNextButton() {
    if (GroupSelector.HasNext()) {
        GroupSelector.SelectNext();
    }
}

void PieceEditorController::OnClickedPrevButton() {
    if (GroupSelector.HasPrev()) {
        GroupSelector.SelectPrev();
    }
}

void PieceEditorController::OnClickedNewButton() {
    CancelDrag();
    AskForSize();
}

void PieceEditorController::OnClickedSaveButton() {
    const GroupPtr& group = GroupSelector.Current();
    if (!group) {
        return;
    }
    // Points shownGroup back at the table's row, so that drops after a save edit that row and no
    // longer a copy.
    loadGroup(group);
    const bool isSaved = PlayerFiles::TrySave(Table());
    if (isSaved) {
        Log::Info("[PieceEditor] Saved {}", group->ToString());
    }
    ConfirmPopup::Show(TranslateManager::GetText(isSaved ? "editor_cuts_saved" : "editor_save_failed"));
}

void PieceEditorController::OnClickedTransformButton() {
    if (const GroupPtr& group = GroupSelector.Current()) {
        // Starts from the selected row and not from shownGroup, so a second press does not build
        // on the first, and pieces moved on the earlier copy are left behind.
        loadGroup(group->TransformRandom());
    }
}

void PieceEditorController::AddRow(Vec2Int size) {
    // Found before the row is added, so that the number the new row is born with does not count in
    // the search.
    const int number = UnusedCutNumber();
    Table().Emplace(size)->No.SetAsInt(number);
    GroupSelector.SelectLast();
}

void PieceEditorController::loadGroup(const GroupPtr& group) {
    // First of all, because a piece in the air goes back to the board, which still has to show the
    // old stage.
    CancelDrag();
    shownGroup = group;
    stage = EditorBoard::MakeBlankStage(group->BoardSize.AsVector());
    EditorBoard::Load(*board, stage);
    for (const auto& entry : group->PieceList) {
        const PieceModelPtr piece = createPiece(std::make_shared<PieceModel>(*entry));
        piece->Controller->Object().SetParent(board->Object(), Keep::Local);
        // The stored answer becomes the present place, so the cut appears already solved.
        piece->Coordinate().SetAsVector(piece->AnswerCoordinate().AsVector());
        board->PutPiece(piece, true);
    }
    // One entry for each shape; EndDrag replaces an entry once its piece is taken.
    for (const auto& shape : GameService::Instance().PieceTable) {
        stage->PieceListInPicker().Emplace(AnswerPieceEntity(shape->No.AsInt()));
    }
    piecePicker->Object().SetActive(true);
    // Bound only after the list is filled. The picker calls createPiece for its cells, so its
    // pieces get the same callbacks as those on the board.
    piecePicker->Bind(stage, std::bind_front(&PieceEditorController::createPiece, this));
    board->SetColoredBackPixel(BackPixelController::COLORED_ALPHA);
    stage->IsEnabledTopper().SetAsBool(true);
    ShowCaption();
    // Looks up the selected row, since a transformed copy has no index in the table.
    ShowPlace(Table().IndexOf(GroupSelector.Current()));
}

// Gives the model a view and connects it to setMove, movePiece, putPiece and CancelDrag. The
// colour lookup throws for a shape letter that pieceColors lacks.
PieceModelPtr PieceEditorController::createPiece(const PieceModelPtr& piece) {
    PieceController& view = PieceController::Create(piece);
    view.SetEnabledTopper(true);
    view.SetEnabledCracterOnBlock(false);
    // Only the tiles are tinted: the piece itself stays as white as its targets, so the board never finds it wrong.
    for (const auto& pixel : piece->PixelList) {
        pixel->Controller.As<PixelController>()->sprite->color = pieceColors.at(piece->Value().Shape.AsString());
    }
    view.OnBeginDragAction.Add({this, &PieceEditorController::setMove});
    view.OnDragAction.Add({this, &PieceEditorController::movePiece});
    view.OnEndDragAction.Add({this, &PieceEditorController::putPiece});
    view.OnCancelDragAction.Add({this, [this] { CancelDrag(); }});
    return piece;
}

void PieceEditorController::ShowCaption() const {
    const Vec2Int size = board->Size();
    // A 4 X 4 board that holds three pieces of four cells has 16 - 12 = 4 free cells.
    int freeCells = size.x * size.y;
    for (const auto& piece : stage->PieceListOnBoard()) {
        freeCells -= piece->PixelList.Count();
    }
    // A copy is announced as such even when its board is full, because this case is tested first.
    const bool isCopy = shownGroup != GroupSelector.Current();
    const std::string state = isCopy           ? TranslateManager::GetText("editor_cut_copy")
                              : freeCells == 0 ? TranslateManager::GetText("editor_cut_complete")
                                               : TranslateManager::Format("editor_cut_free", freeCells);
    captionText->SetText(fmt::format("{} X {} · {}", size.x, size.y, state));
}

} // namespace Kelmo
