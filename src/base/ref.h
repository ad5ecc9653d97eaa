// Weak references: a Ref reads as absent once the thing it points to is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace base {

class Tracked;

// A slot in the table of live things, and the never-reused id that must stand in it.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint64_t id = 0;

    bool IsAlive() const;
    // Null once it is gone.
    Tracked* Target() const;
    bool operator==(const Lifetime&) const = default;
};

// The base of everything that a Ref can point to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifetime GetLifetime() const { return _lifetime; }
    std::uint64_t InstanceId() const { return _lifetime.id; }
    bool IsAlive() const { return _lifetime.IsAlive(); }

protected:
    // Makes every Ref to this read as absent, ahead of the destructor.
    void Expire();

private:
    Lifetime _lifetime;
};

struct AbsentReference : std::logic_error {
    AbsentReference() : std::logic_error("a reference to something absent or destroyed was used") {}
};

// T may be incomplete, or an interface of the tracked thing. Using an absent Ref throws AbsentReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(lifetime) {}

    template <class U>
        requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime{}) {}

    template <class U>
        requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T& operator*() const {
        if (!_lifetime.IsAlive()) throw AbsentReference();
        return *_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    Lifetime GetLifetime() const { return _lifetime; }

    // The same thing as a U, or absent when it is none.
    template <class U>
    Ref<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(target, _lifetime) : Ref<U>();
    }

    // All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace base
