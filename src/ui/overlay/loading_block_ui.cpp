#include "ui/overlay/loading_block_ui.h"

#include <algorithm>

#include "base/console.h"
#include "base/text/format.h"

void LoadingBlockUI::Lock(Ref<Object> callObj, float timeOut, LoadingConditions conditions) {
    _Lock(timeOut, {callObj, std::move(conditions), std::nullopt});
}

void LoadingBlockUI::Lock(Ref<Object> callObj, float timeOut, Routine condition) {
    _Lock(timeOut, {callObj, {}, std::move(condition)});
}

void LoadingBlockUI::_Lock(float timeOut, ConditionData data) {
    const Ref<Object> caller = data.callObject;
    if (!caller) return;
    SetTimeOut(timeOut);
    IncrementReferenceCount();
    _LockOnce();
    const RoutineHandle check = StartRoutine(CheckCondition(std::move(data)));
    _pending.push_back({caller, check});
}

void LoadingBlockUI::_LockOnce() {
    if (_isLock) return;
    _isLock = true;
    OnLock();
    if (objLock) objLock->SetActive(true);
}

void LoadingBlockUI::Unlock() {
    StopAllRoutines();
    corTimeOut = {};
    refCount = 0;
    if (objLock) objLock->SetActive(false);
    if (std::exchange(_isLock, false)) OnUnlock();
}

void LoadingBlockUI::DecrementReferenceCount() {
    if (--refCount <= 0) Unlock();
}

void LoadingBlockUI::SetTimeOut(float timeOut) {
    if (timeOut > 0 && !corTimeOut.IsRunning()) corTimeOut = StartRoutine(CheckTimeOut(timeOut));
}

void LoadingBlockUI::OnFirstFrame() {
    if (objLock) objLock->SetActive(_isLock);
}

// This runs ahead of the routines, so no condition is resumed after its caller has gone.
void LoadingBlockUI::OnFrame() {
    std::erase_if(_pending, [](const PendingLock& lock) { return !lock.check.IsRunning(); });
    for (const PendingLock& lock : std::vector(_pending)) {
        if (lock.caller || !lock.check.IsRunning()) continue;
        lock.check.Stop();
        ReportFailure("gameObject is nullptr.");
        DecrementReferenceCount();
    }
}

Routine LoadingBlockUI::CheckTimeOut(float timeout) {
    co_await Seconds(timeout);
    Unlock();
}

Routine LoadingBlockUI::CheckCondition(ConditionData data) {
    try {
        if (data.conditionEnumerator) co_await std::move(*data.conditionEnumerator);
        const auto holds = [](const std::function<bool()>& condition) { return condition(); };
        while (!std::ranges::all_of(data.conditionFuncs, holds)) co_await NextFrame();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    }
    DecrementReferenceCount();
}

void LoadingBlockUI::ReportFailure(std::string_view message) {
    base::console::Error(
        base::Format("[UILock.ConditionCheck Error] Condition Check Exception Message : {0} / StackTrace : {1}",
                     message, "LoadingBlockUI::CheckCondition"));
}
