#pragma once

#include "Scripts/Data/Player/PlayingStageEntity.h"

namespace Kelmo {

/// Every cell of a square, along a spiral from its centre out to (0, 0).
std::vector<Vec2Int> tonadoPattern(int size);

/// Locks a new game's pieces at their answers, all but `count`, which go to the picker: a patch around the centre of
/// the square of that side in the board's lower-left corner. With a count of 0 or less, all stay in the picker.
void DealPieces(PlayingStageEntity& game, int count, int windowSide);

} // namespace Kelmo
