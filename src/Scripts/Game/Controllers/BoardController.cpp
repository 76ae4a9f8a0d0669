/*
 * Sets up and tears down the view of a picture: Bind takes the model, sizes the board, lays pooled
 * target views and subscribes to the model's switches and window cell. A new window cell shifts
 * the whole board object, while the switches restyle the views of pieces or targets. The targets
 * are held twice, as a list for changes to all of them and as a grid for lookup by cell, and both
 * are filled and emptied together. Bind must come first, since size, targets and switches are read
 * from the model.
 */
#include "Scripts/Game/Controllers/BoardController.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Game/Controllers/BackPixelController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PreviewPieceController.h"

namespace Kelmo {
namespace {

constexpr float GREY_TARGET_ALPHA = 0.5f;

// Passes over a piece that has no view.
template <class Visit>
void ForEachPieceView(IBoardModel& model, Visit visit) {
    for (const auto& piece : model.PieceListOnBoard()) {
        if (piece->Controller) {
            visit(*piece->Controller);
        }
    }
}

} // namespace

void BoardController::Bind(std::shared_ptr<IBoardModel> picture) {
    binder.ClearBinding();
    // Must run while the old model is still held: the views of its pieces are reached through it
    // and could not be returned to the pool afterwards.
    ClearBoard();
    model = std::move(picture);

    const Vec2 window = PixelController::SIZE * static_cast<float>(model->ViewSize());
    Object().SetSize(GetPositionAt(Size()));
    // The clear animation leaves the board scaled and the window resized, so both are set afresh
    // for a new picture.
    Object().SetLocalScale({1, 1});
    enabledTouchLayer->SetSize(window);
    LayBackPixels();
    background->size = window;
    background->sprite = nullptr;
    BindSwitches();
    SetEnabledPreview(false);
}

void BoardController::LayBackPixels() {
    backPixelsByCell = CellGrid<Ref<BackPixelController>>(Size());
    for (const auto& pixel : model->BackPixelList()) {
        BackPixelController& view = BackPixelController::Create();
        // Set before the bind, whose first run of the handlers then limits the target to the mask.
        pixel->IsInBoard.SetAsBool(true);
        view.Bind(pixel);
        backPixelControllerList.emplace_back(view);
        backPixelsByCell[view.Coordinate()] = view;
    }
    // The colour list reaches the targets through SetLetter, which reads the grid, so it is bound
    // once the grid is filled.
    GameService::Instance().ColorListManager.Bind(*this);
}

// Only the pan is applied at once. The three switches wait for a change, so new targets keep the
// coloured look that their own binding gave them.
void BoardController::BindSwitches() {
    binder.BindModelToController(model->IsEnabledTopper(), {this, &BoardController::ApplyTopperSwitch}, false);
    binder.BindModelToController(model->IsEnabledPiece(), {this, &BoardController::ApplyPieceSwitch}, false);
    binder.BindModelToController(model->IsEnabledColorMode(), {this, &BoardController::ApplyColorSwitch}, false);
    binder.BindModelToController(model->ViewCoordinate(), {this, &BoardController::Pan}, true);
}

void BoardController::ApplyTopperSwitch(IVariableReadOnly& isOn) {
    ForEachPieceView(*model, [&](PieceController& view) { view.SetEnabledTopper(isOn.AsBool()); });
}

void BoardController::ApplyPieceSwitch(IVariableReadOnly& isOn) {
    ForEachPieceView(*model, [&](PieceController& view) { view.Object().SetActive(isOn.AsBool()); });
}

void BoardController::ApplyColorSwitch(IVariableReadOnly& isOn) {
    if (isOn.AsBool()) {
        SetColoredBackPixel(BackPixelController::COLORED_ALPHA);
    } else {
        SetGrayScaleBackPixel(GREY_TARGET_ALPHA);
    }
}

void BoardController::Pan(const VectorIntVariable& viewCell) {
    // The board moves by minus the window's middle. With a view of 16 cells at cell (4, 0) the
    // middle is (12, 8), so the board's corner goes to (-12, -8) cells.
    const Vec2 middle = Vec2(viewCell.AsVector()) + static_cast<float>(model->ViewSize()) / 2;
    Object().SetLocalPosition(-middle * PixelController::SIZE);
}

void BoardController::ClearBoard() {
    // The list is emptied before its views go back, so the board keeps no reference to a view that
    // the pool may hand out again.
    for (const auto& view : std::exchange(backPixelControllerList, {})) {
        view->ReturnToPool();
    }
    backPixelsByCell = CellGrid<Ref<BackPixelController>>();
    if (model) {
        ForEachPieceView(*model, [](PieceController& view) { view.ReturnToPool(); });
    }
    GameService::Instance().ColorListManager.Unbind();
}

IBoardModel& BoardController::BoardModel() const {
    return Required(model);
}

Vec2Int BoardController::Size() const {
    return BoardModel().Size().AsVector();
}

void BoardController::SetPreview(const PieceModel& piece) {
    preview->LoadShadow(piece);
}

void BoardController::SetPreviewPosition(const PieceModel& piece) {
    const Vec2Int cell = piece.CoordinateByCurrentPosition();
    // The outline shows wherever the whole piece fits the picture; other pieces in the way are not
    // considered here.
    SetEnabledPreview(IsBoxInside(cell, piece.Size(), Size()));
    if (cell != preview->Coordinate) {
        preview->SetPosition(cell);
    }
}

void BoardController::SetEnabledPreview(bool isEnabled) {
    preview->Object().SetActive(isEnabled);
}

void BoardController::SetMaskBackPixel(bool isInBoard) {
    for (const auto& view : backPixelControllerList) {
        view->SettingMask(isInBoard);
    }
}

void BoardController::SetColoredBackPixel(float alpha) {
    for (const auto& view : backPixelControllerList) {
        view->SetColored(alpha);
    }
}

void BoardController::SetGrayScaleBackPixel(float alpha) {
    for (const auto& view : backPixelControllerList) {
        view->SetGrayScale(alpha);
    }
}

BackPixelController* BoardController::GetBackPixel(Vec2Int cell) const {
    return backPixelsByCell.Find(cell).Get();
}

void BoardController::SetLetter(Vec2Int cell, int colorIndex) {
    // The cell must hold a target, as its entry is dereferenced directly.
    backPixelsByCell[cell]->SetLetter(colorIndex);
}

} // namespace Kelmo
