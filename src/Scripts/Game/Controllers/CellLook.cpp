/*
 * Stateless helpers that turn a cell, a board flag or a tile's colour into a position, a mask mode
 * or a cover.
 */
#include "Scripts/Game/Controllers/CellLook.h"

#include "Scripts/Game/Controllers/PixelController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo::CellLook {

Vec2 CenterOf(Vec2Int cell) {
    return (Vec2(cell) + 0.5f) * PixelController::SIZE;
}

MaskInteraction Masking(bool isInBoard) {
    return isInBoard ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
}

void SetCover(SpriteRenderer& cover, int colorIndex, Color tileColor) {
    constexpr float LIGHT_CHANNEL_SUM = 2.5f;
    constexpr Color ON_LIGHT{0.7f, 0.7f, 0.7f, 0.7f};
    constexpr Color ON_DARK{1, 1, 1, 0.7f};
    cover.sprite = ResourceManager::Instance().GetBackPixelCover(colorIndex);
    // A tile of (0.9, 0.9, 0.8) sums to 2.6 and gets the grey tone; pure yellow sums to 2 and gets
    // white.
    cover.color = tileColor.r + tileColor.g + tileColor.b >= LIGHT_CHANNEL_SUM ? ON_LIGHT : ON_DARK;
}

} // namespace Kelmo::CellLook
