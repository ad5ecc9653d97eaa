// Everything that exists while the program runs: objects, routines, clocks and globals. There is one at a time.
// The frame loop calls the phases; game code uses the functions of the other headers in this folder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/globals.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

struct FrameClock {
    double scaled = 0;
    double real = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

// True from the moment objects are destroyed at the end of the program; create nothing lazily then.
bool IsTearingDown();

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    // The phases of a frame, in order. Input comes after the first, tweens after the second, drawing after the third.
    void BeginFrame(float elapsedSeconds);
    // First-frame hooks, fixed steps, per-frame hooks and routines.
    void RunBehaviour();
    void RunLateHooks();
    // End-of-frame waits, deferred destruction and a pending scene load.
    void EndFrame();

    void Build(const std::function<void()>& builder);
    // Calls a hook such as &Component::OnBackground on every woken component of an active object.
    void Notify(void (Component::*notice)());
    // Destroys every object. The globals last until the World goes.
    void TearDown();

    FrameClock clock;

private:
    friend class Component;
    friend class Object;
    friend Object& SceneRoot();
    friend bool IsTearingDown();
    friend void* detail::FindGlobal(std::size_t slot);
    friend void detail::StoreGlobal(std::size_t slot, std::shared_ptr<void> value);

    using ComponentList = std::vector<Ref<Component>>;

    void Enlist(Component& component);
    void RunFirstFrameHooks();
    static void RunHooks(ComponentList& list, void (Component::*hook)());
    void DestroyDoomed();

    std::vector<std::shared_ptr<void>> _globals;
    std::vector<std::size_t> _globalsInOrder;
    Object _root{""};
    RoutineScheduler _routines{clock};
    ComponentList _awaitingWake, _awaitingFirstFrame, _fixedStepHooks, _frameHooks, _lateFrameHooks;
    ComponentList _activityChanges, _doomedComponents;
    std::vector<Ref<Object>> _doomedObjects;
    // Destroyed, but perhaps still on the call stack.
    std::vector<std::unique_ptr<base::Tracked>> _remains;
    double _fixedTime = 0;
    int _buildDepth = 0;
    bool _tearingDown = false;
};

}  // namespace engine
