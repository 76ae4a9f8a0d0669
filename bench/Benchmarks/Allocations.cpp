/*
 * Takes the count at construction and hands the difference at destruction to the benchmark, where
 * kAvgIterations divides it by the iterations.
 */
#include "Allocations.h"

#include "Support/AllocationCount.h"

namespace Kelmo {

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), countAtStart(AllocationCount()) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(AllocationCount() - countAtStart);
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

} // namespace Kelmo
