// Work on a few threads of its own, handed back piece by piece as each is done. The work may call SDL.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class SideBySide {
public:
    // Calls `work` once for each index below `count`, on at most `threads` threads. It must not throw.
    SideBySide(std::size_t count, std::size_t threads, std::function<void(std::size_t)> work);
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;
    // Waits for what is under way.
    ~SideBySide() = default;

    // Waits for the next index to be done; nothing once all have been given.
    std::optional<std::size_t> NextDone();

private:
    void Work();

    const std::size_t _count;
    const std::function<void(std::size_t)> _work;
    std::atomic<std::size_t> _next = 0;
    std::mutex _mutex;
    std::condition_variable _doneChanged;
    std::vector<std::size_t> _done;
    std::size_t _given = 0;
    // Last, so that they are joined before the rest goes.
    std::vector<std::jthread> _threads;
};

}  // namespace platform
