// Caches of component look-ups: one object's, and the global one for all objects.
#pragma once

#include <vector>

#include "frame/vocabulary.h"

// The components found on one object so far. A destroyed one is skipped, and a miss is not remembered.
class ComponentCache {
public:
    template <class T>
    Ref<T> Find(const Object& object) {
        for (const Ref<Component>& known : _found) {
            if (const Ref<T> match = known.As<T>()) return match;
        }
        const Ref<T> found = object.Get<T>();
        if (found) _found.push_back(found.template As<Component>());
        return found;
    }

private:
    std::vector<Ref<Component>> _found;
};

namespace ComponentCacher {

ComponentCache& CacheOf(const Object& object);
// Also happens whenever a scene is unloaded.
void ClearGlobalCache();

template <class T>
Ref<T> GetComponent(const Object& object) {
    return CacheOf(object).Find<T>(object);
}
template <class T>
Ref<T> GetComponentGlobalCache(const Object& object) {
    return GetComponent<T>(object);
}
template <class T>
Ref<T> GetComponentGlobalCache(const Component& component) {
    return GetComponent<T>(component.Owner());
}

}  // namespace ComponentCacher
