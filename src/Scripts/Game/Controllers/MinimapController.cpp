/*
 * Paints the picture into a small texture, one pixel for each cell, and lets touches on it move
 * the board's window. SetStage draws the faded targets and then follows the model: added pieces
 * appear in their colours, removed ones turn grey, and the frame tracks the window's cell. A touch
 * writes only that cell to the model, and the frame moves through the subscription. SetStage does
 * not release a former stage, so Unbind has to come before a change of stage.
 */
#include "Scripts/Game/Controllers/MinimapController.h"

#include "Engine/Render/Camera.h"
#include "Runtime/Touch/TouchNotifier.h"
#include "Scripts/Data/Stage/StageModel.h"

namespace Kelmo {
namespace {

/// A touch moves the window in steps of so many cells.
constexpr int VIEW_STEP = 4;

Color Faded(Color color) {
    constexpr float ALPHA = 0.3f;
    const float grey = color.Luminance();
    return {grey, grey, grey, ALPHA};
}

template <class Shade>
void Stamp(Texture& texture, const PieceModel& piece, Shade shade) {
    for (const auto& pixel : piece.PixelList) {
        // On removal the piece must still have the cell at which it was painted, or other pixels
        // would turn grey.
        const Vec2Int cell = piece.Coordinate().AsVector() + pixel->Coordinate().AsVector();
        texture.SetPixel(cell.x, cell.y, shade(pixel->Color.AsColor()));
    }
}

} // namespace

void MinimapController::Awake() {
    touchNotifier->OnTouchDown.Add({this, [this](Vec2 position, int) { MoveViewTo(position); }});
    touchNotifier->OnTouchMove.Add({this, [this](Vec2, Vec2 position, int) { MoveViewTo(position); }});
}

void MinimapController::SetStage(std::shared_ptr<StageModel> picture) {
    stage = std::move(picture);
    texture = Texture::Create(stage->Size().AsVector());
    for (const auto& pixel : stage->BackPixelList()) {
        texture->SetPixel(pixel->Coordinate().X(), pixel->Coordinate().Y(), Faded(pixel->Color.AsColor()));
    }
    minimapImage->sprite = Sprite::Create(texture);
    // Needs the texture, whose size gives the cell size, and must precede the subscription to the
    // window's cell, which places the frame at once.
    FitImage();
    stage->PieceListOnBoard().OnAddedValueActions.Add({this, &MinimapController::Paint});
    stage->PieceListOnBoard().OnRemvoedValueActions.Add({this, &MinimapController::GreyOut});
    stage->ViewCoordinate().Subscribe({this, &MinimapController::MoveViewFrame}, true);
}

void MinimapController::Unbind() {
    if (const auto bound = std::exchange(stage, nullptr)) {
        // Names the same owner and methods as SetStage, since that pair identifies the
        // subscription to remove.
        bound->PieceListOnBoard().OnAddedValueActions.Remove({this, &MinimapController::Paint});
        bound->PieceListOnBoard().OnRemvoedValueActions.Remove({this, &MinimapController::GreyOut});
        bound->ViewCoordinate().Unsubscribe({this, &MinimapController::MoveViewFrame});
    }
}

bool MinimapController::IsEnabledTouchPoint(Vec2 worldPosition) const {
    return minimapImage->Object().ContainsWorldPoint(worldPosition);
}

float MinimapController::CellSize() const {
    const Vec2 room = Object().Size() / Vec2(texture->Size());
    // The smaller ratio lets the whole picture fit: a room of 200 by 100 for 20 by 20 cells gives
    // 5.
    return std::min(room.x, room.y);
}

void MinimapController::FitImage() {
    minimapImage->Object().SetSize(Vec2(texture->Size()) * CellSize());
    // Divided by the frame's own scale, so that the frame as drawn spans exactly the cells of the
    // window.
    previewRect->SetSize(CellSize() * static_cast<float>(stage->ViewSize()) / previewRect->LocalScale());
}

void MinimapController::Paint(const PieceModelPtr& piece) {
    Stamp(*texture, *piece, std::identity{});
}

void MinimapController::GreyOut(const PieceModelPtr& piece) {
    Stamp(*texture, *piece, Faded);
}

void MinimapController::MoveViewFrame() {
    previewRect->SetAnchoredPosition(Vec2(stage->ViewCoordinate().AsVector()) * CellSize());
}

void MinimapController::MoveViewTo(Vec2 worldPosition) {
    // Moving the window refills the picker, which would take a piece in the air its home. A hint flies its pieces
    // without the lock, but behind the blocker.
    if (!IsLive() || !stage || stage->IsControlBlock.AsBool() || !IsEnabledTouchPoint(worldPosition) ||
        TopmostHit(Camera::WorldToScreen(worldPosition))) {
        return;
    }
    const Vec2 corner = worldPosition - minimapImage->Object().WorldRect().min - previewRect->Size();
    const Vec2Int limit = stage->Size().AsVector() - stage->ViewSize();
    // Clamped first and then rounded down to a multiple of VIEW_STEP: with a limit of 8, a wanted
    // 11 becomes 8 and a wanted 7 becomes 4. The lower bound is applied after the limit, so a
    // picture smaller than the window, whose limit is negative, gives 0.
    const Vec2Int cell = glm::max(glm::min(Vec2Int(corner / CellSize()), limit), 0) / VIEW_STEP * VIEW_STEP;
    // A drag within the same step writes nothing to the model.
    if (cell != stage->ViewCoordinate().AsVector()) {
        stage->ViewCoordinate().SetAsVector(cell);
    }
}

} // namespace Kelmo
