// An ordered list of callbacks that are raised together.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/callback.h"

namespace base {

// Listeners whose owner is gone drop out by themselves. A listener may change the list, or destroy the signal, while
// it is raised: the raise goes on over the list as it was. Raising allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        List list = LiveListeners();
        list.push_back(std::move(listener));
        _listeners = std::make_shared<const List>(std::move(list));
    }

    // Removes the last listener equal to this one.
    void Remove(const Listener& listener) {
        List list = LiveListeners();
        const auto found = std::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend()) list.erase(std::next(found).base());
        _listeners = std::make_shared<const List>(std::move(list));
    }

    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return !_listeners || std::none_of(_listeners->begin(), _listeners->end(), IsLive); }

    std::vector<Listener> LiveListeners() const {
        List live;
        if (_listeners) std::copy_if(_listeners->begin(), _listeners->end(), std::back_inserter(live), IsLive);
        return live;
    }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) listener(args...);
    }

private:
    using List = std::vector<Listener>;
    static bool IsLive(const Listener& listener) { return static_cast<bool>(listener); }

    std::shared_ptr<const List> _listeners;
};

}  // namespace base
