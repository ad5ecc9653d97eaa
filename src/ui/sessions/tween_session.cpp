/*
 * Runs a list of shared steps in the way playType selects. Playing the list initialises the steps,
 * stops what was running, raises OnStart and then starts again. Everything counts the finish
 * events of its steps, Continue walks the list in a coroutine, and FirstOnly starts a single step.
 * Playing by name takes the same first two actions but raises no session events.
 */
#include "ui/sessions/tween_session.h"

#include <algorithm>

namespace {

void PlayStep(TweenerSession& step, bool reversed) {
    reversed ? step.PlayReverse() : step.Play();
}

}  // namespace

// A snapshot, as listeners may edit the list.
std::vector<TweenSession::Step> TweenSession::PresentSteps() const {
    // The copies share ownership, so a step removed from the list during a loop lives on until the
    // loop is done.
    std::vector<Step> steps = sessions;
    std::erase(steps, nullptr);
    return steps;
}

void TweenSession::InitSteps() {
    for (const Step& step : PresentSteps()) step->Init(Owner());
}

void TweenSession::OnEnable() {
    if (sessions.empty()) {
        SetEnabled(false);
    } else if (playOnWake) {
        Play();
    }
}

void TweenSession::PlayAll(bool reversed) {
    if (sessions.empty()) return;
    InitSteps();
    // Ends the previous coroutine and clears its count, so that two runs never overlap.
    Stop();
    OnStart.Execute();
    switch (playType) {
        case PlayType::Everything:
            StartEverthing(reversed);
            break;
        case PlayType::Continue:
            playCoroutine = StartRoutine(reversed ? StartLoutineReverse() : StartLoutine());
            break;
        case PlayType::FirstOnly:
            // Looks in the list itself, so a null first entry plays nothing instead of passing the
            // turn to the second.
            if (const Step first = GetSession(0)) PlayStep(*first, reversed);
            break;
    }
}

void TweenSession::PlayNamed(std::string_view name, bool reversed) {
    InitSteps();
    Stop();
    for (const Step& step : PresentSteps()) {
        if (step->name == name) PlayStep(*step, reversed);
    }
}

void TweenSession::StartEverthing(bool reversed) {
    const std::vector<Step> steps = PresentSteps();
    // Both counters are set before any step starts, so a step that finishes at once is still
    // measured against the full number.
    _runCount = static_cast<int>(steps.size());
    _finishedCount = 0;
    for (const Step& step : steps) {
        step->OnFinished.Add(BIND(this, TweenSession::OnEndAction));
        PlayStep(*step, reversed);
    }
}

void TweenSession::OnEndAction() {
    // The count is at least 1 when compared, so after Stop has set _runCount to 0 a late finish
    // cannot match.
    if (++_finishedCount == _runCount) OnFinished.Execute();
}

// Reversing turns round both the order of the list and each step. A step marked isContinue does
// not hold up the next one; others are polled once a frame until they complete. If the last step
// is marked, OnFinished is raised without waiting for it.
Routine TweenSession::PlayInTurn(bool reversed) {
    std::vector<Step> steps = PresentSteps();
    if (reversed) std::ranges::reverse(steps);
    for (const Step& step : steps) {
        PlayStep(*step, reversed);
        while (!step->isContinue && !step->IsCompleted()) co_await NextFrame();
    }
    OnFinished.Execute();
}

void TweenSession::Stop() {
    playCoroutine.Stop();
    // Steps that are played by name afterwards count for nothing.
    _runCount = 0;
    for (const Step& step : PresentSteps()) step->Stop();
}

TweenSession::Step TweenSession::GetSession(std::string_view name) const {
    const auto found = std::ranges::find_if(sessions, [name](const Step& step) { return step && step->name == name; });
    return found == sessions.end() ? nullptr : *found;
}

TweenSession::Step TweenSession::GetSession(int idx) const {
    if (idx >= 0 && idx < SessionLength()) return sessions[idx];
    return sessions.empty() ? nullptr : sessions.back();
}

TweenSession::Step TweenSession::NewSession() {
    const Step last = GetSession(-1);
    // A null last entry counts as no step, and a default one is made.
    Step step = last ? last->Copy() : std::make_shared<TweenerSession>();
    step->Init(Owner());
    sessions.push_back(step);
    return step;
}

// Unlike NewSession this does not initialise the step, which gets its object when the list or a
// name is next played.
void TweenSession::AddSession(Step session, int idx) {
    sessions.insert(idx >= 0 && idx < SessionLength() ? sessions.begin() + idx : sessions.end(), std::move(session));
}

// An index outside the list is ignored, and does not stand for the last step as it does in
// GetSession.
void TweenSession::RemoveSession(int idx) {
    if (idx >= 0 && idx < SessionLength()) sessions.erase(sessions.begin() + idx);
}
