// An answer that callbacks give and a routine waits for, such as the choice in a message box. Copies share it, so a
// callback may come after the routine that waited is over.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/routine.h"

namespace engine {

template <class T = bool>
class Answer {
public:
    void Give(T value) const { *_slot = std::move(value); }
    // A callback, of whatever arguments, that gives `value`.
    auto Giving(T value) const {
        return [slot = _slot, value = std::move(value)](const auto&...) { *slot = value; };
    }
    [[nodiscard]] Wait Given() const {
        return Until([slot = _slot] { return slot->has_value(); });
    }
    // Once given.
    const T& Value() const { return **_slot; }

private:
    std::shared_ptr<std::optional<T>> _slot = std::make_shared<std::optional<T>>();
};

}  // namespace engine
