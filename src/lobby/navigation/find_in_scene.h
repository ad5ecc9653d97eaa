// Finds a list or popup of which a scene has only one.
#pragma once

#include "frame/vocabulary.h"

namespace SW {

// Shown or not; absent when the current scene has none.
template <class T>
Ref<T> FindInScene() {
    return engine::SceneRoot().GetInChildren<T>(/*includeInactive=*/true);
}

}  // namespace SW
