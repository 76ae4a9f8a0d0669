#include "Runtime/Tween/ZefTween.h"

#include "Engine/Core/Registry.h"
#include "Runtime/Tween/MainThreadQueue.h"

namespace Kelmo {
namespace {

struct Pools {
    Ref<TweenPool> defaultPool;
    Ref<TweenPool> selfCreatedPool;
};

/// It alone drains the main-thread queue, so that no posted action is lost with a scene's pool.
TweenPool& LastingPool() {
    Ref<TweenPool>& pool = Global<Pools>().selfCreatedPool;
    if (!pool) {
        pool = SceneObject::Create("TweenPool").AddComponent<TweenPool>();
        pool->DontDestroy();
        pool->afterPass.Add([&queue = Global<MainThreadQueue>()] { queue.Drain(); });
    }
    return *pool;
}

} // namespace

TweenPool& ZefTween::DefaultPool() {
    TweenPool& lasting = LastingPool();
    Ref<TweenPool>& pool = Global<Pools>().defaultPool;
    if (!pool) {
        pool = lasting;
    }
    return *pool;
}

void ZefTween::SetDefaultPool(Ref<TweenPool> pool) {
    Global<Pools>().defaultPool = std::move(pool);
}

bool ZefTween::IsCurrentDefaultPool(const Ref<TweenPool>& pool) {
    return Global<Pools>().defaultPool == pool;
}

Tween& ZefTween::CreateModel(const Ref<TweenPool>& pool) {
    return (pool ? *pool : DefaultPool()).CreateModel();
}

void ZefTween::Cancel(const Target& object, const Ref<TweenPool>& pool) {
    const Pools& pools = Global<Pools>();
    const Ref<TweenPool>& fallback = pools.defaultPool ? pools.defaultPool : pools.selfCreatedPool;
    if (const Ref<TweenPool>& chosen = pool ? pool : fallback) {
        chosen->Cancel(object);
    }
}

void ZefTween::RunOnMainThread(Action<> action) {
    // Only the main thread can find the queue missing. Others merely read where it is, which never changes.
    if (!Registry::Find<MainThreadQueue>()) {
        LastingPool();
    }
    Registry::Find<MainThreadQueue>()->Post(std::move(action));
}

RoutineId ZefTween::StartRoutine(Routine routine) {
    return DefaultPool().StartRoutine(std::move(routine));
}

DefaultPoolScope::DefaultPoolScope(TweenPool& pool) : previous(std::exchange(Global<Pools>().defaultPool, pool)) {}

} // namespace Kelmo
