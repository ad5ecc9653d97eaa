#include "platform/side_by_side.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace platform {

SideBySide::SideBySide(std::size_t count, std::size_t threads, std::function<void(std::size_t)> work)
    : _count(count), _work(std::move(work)) {
    _done.reserve(count);
    // SDL works out what the processor can do on its first call, and a thread that asks meanwhile takes it for one that
    // can do little: its pictures, halved on another path, then differ by a shade. So it is asked here first.
    SDL_SIMDGetAlignment();
    for (std::size_t thread = 0; thread < std::min(count, threads); ++thread) _threads.emplace_back([this] { Work(); });
}

std::optional<std::size_t> SideBySide::NextDone() {
    if (_given == _count) return std::nullopt;
    std::unique_lock lock(_mutex);
    _doneChanged.wait(lock, [this] { return _done.size() > _given; });
    return _done[_given++];
}

void SideBySide::Work() {
    for (std::size_t index; (index = _next++) < _count;) {
        _work(index);
        {
            const std::lock_guard lock(_mutex);
            _done.push_back(index);
        }
        _doneChanged.notify_one();
    }
    // SDL frees what it keeps for a thread, such as its last error, only for threads that it made.
    SDL_TLSCleanup();
}

}  // namespace platform
