/*
 * Chooses which pieces of a new game the player has to place. All pieces are first locked on the
 * board at their answers, then a walk along the spiral from the centre frees the owner of each
 * cell it meets until enough are in the picker.
 */
#include "Scripts/Data/Stage/Deal.h"

#include "Scripts/Data/Stage/Cells.h"

namespace Kelmo {

std::vector<Vec2Int> tonadoPattern(int size) {
    std::vector<Vec2Int> cells;
    Vec2Int cell{0, -1};
    Vec2Int direction{0, 1};
    // Inward and clockwise, the legs are size, size - 1, size - 1, size - 2, size - 2, ... cells long.
    for (int leg = 1; size - leg / 2 > 0; ++leg) {
        for (int step = 0; step < size - leg / 2; ++step) {
            cells.push_back(cell += direction);
        }
        direction = {direction.y, -direction.x};
    }
    // Size 3 was walked from (0, 0) up, right, down, left and up to (1, 1); reversed, it starts at
    // that centre.
    std::ranges::reverse(cells);
    return cells;
}

void DealPieces(PlayingStageEntity& game, int count, int windowSide) {
    if (count <= 0) {
        return;
    }
    CellGrid<PieceEntity*> owners(game.Size().AsVector());
    for (const auto& piece : game.PieceList) {
        piece->Place.SetAsEnum(PlaceOfPiece::Board);
        piece->IsLock.SetAsBool(true);
        piece->Coordinate.SetAsVector(piece->AnswerCoordinate.AsVector());
        for (const Vec2Int cell : piece->AnswerCells()) {
            owners[cell] = piece.get();
        }
    }
    for (const Vec2Int cell : tonadoPattern(windowSide)) {
        // The lock marks pieces not yet dealt, so one that covers several cells counts once. Cells
        // off a small board have no owner.
        if (PieceEntity* piece = owners.Find(cell); piece && piece->IsLock.AsBool()) {
            piece->Place.SetAsEnum(PlaceOfPiece::Picker);
            piece->IsLock.SetAsBool(false);
            if (--count == 0) {
                return;
            }
        }
    }
}

} // namespace Kelmo
