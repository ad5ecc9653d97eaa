/*
 * Measures a graphic by its object's rectangle unless a subclass overrides it.
 */
#include "engine/draw/meshes/graphic.h"

#include "engine/core/object.h"

namespace engine {

base::Rect Graphic::LocalBounds() const {
    return Owner().LocalRect();
}

}  // namespace engine
