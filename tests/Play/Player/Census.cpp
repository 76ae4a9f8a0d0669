/*
 * Reads the live counts that the counted types keep, and the size of the heap.
 */
#include "Play/Player/Census.h"

#include "Engine/Render/Texture.h"
#include "Runtime/Tween/Tween.h"

#include <malloc.h>

namespace Kelmo {

Tally TakeCensus() {
    // Large blocks are mapped outside the arenas and appear only in hblkhd, so both fields are
    // added.
    const auto heap = mallinfo2();
    return {{"objects", Counted<SceneObject>::Alive()},
            {"tweens", Counted<Tween>::Alive()},
            {"subscriptions", Counted<Subscription>::Alive()},
            {"textures", Counted<Texture>::Alive()},
            {"heap KB", (heap.uordblks + heap.hblkhd) / 1024}};
}

} // namespace Kelmo
