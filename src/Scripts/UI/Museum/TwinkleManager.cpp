/*
 * Builds the pool on Awake, with a callback that puts a twinkle under this object.
 */
#include "Scripts/UI/Museum/TwinkleManager.h"

namespace Kelmo {

void TwinkleManager::Awake() {
    ClaimInstance();
    const auto takeBack = [this](TwinkleController& twinkle) { twinkle.Object().SetParent(Object(), Keep::Local); };
    Puller = {0, twinkleTemplate, {this, takeBack}};
}

} // namespace Kelmo
