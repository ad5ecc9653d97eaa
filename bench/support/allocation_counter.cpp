/*
 * Replaces the program's global operator new and delete to keep a count of allocations for each
 * thread. An AllocationCounter notes the count when made and reports the difference when
 * destroyed.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

// The array and nothrow forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    // For zero bytes malloc may return null, which would pass for a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

std::uint64_t Allocations() {
    return allocations;
}

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _atStart(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(allocations - _atStart);
    // The flag divides the total by the number of iterations.
    _state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
}

}  // namespace bench
