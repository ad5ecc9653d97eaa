// Plays a list of tween steps: all at once, one after another, or only the first.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/sessions/tweener_session.h"

class TweenSession : public Component {
public:
    using TweenType = TweenStep::TweenType;
    using LoopType = TweenStep::LoopType;
    using Step = std::shared_ptr<TweenerSession>;
    enum class PlayType { Everything, Continue, FirstOnly };

    PlayType playType = PlayType::Everything;
    // Each time it is enabled.
    bool playOnWake = true;
    // FirstOnly never finishes.
    EventDelegateList OnStart, OnFinished;
    std::vector<Step> sessions;

    void Play() { PlayAll(false); }
    void PlayReverse() { PlayAll(true); }
    // Every step of that name, without the session's events.
    void Play(std::string_view name) { PlayNamed(name, false); }
    void PlayReverse(std::string_view name) { PlayNamed(name, true); }
    void Stop();

    // The first of that name, or null.
    Step GetSession(std::string_view name) const;
    // The last step for an index outside the list; null when there is none.
    Step GetSession(int idx) const;
    // Appends a copy of the last step, or a default one.
    Step NewSession();
    // -1, or an index past the end, appends.
    void AddSession(Step session, int idx = -1);
    void RemoveSession(int idx);
    int SessionLength() const { return static_cast<int>(sessions.size()); }

    void OnWake() override { InitSteps(); }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::vector<Step> PresentSteps() const;
    void InitSteps();
    void PlayAll(bool reversed);
    void PlayNamed(std::string_view name, bool reversed);
    void StartEverthing(bool reversed);
    void OnEndAction();
    Routine StartLoutine() { return PlayInTurn(false); }
    Routine StartLoutineReverse() { return PlayInTurn(true); }
    Routine PlayInTurn(bool reversed);

    RoutineHandle playCoroutine;
    int _runCount = 0;
    int _finishedCount = 0;
};
