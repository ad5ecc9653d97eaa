/*
 * Runs a callback entry, either straight from a stored closure or by finding a named method in the
 * target's table. The lookup happens on first use and its result is kept until Set clears it.
 * Stored parameters supply the arguments and receive the out values afterwards. A delayed run
 * works on a copy of the entry.
 */
#include "frame/callbacks/event_delegate.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/console.h"
#include "base/type_name.h"
#include "frame/boot/game_manager.h"
#include "frame/callbacks/event_delegate_parameter.h"
#include "frame/utility/wait_second.h"

namespace {

std::string ClassNameOf(const base::Tracked& target) {
    // Through the reference, typeid gives the object's real class instead of Tracked.
    return base::ShortTypeName(typeid(target));
}

std::string TypeNames(const auto& list, auto typeOf) {
    std::string names;
    for (const auto& each : list) names += (names.empty() ? "" : ", ") + base::ShortTypeName(typeOf(each));
    return names;
}

}  // namespace

void EventDelegate::Set(Action callback) {
    // This Set clears the cached callback, so the closure can be stored only after it, and its
    // name must be read before the move.
    Set(callback.Owner().Target(), std::string(GetMethodName(callback)));
    mCachedCallback = std::move(callback);
    mCached = true;
}

void EventDelegate::Set(Ref<base::Tracked> target, std::string methodName, Parameters parameters) {
    mTarget = target;
    mMethodName = std::move(methodName);
    mParameters = std::move(parameters);
    mCachedCallback = {};
    mCached = false;
    mMethod = nullptr;
}

void EventDelegate::replaceTarget(Ref<base::Tracked> target) {
    // An entry without a name keeps its closure; just the recorded target changes.
    if (mMethodName.empty()) {
        mTarget = target;
        return;
    }
    Set(target, mMethodName, mParameters);
    for (const auto& parameter : mParameters) parameter->ClearCache();
}

const NamedMember* EventDelegate::methodInfo() {
    // The flag goes up before the search, so a failed lookup is reported once and later calls
    // return null at once.
    if (std::exchange(mCached, true) || !isValid()) return mMethod;
    const auto matches = [](const auto& stored, const ParameterInfo& wanted) { return stored->isMatch(wanted); };
    for (const NamedMember& method : NamedMembersOf(mTarget)) {
        if (method.name != mMethodName || !std::ranges::equal(mParameters, method.parameters, matches)) continue;
        // These pointers lead into the method table, as mMethod does, so the table must outlive
        // the entry.
        for (std::size_t i = 0; i < mParameters.size(); ++i) mParameters[i]->expectedType = &method.parameters[i];
        return mMethod = &method;
    }
    base::console::Error("Could not find method '" + mMethodName + "' on " + ClassNameOf(*mTarget));
    return nullptr;
}

bool EventDelegate::isEnabled() const {
    if (const auto component = mTarget.As<Component>()) return component->IsEnabled();
    if (const auto object = mTarget.As<Object>()) return object->IsActive();
    return isValid();
}

bool EventDelegate::Execute() {
    // An invalid entry skips the delay, so the caller gets its false right away.
    if (delay <= 0 || !isValid()) return ExecuteDirect();
    // The copy keeps the run independent of later changes to this entry, though the parameters are
    // shared and their values are read when it runs.
    const Action call = [entry = *this]() mutable { entry.ExecuteDirect(); };
    delayRoutine = RoutineHost()->StartRoutine(SWUtility::EnumeratorUtility::WaitForSecond(call, delay));
    // True means scheduled: the method has not been looked up for this run yet.
    return true;
}

bool EventDelegate::ExecuteDirect() {
    if (mCachedCallback) {
        mCachedCallback();
        return true;
    }
    if (!mTarget || !methodInfo()) return false;
    CallWithParameters(*mMethod);
    return true;
}

void EventDelegate::CallWithParameters(const NamedMember& method) const {
    // A copy, as the method may change or destroy this entry.
    const Parameters stored = mParameters;
    std::vector<std::any> arguments;
    for (const ParameterInfo& wanted : method.parameters) {
        // The size is read before the append, so it is the new element's index: 0 in the first
        // round, 1 in the second. In the error text below it has grown by one and counts from 1.
        if (wanted.adapt(arguments.emplace_back(stored[arguments.size()]->value()))) continue;
        return base::console::Error(
            fmt::format("Error calling {}.{}: argument {} is of another type\n  Expected: {}\n  Received: {}",
                        ClassNameOf(*mTarget), mMethodName, arguments.size(),
                        TypeNames(method.parameters, [](const auto& each) -> auto& { return *each.type; }),
                        TypeNames(stored, [](const auto& each) -> auto& { return each->type(); })));
    }
    method.call(*mTarget, arguments);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Copies of the entry share their parameters, so they see this out value too.
        if (method.parameters[i].isOut) stored[i]->SetValue(std::move(arguments[i]));
    }
}

void EventDelegate::Cancel() {
    std::exchange(delayRoutine, {}).Stop();
}

std::string EventDelegate::ToString() const {
    // A named entry whose target is gone gives an empty text.
    if (!mTarget) return isValid() ? "[delegate]" : "";
    return ClassNameOf(*mTarget) + "/" + (mMethodName.empty() ? "[delegate]" : mMethodName);
}

bool EventDelegate::Equals(const EventDelegate& other) const {
    if (mMethodName != other.mMethodName) return false;
    // Closures have no name to compare, so they are equal only if the callbacks are.
    return mMethodName.empty() ? mCachedCallback == other.mCachedCallback : mTarget == other.mTarget;
}

std::string_view EventDelegate::GetMethodName(const Action& callback) {
    const std::string_view name = callback.Name();
    // "A::B::Run" gives "Run". Without a colon, rfind returns npos, which plus 1 wraps to 0 and
    // keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

Ref<Component> EventDelegate::RoutineHost() const {
    const auto component = mTarget.As<Component>();
    // A target that is no component can't run routines, so the persistent frame object does it.
    return component ? component : Ref<Component>(SW::GameManager::Instance());
}
