#pragma once

#include "Runtime/Tween/TweenPool.h"

namespace Kelmo {

/// The last parameter of every factory: the pool to make the tween in, and the place in the code that asks. Leave it
/// out for the default pool, or pass a pool.
struct TweenSite {
    TweenSite(Ref<TweenPool> pool = {}, std::source_location caller = std::source_location::current())
        : pool(std::move(pool)), caller(caller) {}
    TweenSite(TweenPool& pool, std::source_location caller = std::source_location::current())
        : pool(pool), caller(caller) {}

    /// A playing tween of that type, which goes from one value to another.
    Tween& Make(TweenType type, Ref<SceneObject> target, Vec4 from, Vec4 to, float time) const;

    Ref<TweenPool> pool;
    std::source_location caller;
};

} // namespace Kelmo
