// One entry of a callback list: a bound method or a closure, perhaps delayed, perhaps for one run only.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frame/vocabulary.h"

// BIND(target, Class::Method, parameters...) names the target and the method and stores the parameters.
class EventDelegate {
public:
    EventDelegate() = default;
    explicit EventDelegate(Action callback) : _callback(std::move(callback)) {}

    void Set(Action callback) { _callback = std::move(callback); }
    void Clear() { _callback = {}; }
    const Action& callback() const { return _callback; }

    // Absent for a plain closure.
    Ref<base::Tracked> target() const;
    // Without the class; empty for a closure.
    std::string_view methodName() const { return GetMethodName(_callback); }
    // False when the entry is empty or its target was destroyed.
    bool isValid() const { return IsValid(_callback); }
    bool isEnabled() const;

    // With a delay the call runs later, as a routine of the target.
    bool Execute();
    bool ExecuteDirect() const;
    // Stops the delayed run that was started last.
    void Cancel();

    // "Class/Method", "[delegate]" for a closure, empty for an empty entry.
    std::string ToString() const;
    bool operator==(const EventDelegate& other) const { return _callback == other._callback; }

    static std::string_view GetMethodName(const Action& callback);
    static bool IsValid(const Action& callback) { return static_cast<bool>(callback); }

    float delay = 0;
    bool oneShot = false;

private:
    Ref<Component> RoutineHost() const;

    Action _callback;
    RoutineHandle _delayRoutine;
};
