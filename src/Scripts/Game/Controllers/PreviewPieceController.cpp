/*
 * Dresses the preview object in the shadow sprite and size of a piece's shape, and places it by
 * board cell, so its local position follows the board's own grid.
 */
#include "Scripts/Game/Controllers/PreviewPieceController.h"

#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"

namespace Kelmo {

void PreviewPieceController::LoadShadow(const PieceModel& piece) {
    PieceController::ShowShadowOf(piece.Value(), *sprite);
    Object().SetSize(PieceController::GetSize(piece.Value()));
    SetPosition(piece.Coordinate().AsVector());
}

void PreviewPieceController::SetPosition(Vec2Int cell) {
    Coordinate = cell;
    Object().SetLocalPosition(BoardController::GetPositionAt(cell));
}

} // namespace Kelmo
