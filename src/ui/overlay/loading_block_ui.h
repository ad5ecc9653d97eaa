// The persistent touch blocker. It is up while any lock is held; a time-out releases them all.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "ui/overlay/loading_block_utility.h"

class LoadingBlockUI : public SW::DontDestroyOnLoadObject<LoadingBlockUI> {
public:
    struct ConditionData {
        Ref<Object> callObject;
        LoadingConditions conditionFuncs;
        std::optional<Routine> conditionEnumerator;
    };

    // Without a caller nothing is locked. Only the first time-out of a locked period counts, and none of 0 or less.
    void Lock(Ref<Object> callObj, float timeOut, LoadingConditions conditions);
    void Lock(Ref<Object> callObj, float timeOut, Routine condition);
    void Lock(Ref<Object> callObj, LoadingConditions conditions) { Lock(callObj, 0, std::move(conditions)); }
    void Lock(Ref<Object> callObj, Routine condition) { Lock(callObj, 0, std::move(condition)); }
    // Releases every lock.
    void Unlock();
    bool IsLock() const { return _isLock; }

    void IncrementReferenceCount() { ++refCount; }
    void DecrementReferenceCount();
    void SetTimeOut(float timeOut);

    void OnFirstFrame() override;
    void OnFrame() override;

    Action OnLock;
    Action OnUnlock;
    Ref<Object> objLock;

private:
    struct PendingLock {
        Ref<Object> caller;
        RoutineHandle check;
    };

    void _Lock(float timeOut, ConditionData data);
    void _LockOnce();
    Routine CheckTimeOut(float timeout);
    Routine CheckCondition(ConditionData data);
    static void ReportFailure(std::string_view message);

    bool _isLock = false;
    int refCount = 0;
    RoutineHandle corTimeOut;
    std::vector<PendingLock> _pending;
};
