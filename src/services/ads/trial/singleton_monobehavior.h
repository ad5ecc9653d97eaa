// The base of a singleton component that is found in the scene, or else made. Main thread only.
#pragma once

#include "base/console.h"
#include "base/type_name.h"
#include "engine/core/world.h"
#include "frame/vocabulary.h"

namespace TidyKit::Utils {

template <class T>
class SingletonMonobehavior : public Component {
public:
    // Absent only while the program is being torn down.
    static Ref<T> Instance() {
        if (!Cached() && !engine::IsTearingDown()) Cached() = FindOrCreate();
        return Cached();
    }

    void OnWake() override {
        if (Cached() && Cached().Get() != this) Owner().Destroy();
    }

private:
    struct Cache {
        Ref<T> m_Instance;
    };
    static Ref<T>& Cached() { return Global<Cache>().m_Instance; }

    static Ref<T> FindOrCreate() {
        const std::vector<Ref<T>> found = engine::SceneRoot().GetAllInChildren<T>();
        if (found.size() > 1) base::console::Error("Internal Error : more than one object of type {0} found!");
        if (!found.empty()) return found.front();

        base::console::Info("will create");
        Object& object = engine::NewObject(base::ShortTypeName(typeid(T)));
        object.KeepAcrossScenes();
        return object.Add<T>();
    }
};

}  // namespace TidyKit::Utils
