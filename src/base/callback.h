// A callable with an identity and a liveness test: a plain closure, a closure tied to an owner, or a bound method.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/ref.h"

namespace base {

// What Tie and BIND give; it converts to any Callback whose arguments fit.
template <class F>
struct Owned {
    Lifetime owner;
    std::string_view method;
    F function;
};

// Calling an empty callback, or one whose owner is gone, does nothing. Two callbacks are equal when one is a copy of
// the other, or when both bind the same method of the same object.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback>) && std::invocable<F&, Args...>
    Callback(F function) : _target(std::make_shared<Target>(Target{std::move(function)})) {}

    template <class F>
        requires std::invocable<F&, Args...>
    Callback(Owned<F> owned)
        : _target(std::make_shared<Target>(Target{std::move(owned.function), true, owned.owner, owned.method})) {}

    // Whether a call would reach anything.
    explicit operator bool() const { return _target && (!_target->owned || _target->owner.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _target;  // The call may overwrite this callback.
        running->function(std::forward<Args>(args)...);
    }

    // "Class::Method" for a bound method, else empty.
    std::string_view Name() const { return _target ? _target->method : std::string_view(); }
    Lifetime Owner() const { return _target ? _target->owner : Lifetime{}; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a._target == b._target || (!a.Name().empty() && a.Name() == b.Name() && a.Owner() == b.Owner());
    }

private:
    struct Target {
        std::function<void(Args...)> function;
        bool owned = false;
        Lifetime owner;
        std::string_view method;
    };
    std::shared_ptr<const Target> _target;
};

using Action = Callback<>;

// A closure that is skipped once `owner` (a pointer, reference or Ref) is gone, so it may capture the owner freely.
template <class Owner, class F>
Owned<F> Tie(Owner&& owner, F function) {
    return {Ref(owner).GetLifetime(), {}, std::move(function)};
}

constexpr std::string_view WithoutNamespace(std::string_view method) {
    const auto namespaceEnd = method.substr(0, method.rfind("::")).rfind("::");
    return namespaceEnd == std::string_view::npos ? method : method.substr(namespaceEnd + 2);
}

template <class Owner, class Method, class... Bound>
auto BindMethod(Owner&& owner, Method method, std::string_view name, Bound... bound) {
    const Ref target(owner);
    auto function = std::bind_front(method, target.Get(), std::move(bound)...);
    return Owned<decltype(function)>{target.GetLifetime(), WithoutNamespace(name), std::move(function)};
}

}  // namespace base

// BIND(popup, RateAppPopupUI::OnClickRateApp) binds a method; further arguments become its first parameters.
#define BIND(owner, method, ...) ::base::BindMethod(owner, &method, #method __VA_OPT__(, ) __VA_ARGS__)  // NOLINT
