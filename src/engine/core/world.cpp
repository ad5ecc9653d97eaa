/*
 * Drives the frame and owns what lives as long as the game: the scene root, the routines, the hook
 * lists and the globals. A frame is BeginFrame, RunBehaviour, RunLateHooks and EndFrame, in that
 * order, as the later steps rely on the clock and on the hooks run before. Destruction requested
 * during the frame collects in queues that DestroyDoomed empties at its end. Hook lists hold Refs,
 * so a destroyed component reads as absent until its entry is dropped.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

std::size_t detail::NewGlobalSlot() {
    static std::size_t next = 0;
    return next++;
}

// Null without a World, for a slot never filled and for one already emptied by the destructor.
void* detail::FindGlobal(std::size_t slot) {
    return currentWorld && slot < currentWorld->_globals.size() ? currentWorld->_globals[slot].get() : nullptr;
}

void detail::StoreGlobal(std::size_t slot, std::shared_ptr<void> value) {
    World& world = World::Current();
    if (slot >= world._globals.size()) world._globals.resize(slot + 1);
    world._globalsInOrder.push_back(slot);
    // The old value leaves with the parameter, once the slot already holds the new one. A replaced
    // slot stands twice in the order, which is harmless: the second visit finds it empty.
    world._globals[slot].swap(value);
}

Object& SceneRoot() {
    return World::Current()._root;
}

bool IsTearingDown() {
    return !currentWorld || currentWorld->_tearingDown;
}

World::World() {
    // A throwing constructor runs no destructor, so the existing World stays current.
    if (currentWorld) throw std::logic_error("there is a World already");
    currentWorld = this;
}

World::~World() {
    // Objects go first, while their hooks can still reach the globals. These follow newest first,
    // so a later one can use an earlier one to its end.
    TearDown();
    while (!_globalsInOrder.empty()) {
        const std::shared_ptr<void> newest = std::move(_globals[_globalsInOrder.back()]);
        _globalsInOrder.pop_back();
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no World");
    return *currentWorld;
}

void World::BeginFrame(float elapsedSeconds) {
    ++clock.frame;
    // A stall of 0.25 s counts as 0.1 s, and at scale 0.5 `delta` is 0.05. Both clocks add the
    // clamped value.
    clock.unscaledDelta = std::clamp(elapsedSeconds, 0.0f, time::kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.real += clock.unscaledDelta;
    clock.scaled += clock.delta;
}

void World::RunBehaviour() {
    RunFirstFrameHooks();
    // Catches up in whole steps: from 0 to a scaled time of 0.05 it steps to 0.02 and 0.04, and
    // the rest carries over. At scale 0 no step runs.
    while (_fixedTime + time::kFixedStep <= clock.scaled) {
        _fixedTime += time::kFixedStep;
        RunHooks(_fixedStepHooks, &Component::OnFixedStep);
        _routines.Run(RoutinePhase::FixedStep);
    }
    RunHooks(_frameHooks, &Component::OnFrame);
    // For components enabled by the hooks above, so that they have started before the routines
    // run.
    RunFirstFrameHooks();
    _routines.Run(RoutinePhase::Frame);
}

void World::RunLateHooks() {
    RunFirstFrameHooks();
    RunHooks(_lateFrameHooks, &Component::OnLateFrame);
}

void World::EndFrame() {
    _routines.Run(RoutinePhase::EndOfFrame);
    DestroyDoomed();
    Global<Scenes>().RunPendingLoad();
    // Frees what the scene change destroyed, still within this frame.
    DestroyDoomed();
}

void World::Build(const std::function<void()>& builder) {
    ++_buildDepth;
    try {
        builder();
    } catch (...) {
        // A failed outermost build forgets the components that wait to wake; a failed inner one
        // leaves them to the outer.
        if (--_buildDepth == 0) _awaitingWake.clear();
        throw;
    }
    if (--_buildDepth > 0) return;
    // The list is emptied first, since a waking component may begin another Build that fills it
    // again.
    for (const Ref<Component>& component : std::exchange(_awaitingWake, {})) {
        if (component) component->Reconcile();
    }
}

void World::Notify(void (Component::*notice)()) {
    for (const Ref<Component>& component : _root.ComponentsInChildren(false)) {
        if (component && component->_woken) Guarded([&] { (component.Get()->*notice)(); });
    }
}

void World::TearDown() {
    _tearingDown = true;
    // Repeated because hooks may create new top-level objects while the old ones go. Objects kept
    // across scenes are destroyed here too.
    while (_root.ChildCount() > 0) {
        for (const Ref<Object>& object : _root.Children()) object->Destroy();
        DestroyDoomed();
    }
    DestroyDoomed();
}

// Does not look for duplicates: a component listed twice would have its hooks run twice.
void World::Enlist(Component& component) {
    if (component._hooks.fixedStep) _fixedStepHooks.emplace_back(component);
    if (component._hooks.frame) _frameHooks.emplace_back(component);
    if (component._hooks.lateFrame) _lateFrameHooks.emplace_back(component);
}

void World::RunFirstFrameHooks() {
    // By index, as a hook may enable further components.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Get();
        // Marked as started before the hook runs, so it runs once even if listed twice. One that
        // is not running stays unmarked and can be listed again.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Guarded([&] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void World::RunHooks(ComponentList& list, void (Component::*hook)()) {
    bool anyGone = false;
    // The count is fixed, so components added by a hook wait for the next pass.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        anyGone |= !component;
        if (component && component->_running && component->_started) Guarded([&] { (component->*hook)(); });
    }
    // Only after the walk, as erasing within it would shift the indices.
    if (anyGone) std::erase(list, nullptr);
}

void World::DestroyDoomed() {
    // Hooks run here may doom more, so it goes on until both queues stay empty.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->Owner().Detach(*component);
        }
        std::vector<Object*> objects;
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            // An object destroyed since it was queued, perhaps along with its parent, reads as
            // absent.
            if (object) objects.push_back(object.Get());
        }
        Object::DestroyTogether(objects);
    }
    // Routines first: their locals may still refer to their components.
    _routines.Sweep();
    // Moved out before it is freed, so a destructor that adds to `_remains` does not touch the
    // list being destroyed.
    std::exchange(_remains, {});
}

}  // namespace engine
