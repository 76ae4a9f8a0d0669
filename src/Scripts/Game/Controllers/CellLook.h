#pragma once

#include "Engine/Render/SpriteRenderer.h"

// What the tiles of pieces and of targets have in common.
namespace Kelmo::CellLook {

/// The middle of a cell.
Vec2 CenterOf(Vec2Int cell);
MaskInteraction Masking(bool isInBoard);
/// Gives the renderer the letter or number of a colour index, toned for a tile of that colour; nothing for -1.
void SetCover(SpriteRenderer& cover, int colorIndex, Color tileColor);

} // namespace Kelmo::CellLook
