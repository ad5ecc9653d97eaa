// The bases of singleton components that survive scene changes: placed in a scene, or made on first use.
#pragma once

#include <string>

#include "engine/core/world.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

// The first T to wake stays for the rest of the run; a later one destroys its whole object at once.
// An override of OnWake calls this one first, and returns when it is then no longer IsAlive().
template <class T>
class DontDestroyOnLoadObject : public CommonBehaviour {
public:
    // Absent until one has woken.
    static Ref<T> Instance() { return Global<Kept>().instance; }

    void OnWake() override {
        const Kept& kept = Global<Kept>();
        if (kept.isTaken && kept.instance.Get() != this) return Owner().DestroyNow();
        Keep(static_cast<T&>(*this));
    }

protected:
    static void Keep(T& instance) {
        Global<Kept>() = {instance, true};
        if (instance.Owner().Parent()) instance.Owner().SetParentKeepingWorld({});
        instance.Owner().KeepAcrossScenes();
    }

private:
    struct Kept {
        Ref<T> instance;
        bool isTaken = false;
    };
};

// As above, but Instance() makes a top-level object named T::kObjectName when there is none.
template <class T>
class OnDemandObject : public DontDestroyOnLoadObject<T> {
public:
    // Absent only while the program is being torn down.
    static Ref<T> Instance() {
        if (!Existing() && !engine::IsTearingDown()) Create();
        return Existing();
    }
    static Ref<T> Existing() { return DontDestroyOnLoadObject<T>::Instance(); }

private:
    // It is kept before it wakes: inside a scene's builder the waking comes later, and it may itself ask for
    // Instance().
    static void Create() {
        engine::World::Current().Build(
            [] { DontDestroyOnLoadObject<T>::Keep(engine::NewObject(std::string(T::kObjectName)).Add<T>()); });
    }
};

}  // namespace SW
