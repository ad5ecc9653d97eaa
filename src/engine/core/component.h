// A piece of behaviour or looks on an Object.
#pragma once

#include <concepts>
#include <string>

#include "base/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Component;

// A pointer to a hook that a class has not overridden still names Component's own member.
template <class Hook>
concept InheritedHook = std::same_as<Hook, void (Component::*)()>;

// Made with Object::Add. The constructor runs before the component has an object: set up in OnWake.
// An exception ends the one hook that raised it and is reported; the frame goes on.
class Component : public base::Tracked {
public:
    Object& Owner() const { return *_owner; }
    // The run-time class name, without namespaces.
    std::string ClassName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable: enabled, on an object that is active in its hierarchy.
    bool IsActiveAndEnabled() const { return _running; }

    // Runs the routine up to its first wait. It ends with this component or when the object is deactivated (not when
    // the component is merely disabled). On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Removes this component at the end of the frame.
    void Remove();

    // Once, when the object first becomes active, whether or not the component is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, while enabled, before the first OnFrame and before any routine that waited a frame.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}
    // The application notices reach every woken component on an active object.
    virtual void OnBackground() {}
    virtual void OnForeground() {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;

    // The repeating hooks that a class overrides; the frame loop visits only those.
    struct Hooks {
        bool fixedStep = false, frame = false, lateFrame = false;
    };
    template <class T>
    static constexpr Hooks HooksOf() {
        return {!InheritedHook<decltype(&T::OnFixedStep)>, !InheritedHook<decltype(&T::OnFrame)>,
                !InheritedHook<decltype(&T::OnLateFrame)>};
    }

    // Calls whichever of OnWake, OnEnable and OnDisable the present state is owed.
    void Reconcile();
    void Finish();

    Object* _owner = nullptr;
    Hooks _hooks;
    bool _enabled = true;
    bool _woken = false;
    bool _waking = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
    bool _hasStartedRoutines = false;
};

}  // namespace engine
