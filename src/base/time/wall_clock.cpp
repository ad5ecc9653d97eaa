/*
 * Supplies the current time for the whole process from the newest living WallClock, or from the
 * system when there is none. The clocks and the last readings share one state under one mutex,
 * which UtcNow uses to keep its readings rising.
 */
#include "base/time/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

namespace base {
namespace {

// Like the console, the time belongs to the process and not to a World.
struct ClockState {
    // Recursive because UtcNow runs a clock's function while holding it, and that function may
    // come back here on the same thread.
    std::recursive_mutex mutex;
    std::vector<const WallClock*> clocks;
    DateTime lastSource, lastReading;
};

ClockState& TheClockState() {
    static ClockState state;
    return state;
}

}  // namespace

WallClock::WallClock(std::function<DateTime()> now) : now_(std::move(now)) {
    auto& state = TheClockState();
    const std::scoped_lock lock(state.mutex);
    state.clocks.push_back(this);
    // Frees the new clock from having to follow the readings of the old one.
    state.lastReading = {};
}

WallClock::~WallClock() {
    auto& state = TheClockState();
    const std::scoped_lock lock(state.mutex);
    // Found by address, so clocks may end in any order.
    std::erase(state.clocks, this);
}

DateTime WallClock::SystemTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime DateTime::UtcNow() {
    auto& state = TheClockState();
    const std::scoped_lock lock(state.mutex);
    const DateTime source =
        state.clocks.empty() ? WallClock::SystemTime() : state.clocks.back()->now_().ToUniversalTime();
    const bool wasSetBack = source < std::exchange(state.lastSource, source);
    // With the source standing at tick 100 the readings are 100, 101, 102; if it moves to 101, the
    // next is 103. If it goes back to 50, the reading follows it to 50.
    state.lastReading = wasSetBack ? source : std::max(source, state.lastReading + TimeSpan(1));
    return state.lastReading;
}

}  // namespace base
