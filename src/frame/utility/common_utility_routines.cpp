/*
 * Builds small routines that wait and then call an action, and runs them on the GameManager
 * instance. The Invoke functions differ just in the wait they choose; all of them start through
 * StartCoroutine and hand back its handle, which the caller can use to stop the wait.
 */
#include <utility>

#include "frame/boot/game_manager.h"
#include "frame/utility/common_utility.h"

namespace SWUtility::CommonUtility {
namespace {

// The action is taken by value, here and in the routines below, because it must live on in the
// routine after the caller has returned.
Routine CallAfter(Action action, InvokeDelayType type) {
    switch (type) {
        case InvokeDelayType::NextFrame:
            co_await NextFrame();
            break;
        case InvokeDelayType::EndOfFrame:
            co_await EndOfFrame();
            break;
        case InvokeDelayType::FixedStep:
            co_await FixedStep();
            break;
    }
    action();
}

Routine CallAfterFrames(Action action, int frames) {
    // With 0 or fewer frames there is no wait at all.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    action();
}

Routine CallRepeatedly(std::function<bool()> action, float delay, int count) {
    // A delay of 0.5 and a count of 3 give calls after about 0.5, 1 and 1.5 seconds, fewer if the
    // action returns false.
    for (int calls = 0; count <= 0 || calls < count; ++calls) {
        co_await WaitSecond::Get(delay);
        if (!action()) break;
    }
}

}  // namespace

RoutineHandle StartCoroutine(Routine routine) {
    const auto frameObject = SW::GameManager::Instance();
    // Without an instance the routine is dropped unrun, and the handle is empty.
    return frameObject ? frameObject->StartRoutine(std::move(routine)) : RoutineHandle();
}

void StopCoroutine(RoutineHandle handle) {
    handle.Stop();
}

void StopCoroutineAndInitialize(RoutineHandle& handle) {
    // The caller's handle is emptied before Stop runs, so it no longer refers to the routine being
    // stopped.
    std::exchange(handle, {}).Stop();
}

RoutineHandle Invoke(Action action, InvokeDelayType type) {
    return action ? StartCoroutine(CallAfter(std::move(action), type)) : RoutineHandle();
}

RoutineHandle Invoke(Action action, int skipFrame) {
    return action ? StartCoroutine(CallAfterFrames(std::move(action), skipFrame)) : RoutineHandle();
}

RoutineHandle InvokeDelay(Action action, float delay) {
    return action ? StartCoroutine(EnumeratorUtility::WaitForSecond(std::move(action), delay)) : RoutineHandle();
}

RoutineHandle InvokeDelayRepeat(std::function<bool()> action, float delay, int count) {
    return action ? StartCoroutine(CallRepeatedly(std::move(action), delay, count)) : RoutineHandle();
}

}  // namespace SWUtility::CommonUtility
