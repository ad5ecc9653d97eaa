// Counts the calls of operator new that this thread makes, for benchmarks of code that should make none.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

// So far.
std::uint64_t Allocations();

// Make one just before the timed loop: when it goes, it reports "allocations" for each iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& _state;
    std::uint64_t _atStart;
};

}  // namespace bench
