#include "Allocations.h"
#include "Support/SampleTable.h"
#include "Support/Sandbox.h"

#include <benchmark/benchmark.h>

namespace Kelmo {
namespace {

/// Every size scrolls to and fro over the same length, at the list's far end, where a walk over the rows costs most.
constexpr int SWEEP_FRAMES = 200;
constexpr float STEP = 37;

double CountObjects(const SceneObject& root) {
    double count = 0;
    root.VisitSubtree([&](const SceneObject&) { ++count; });
    return count;
}

/// One whole frame in which a table of N rows scrolls.
void Scroll(benchmark::State& state) {
    Sandbox sandbox;
    const SampleTable table(Axis::Vertical);
    table.row->cellCount = 3;
    table.Show(static_cast<int>(state.range(0)) * table.row->cellCount);
    TableView& view = *table.view;

    int frame = 0;
    const auto scroll = [&] {
        const int steps = std::abs(frame++ % (2 * SWEEP_FRAMES) - SWEEP_FRAMES);
        view.SetScrollDistance(view.scrollableDistance() - STEP * static_cast<float>(steps));
        sandbox.RunFrames();
    };
    while (frame < 2 * SWEEP_FRAMES) {
        scroll();
    }

    const double objects = CountObjects(view.Object());
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            scroll();
        }
    }
    state.counters["objects_made"] = CountObjects(view.Object()) - objects;
}

BENCHMARK(Scroll)->Name("TableView/Scroll")->Arg(100)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Kelmo
