// Routines: coroutines that the frame loop resumes. Start one with Component::StartRoutine.
//
// A routine takes its arguments by value and is never a capturing lambda: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "base/ref.h"

namespace engine {

class RunningRoutine;

// Names a started routine. It is harmless once the routine has ended; `co_await handle` waits for that end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(base::Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const { return static_cast<bool>(_routine); }
    // A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    base::Ref<RunningRoutine> _routine;
};

// What a routine can wait for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

[[nodiscard]] inline Wait NextFrame() {
    return {};
}
[[nodiscard]] inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
[[nodiscard]] inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
// Timed waits last at least until the next frame.
[[nodiscard]] inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
[[nodiscard]] inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
// Does not wait at all when the condition already holds; else it is tested once a frame.
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

// A routine that has not started. `co_await Other()` runs another inside this one, and its exception arrives here.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    struct Waiting {
        Wait wait;
        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };
    struct Nesting {
        Routine inner;
        bool await_ready() const { return false; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    Waiting await_transform(Wait wait) const { return {std::move(wait)}; }
    Nesting await_transform(Routine inner) const { return {std::move(inner)}; }
    Waiting await_transform(RoutineHandle other) const {
        return {Until([other] { return !other.IsRunning(); })};
    }

    RunningRoutine* running = nullptr;
    Frame outer;
    std::exception_ptr error;
};

}  // namespace engine
