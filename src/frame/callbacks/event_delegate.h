// One entry of a callback list, perhaps delayed, perhaps for one run only: a callback given in code, or a target with
// the name of a method in its table (named_member.h) and stored parameters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/vocabulary.h"

class EventDelegateParameter;
struct NamedMember;

class EventDelegate {
public:
    // Shared between the copies of an entry.
    using Parameters = std::vector<std::shared_ptr<EventDelegateParameter>>;

    EventDelegate() = default;
    explicit EventDelegate(Action callback) { Set(std::move(callback)); }
    EventDelegate(Ref<base::Tracked> target, std::string methodName, Parameters parameters = {}) {
        Set(target, std::move(methodName), std::move(parameters));
    }

    void Set(Action callback);
    void Set(Ref<base::Tracked> target, std::string methodName, Parameters parameters = {});
    void Clear() { Set(nullptr, ""); }
    // Empty for an entry that goes by name.
    const Action& callback() const { return mCachedCallback; }

    // Absent for a plain closure.
    Ref<base::Tracked> target() const { return mTarget; }
    // Without the class; empty for a closure.
    const std::string& methodName() const { return mMethodName; }
    // These two drop the parameters.
    void SetTarget(Ref<base::Tracked> target) { Set(target, mMethodName); }
    void SetMethodName(std::string methodName) { Set(mTarget, std::move(methodName)); }
    // Keeps the parameters. The method is looked up anew, by name, in the new target's table.
    void replaceTarget(Ref<base::Tracked> target);
    // Null when the target's table has no method of that name whose parameters match; the console says so once.
    const NamedMember* methodInfo();
    const Parameters& parameters() const { return mParameters; }

    // False when the entry is empty or its target was destroyed.
    bool isValid() const { return mCachedCallback || (mTarget && !mMethodName.empty()); }
    bool isEnabled() const;

    // With a delay the call runs later, as a routine of the target.
    bool Execute();
    bool ExecuteDirect();
    // Stops the delayed run that was started last.
    void Cancel();

    // "Class/Method", "[delegate]" for a closure, empty for an empty entry.
    std::string ToString() const;
    // The same method of the same target, or copies of one closure.
    bool Equals(const EventDelegate& other) const;

    static std::string_view GetMethodName(const Action& callback);
    static bool IsValid(const Action& callback) { return static_cast<bool>(callback); }

    float delay = 0;
    bool oneShot = false;

private:
    Ref<Component> RoutineHost() const;
    void CallWithParameters(const NamedMember& method) const;

    Ref<base::Tracked> mTarget;
    std::string mMethodName;
    Parameters mParameters;
    Action mCachedCallback;
    bool mCached = false;
    const NamedMember* mMethod = nullptr;
    RoutineHandle delayRoutine;
};
