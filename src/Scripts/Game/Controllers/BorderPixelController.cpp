/*
 * Places and dresses one pooled border cell, putting flips and scale back to neutral so that a
 * reused view carries neither over.
 */
#include "Scripts/Game/Controllers/BorderPixelController.h"

#include "Scripts/Game/Controllers/PixelController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {

void BorderPixelController::SetPosition(SceneObject& parent, Vec2Int cell, Vec2Int viewSize) {
    Object().SetParent(parent, Keep::Local);
    // The halving is in whole numbers: in a view 15 wide, cell 0 lies 7 cells left of the origin.
    Object().SetLocalPosition(Vec2(cell - viewSize / 2) * PixelController::SIZE);
}

void BorderPixelController::SetSprite(BorderType borderType) {
    sprite->flipX = sprite->flipY = false;
    sprite->sprite = ResourceManager::Instance().GetBorder(borderType);
}

void BorderPixelController::ReadyPulling() {
    SetScale(1, 1);
    Object().SetActive(false);
}

} // namespace Kelmo
