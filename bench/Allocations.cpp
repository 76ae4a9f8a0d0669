/*
 * Replaces the global operator new with one that counts its calls on each thread. An
 * AllocationCounter reports the calls between its construction and its destruction, averaged over
 * the iterations.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocationCount = 0;
} // namespace

void* operator new(size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which the next line would take for a lack of memory.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Kelmo {

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), countAtStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocationCount - countAtStart);
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

} // namespace Kelmo
