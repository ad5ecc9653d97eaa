// What a player answers, which callbacks give and a routine waits for: the choice in a message box, or what a popup
// reports as it closes. Copies share it, so a callback may come after the routine that waited is over.
//
//     const engine::Answer<Outcome> closed = popup->Open();
//     co_await closed.Given();
//     if (closed.IsGiven()) Show(closed.Value());
//
// The first answer stands. A question that goes away unanswered, such as a popup destroyed from outside, closes it
// instead, and the wait ends all the same.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/routine.h"

namespace engine {

template <class T = bool>
class Answer {
public:
    void Give(T value) const {
        if (IsPending()) _state->value = std::move(value);
    }
    // A callback, of whatever arguments, that gives `value`.
    auto Giving(T value) const {
        return [answer = *this, value = std::move(value)](const auto&...) { answer.Give(value); };
    }
    // A callback that gives what it is called with, as the members of T.
    auto Taking() const {
        return [answer = *this](const auto&... values) { answer.Give(T{values...}); };
    }
    // Without an answer.
    void Close() const { _state->isClosed = true; }
    auto Closing() const {
        return [answer = *this](const auto&...) { answer.Close(); };
    }

    // Ends once it is given or closed.
    [[nodiscard]] Wait Given() const {
        return Until([answer = *this] { return !answer.IsPending(); });
    }
    bool IsPending() const { return !IsGiven() && !_state->isClosed; }
    bool IsGiven() const { return _state->value.has_value(); }
    // Once given.
    const T& Value() const { return _state->value.value(); }
    T ValueOr(T unanswered) const { return _state->value.value_or(std::move(unanswered)); }

private:
    struct State {
        std::optional<T> value;
        bool isClosed = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
