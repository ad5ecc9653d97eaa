// Plays chosen steps of a tween session after a delay, and reports when they are half done.
#pragma once

#include <vector>

#include "frame/behaviour/common_behaviour.h"
#include "ui/sessions/tween_session.h"

namespace SW {

struct TweenSessionActionItem {
    int index = 0;
    bool reverse = false;
};

// Both of its waits are cut to tenths of a second.
class TweenSessionAction : public CommonBehaviour {
public:
    Ref<TweenSession> tweenSession;
    float delay = 0;
    // After half the time of the longest step.
    Signal<> complete;
    std::vector<TweenSessionActionItem> tweens;

    // Takes the session of its own object, with no delay and no steps.
    void Reset();
    void Play();
    void PlayDirect();
    void Cancel();
    // From the start of a wait for `complete` until Cancel.
    bool isPlay() const { return _awaitedCompletion; }

private:
    RoutineHandle routine, compRoutine;
    bool _awaitedCompletion = false;
};

}  // namespace SW
