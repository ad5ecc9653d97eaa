// One playable step of a tween session.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/callbacks/event_delegate_list.h"
#include "ui/sessions/tween_step.h"

// It has finished as soon as the first of its tweens completes; a step that starts no tween never does.
class TweenerSession : public TweenStep, public base::Tracked {
public:
    explicit TweenerSession(TweenStep settings = {}) : TweenStep(std::move(settings)) {}

    EventDelegateList OnStart, OnFinished;

    void Init(Ref<Object> owner);
    void Play() { Start(*this); }
    void PlayReverse() { Start(Reversed()); }
    void Stop();
    // Below 1, scales the values of the running number tweens; from 1 on, removes their hooks.
    void SetAlphaScale(float scale);

    bool isPlaying() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }
    const std::string& ToString() const { return name; }
    // With the same settings and listeners, and not playing.
    std::shared_ptr<TweenerSession> Copy() const;

    void OnTweenComplete();

private:
    std::vector<Ref<Object>> Targets() const { return targets.empty() ? std::vector{subTarget} : targets; }
    void Start(const TweenStep& step);
    void StartTarget(const TweenStep& step, Ref<Object> target, std::size_t index);

    std::vector<engine::Tween> tweens;
    bool _isStarted = false;
    bool _isCompleted = false;
    float alphaScale = -1;
};
