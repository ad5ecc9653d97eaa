/*
 * Works out which lifecycle hooks a component is owed from its flags and its object's state.
 * SetEnabled and Finish change a flag and leave the calls to Reconcile, which acts only on a
 * difference between what should run and what does.
 */
#include "engine/core/component.h"

#include "base/type_name.h"
#include "engine/core/errors.h"
#include "engine/core/world.h"

namespace engine {

std::string Component::ClassName() const {
    return base::ShortTypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_owner) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_finished || !_owner->IsActiveInHierarchy()) return {};
    _hasStartedRoutines = true;
    return World::Current()._routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasStartedRoutines, false)) World::Current()._routines.StopAll(*this);
}

void Component::Remove() {
    World::Current()._doomedComponents.emplace_back(this);
}

void Component::Reconcile() {
    World& world = World::Current();
    if (!_woken && !_finished && _owner->IsActiveInHierarchy()) {
        // During a build the wake is put off, since references may still be unfilled.
        if (world._buildDepth > 0) {
            world._awaitingWake.emplace_back(this);
            return;
        }
        _woken = true;
        world.Enlist(*this);
        // OnWake may call SetEnabled and so re-enter here. _woken already prevents a second
        // OnWake, and _waking holds OnEnable back until OnWake has returned.
        _waking = true;
        Guarded([this] { OnWake(); });
        _waking = false;
    }
    if (!_owner->IsActiveInHierarchy()) StopAllRoutines();

    const bool shouldRun = _enabled && !_waking && !_finished && _owner->IsActiveInHierarchy();
    if (shouldRun == _running) return;
    // Set before the hook runs, so a hook that calls SetEnabled compares against the new state.
    _running = shouldRun;
    if (shouldRun && !_started) world._awaitingFirstFrame.emplace_back(this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    // A second call does nothing. With _finished set, Reconcile sees a running component as one to
    // stop, so OnDisable comes before OnDestroy.
    if (std::exchange(_finished, true)) return;
    Reconcile();
    StopAllRoutines();
    if (_woken) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
