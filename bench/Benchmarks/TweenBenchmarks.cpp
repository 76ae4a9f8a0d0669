#include "Allocations.h"
#include "Runtime/Touch/TouchNotifier.h"
#include "Runtime/Tween/ZefTween.h"
#include "Support/Sandbox.h"

namespace Kelmo {
namespace {

std::vector<Ref<SceneObject>> MakeTargets(int64_t count) {
    std::vector<Ref<SceneObject>> targets;
    std::generate_n(std::back_inserter(targets), count, []() -> SceneObject& { return SceneObject::Create("Target"); });
    return targets;
}

/// Each tween moves an object of its own along a curve and has a listener.
void Pass(benchmark::State& state) {
    Sandbox sandbox;
    for (const auto& target : MakeTargets(state.range())) {
        ZefTween::MoveLocal(target, {100, 100}, 1)
            .SetEase(EaseType::InOutQuart)
            .SetRepeatForever()
            .SubscribeUpdate([](Vec4 value) { benchmark::DoNotOptimize(value); });
    }
    sandbox.RunFrames();
    TweenPool& pool = ZefTween::DefaultPool();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            pool.RunPass();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}

/// Only the making is timed; between iterations the tweens are cancelled and come to rest for reuse.
void Make(benchmark::State& state) {
    const Sandbox sandbox;
    const auto targets = MakeTargets(state.range());
    TweenPool& pool = ZefTween::DefaultPool();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& target : targets) {
            ZefTween::MoveLocal(target, {100, 100}, 1).SetEase(EaseType::InOutQuart);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        pool.CancelAll();
        pool.RunPass();
        pool.RunPass();
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}

/// A whole frame in which a finger is held away from where it came down.
void HeldFinger(benchmark::State& state) {
    Sandbox sandbox;
    SceneObject::Create("Touches").AddComponent<TouchNotifier>().OnTouchMove.Add(
        [](Vec2, Vec2 position, int) { benchmark::DoNotOptimize(position); });
    sandbox.Finger(TouchPhase::Began, {100, 100});
    sandbox.Finger(TouchPhase::Moved, {200, 200});
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        sandbox.RunFrames();
    }
}

BENCHMARK(Pass)->Name("Tween/Pass")->Arg(100)->Arg(10000);
BENCHMARK(Make)->Name("Tween/Make")->Arg(100)->Arg(10000)->UseManualTime();
BENCHMARK(HeldFinger)->Name("Touch/HeldFinger");

} // namespace
} // namespace Kelmo
