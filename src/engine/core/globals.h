// State that lives as long as the program. It belongs to the current World, so a new World starts clean.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
std::size_t NewGlobalSlot();
void* FindGlobal(std::size_t slot);
void StoreGlobal(std::size_t slot, std::shared_ptr<void> value);

template <class T>
std::size_t GlobalSlot() {
    static const std::size_t slot = NewGlobalSlot();
    return slot;
}
}  // namespace detail

// The one T, or null when there is none yet (or no World).
template <class T>
T* FindGlobal() {
    return static_cast<T*>(detail::FindGlobal(detail::GlobalSlot<T>()));
}

// Installs the one T: for a type that takes arguments, or an implementation of an interface.
template <class T>
T& SetGlobal(std::shared_ptr<T> value) {
    T& stored = *value;
    detail::StoreGlobal(detail::GlobalSlot<T>(), std::move(value));
    return stored;
}

// The one T, made on first use. Globals are destroyed after all objects, newest first.
template <class T>
T& Global() {
    T* existing = FindGlobal<T>();
    return existing ? *existing : SetGlobal(std::make_shared<T>());
}

}  // namespace engine
