/*
 * Starts the listed steps, at once or after a delay, then waits for half of the longest total
 * duration before raising complete. Play replaces a delay that is still pending.
 */
#include "ui/sessions/tween_session_action.h"

#include <algorithm>

namespace SW {

void TweenSessionAction::Reset() {
    tweenSession = Owner().Get<TweenSession>();
    delay = 0;
    tweens.clear();
}

void TweenSessionAction::Play() {
    routine.Stop();
    if (delay == 0) return PlayDirect();
    routine = Invoke(BIND(this, TweenSessionAction::PlayDirect), delay);
}

void TweenSessionAction::PlayDirect() {
    routine = {};
    float longest = 0;
    for (const auto& [index, reverse] : tweens) {
        // An index outside the list plays the last step. Only an empty list or a null entry is
        // skipped.
        const TweenSession::Step step = tweenSession->GetSession(index);
        if (!step) continue;
        longest = std::max(longest, step->TotalDuration());
        reverse ? step->PlayReverse() : step->Play();
    }
    // Without any duration there is nothing to wait for, so complete is raised now. Steps of 1 and
    // 3 seconds lead to a wait of 1.5.
    if (complete.IsEmpty() || longest <= 0) return complete();
    compRoutine.Stop();
    compRoutine = Invoke(Tie(this, [this] { complete(); }), longest / 2);
    _awaitedCompletion = true;
}

void TweenSessionAction::Cancel() {
    StopAllRoutines();
    _awaitedCompletion = false;
}

}  // namespace SW
