#include "Allocations.h"
#include "Play/Player/Playthrough.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Museum/TwinkleController.h"

namespace Kelmo {
namespace {

constexpr int PICTURES = 116;
constexpr int TOP_STAR_GRADE = 3;
constexpr int SWEEP_FRAMES = 600;

/// One frame of a full museum, with every picture in its best frame, that scrolls to and fro by N units a frame.
void ScrollMuseum(benchmark::State& state) {
    Playthrough game;
    game.GiveProgress(PICTURES, TOP_STAR_GRADE);
    game.Launch();
    TableView& table = *UIFlow::Instance().GetUI<StageController>().table;

    const float start = table.GetScrollYForRow(1, true);
    int frame = 0;
    const auto scroll = [&] {
        const int steps = std::abs(frame++ % (2 * SWEEP_FRAMES) - SWEEP_FRAMES);
        table.SetScrollDistance(start + static_cast<float>(state.range(0) * steps));
        game.RunFrames();
    };
    while (frame < 2 * SWEEP_FRAMES) {
        scroll();
    }
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            scroll();
        }
    }
    state.counters["draw calls"] = game.host.display->DrawCalls();
    state.counters["window areas"] = game.host.display->WindowAreas();
    state.counters["visitors"] = static_cast<double>(Sight::Live<VisitorController>().size());
    state.counters["twinkles"] = static_cast<double>(Sight::Live<TwinkleController>().size());
}

// A stroll, which leaves the twinkles time to gather, and a fling, which recycles a floor every few frames.
BENCHMARK(ScrollMuseum)->Name("Frame/Museum")->Arg(4)->Arg(25)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Kelmo
