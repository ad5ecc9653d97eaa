/*
 * Runs each started routine as a chain of coroutine frames, of which only the innermost is
 * resumed. Awaiting a Wait records it through BeginWait, and awaiting another Routine puts that
 * one on the chain through Enter; both then return to the loop in Resume. The scheduler's Run asks
 * each routine once per phase whether its wait is over. Stopping only marks a routine as ended,
 * and Sweep frees it later.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/core/errors.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Thirty frames of 1/60 s end a wait of half a second, whichever way the sum was rounded.
constexpr double kDeadlineSlack = 1e-6;

}  // namespace

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

void Routine::promise_type::Waiting::await_suspend(Frame frame) {
    frame.promise().running->BeginWait(std::move(wait));
}

// Only links the inner frame; the loop in Resume then runs it, so nesting does not deepen the call
// stack. The inner Routine lives in this awaiter, within the outer frame, and is destroyed with
// it.
void Routine::promise_type::Nesting::await_suspend(Frame outer) const {
    outer.promise().running->Enter(inner._frame);
}

// Runs when the outer routine goes on, so an error of the inner one appears at its `co_await` and
// can be caught there.
void Routine::promise_type::Nesting::await_resume() const {
    if (const auto error = inner._frame.promise().error) std::rethrow_exception(error);
}

RunningRoutine::RunningRoutine(const Component& owner, Routine routine, const FrameClock& clock)
    : _owner(&owner), _clock(clock), _routine(std::move(routine)) {
    Enter(_routine._frame);
}

void RunningRoutine::Enter(Routine::Frame inner) {
    inner.promise().running = this;
    // For the outermost frame `_innermost` is still empty, and that empty `outer` later tells
    // Resume that the whole routine has ended.
    inner.promise().outer = std::exchange(_innermost, inner);
}

void RunningRoutine::BeginWait(Wait wait) {
    _waiting = true;
    _waitFrame = _clock.frame;
    // Must come before the move below, which empties `wait`. Seconds(0.5) begun at 2.0 is due from
    // 2.499999.
    _deadline = (wait.kind == Wait::Kind::Seconds ? _clock.scaled : _clock.real) + wait.seconds - kDeadlineSlack;
    _wait = std::move(wait);
}

// After each step the frame has begun a wait, which ends the loop, has entered a nested routine,
// which runs next, or is done, and control passes to its outer frame.
void RunningRoutine::Resume() {
    _waiting = false;
    while (IsAlive() && !_waiting) {
        _innermost.resume();
        if (!_innermost.done()) continue;
        const Routine::promise_type& ended = _innermost.promise();
        // An error is left for the outer frame to rethrow. If the routine was stopped meanwhile,
        // no outer frame will go on, so the error is raised below instead.
        if (ended.outer && IsAlive()) {
            _innermost = ended.outer;
            continue;
        }
        Stop();
        if (ended.error) Guarded([&] { std::rethrow_exception(ended.error); });
    }
}

bool RunningRoutine::IsDue(RoutinePhase phase) const {
    const bool laterFrame = phase == RoutinePhase::Frame && _clock.frame > _waitFrame;
    switch (_wait.kind) {
        case Wait::Kind::FixedStep:
            // No test for a later frame: several fixed steps may fall in one frame, and each may
            // resume the routine.
            return phase == RoutinePhase::FixedStep;
        case Wait::Kind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case Wait::Kind::NextFrame:
            return laterFrame;
        case Wait::Kind::Seconds:
            return laterFrame && _clock.scaled >= _deadline;
        case Wait::Kind::RealSeconds:
            return laterFrame && _clock.real >= _deadline;
        case Wait::Kind::Condition:
            // The condition of a stopped routine is not called, as what it refers to may be gone.
            return laterFrame && IsAlive() && _wait.condition();
    }
    return false;
}

void RunningRoutine::ResumeIfDue(RoutinePhase phase) {
    try {
        // A condition can throw here, outside the coroutine. The routine is then stopped, or it
        // would be tested again every frame.
        if (IsDue(phase)) Resume();
    } catch (const std::exception& error) {
        Stop();
        ReportError(error);
    }
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    RunningRoutine& started =
        *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), _clock));
    started.Resume();
    return RoutineHandle(started);
}

// Leaves the list itself alone, so it may be called from a routine while Run walks it.
void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : _routines) {
        if (routine->BelongsTo(owner)) routine->Stop();
    }
}

void RoutineScheduler::Run(RoutinePhase phase) {
    // Routines started meanwhile have had their first step and wait for a later pass.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->ResumeIfDue(phase);
}

void RoutineScheduler::Sweep() {
    // Freed only once the list is whole again: the destructor of a routine's local may start or stop others.
    for (auto& routine : _routines) {
        if (!routine->IsAlive()) _ended.push_back(std::move(routine));
    }
    // Those moved out above left null slots behind.
    std::erase(_routines, nullptr);
    _ended.clear();
}

}  // namespace engine
