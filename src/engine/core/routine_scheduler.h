// Keeps the started routines and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
struct FrameClock;

enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

// A started routine with those nested in it. References to it read as absent once it has ended or was stopped.
class RunningRoutine final : public base::Tracked {
public:
    RunningRoutine(const Component& owner, Routine routine, const FrameClock& clock);

    bool BelongsTo(const Component& component) const { return _owner == &component; }
    void Resume();
    void ResumeIfDue(RoutinePhase phase);
    // The frames stay until the scheduler's next sweep, since one of them may be running.
    void Stop() { Expire(); }

    void BeginWait(Wait wait);
    void Enter(Routine::Frame inner);

private:
    bool IsDue(RoutinePhase phase) const;

    const Component* _owner;
    const FrameClock& _clock;
    Routine _routine;
    Routine::Frame _innermost;
    bool _waiting = false;
    Wait _wait;
    std::int64_t _waitFrame = 0;
    double _deadline = 0;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : _clock(clock) {}

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Run(RoutinePhase phase);
    // Frees the ended routines. No routine may be on the call stack.
    void Sweep();

private:
    const FrameClock& _clock;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    // Empty between sweeps; kept so that the end of a routine allocates nothing.
    std::vector<std::unique_ptr<RunningRoutine>> _ended;
};

}  // namespace engine
