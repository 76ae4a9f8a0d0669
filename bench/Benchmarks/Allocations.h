#pragma once

#include <benchmark/benchmark.h>

namespace Kelmo {

/// Reports the calls of `operator new` during its life, for each iteration, as the counter "allocations".
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state;
    size_t countAtStart;
};

} // namespace Kelmo
