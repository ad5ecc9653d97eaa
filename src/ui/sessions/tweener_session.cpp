/*
 * Plays one step over its targets by starting one engine tween for each and gathering the handles
 * in `tweens`. Play and PlayReverse both lead to Start, which cancels the previous run, starts the
 * new tweens and then tells the OnStart listeners. Each tween carries a callback into
 * OnTweenComplete, where the first to arrive ends the run and raises OnFinished. Stop and
 * SetAlphaScale reach the running tweens through the same list.
 */
#include "ui/sessions/tweener_session.h"

#include <algorithm>

void TweenerSession::Init(Ref<Object> owner) {
    subTarget = owner;
    if (!fromOnWake) return;
    // With both ends at the start values and no duration, each tween can only put its target
    // there. The handles join `tweens`, so the next Start cancels what is left of them.
    TweenStep jump = *this;
    jump.to = from;
    jump.toColor = fromColor;
    jump.duration = 0;
    for (const Ref<Object>& target : Targets()) {
        if (const engine::Tween tween = target ? jump.StartOn(*target) : engine::Tween()) tweens.push_back(tween);
    }
}

void TweenerSession::Start(const TweenStep& step) {
    Stop();
    // Stop returns early on an empty list and never touches _isCompleted, so both flags are reset
    // here; otherwise a replay could not finish again.
    _isStarted = _isCompleted = false;
    const std::vector<Ref<Object>> all = Targets();
    // Absent targets keep their index, so `delays` stays aligned: of {a, none, b}, b takes
    // DelayOf(2).
    for (std::size_t index = 0; index < all.size(); ++index) StartTarget(step, all[index], index);
    _isStarted = true;
    OnStart.Execute();
}

void TweenerSession::StartTarget(const TweenStep& step, Ref<Object> target, std::size_t index) {
    if (target && step.enableStart) target->SetActive(true);
    const engine::Tween tween = target ? step.StartOn(*target) : engine::Tween();
    if (!tween) return;
    step.BlendIn(*target, tween);
    step.ApplyEaseAndLoops(tween);
    // PlayReverse passes a temporary step, so the callback holds copies of what it needs and not
    // the step. The session and the target may be gone by then, hence the two checks.
    tween.Delay(step.DelayOf(index))
        .Then([self = Ref(this), target, flip = step.FlipFor(*target), hides = step.disableEnd] {
            flip();
            if (hides && target) target->SetActive(false);
            if (self) self->OnTweenComplete();
        });
    tweens.push_back(tween);
}

void TweenerSession::OnTweenComplete() {
    // Lets only the first completion of a run through. Two unlooped targets with a duration of 0.5
    // and delays of 0 and 0.3 finish the step at 0.5, not at 0.8.
    if (std::exchange(_isCompleted, true)) return;
    // Before the listeners, one of which may play this step again.
    tweens.clear();
    _isStarted = false;
    OnFinished.Execute();
}

void TweenerSession::Stop() {
    if (tweens.empty()) return;
    // The list is emptied before the first Cancel, so a call that came back here meanwhile would
    // find nothing to do.
    for (const engine::Tween& tween : std::exchange(tweens, {})) tween.Cancel();
    _isStarted = false;
}

void TweenerSession::SetAlphaScale(float scale) {
    alphaScale = scale;
    for (const engine::Tween& tween : tweens) {
        if (scale >= 1) {
            tween.ReplaceNumber({});
        } else if (!tween.ReplacesNumber()) {
            // The hook reads alphaScale afresh for each value, so it is set once and later calls
            // only change the field. At 0.5 a value of 0.8 becomes 0.4; results are capped at 1.
            tween.ReplaceNumber(
                [self = Ref(this)](float value) { return self ? std::min(self->alphaScale * value, 1.0f) : value; });
        }
    }
}

std::shared_ptr<TweenerSession> TweenerSession::Copy() const {
    // Only the TweenStep part is copied, so the handles, flags and alpha scale start at their
    // defaults.
    auto copy = std::make_shared<TweenerSession>(static_cast<const TweenStep&>(*this));
    for (const auto events : {&TweenerSession::OnStart, &TweenerSession::OnFinished}) {
        for (const EventDelegateList::Entry& entry : this->*events) {
            if (entry) (*copy.*events).Add(*entry)->delay = entry->delay;
        }
    }
    return copy;
}
