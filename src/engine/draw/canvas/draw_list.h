// Where each graphic of the scene stands on the screen: what drawing, the pointer and inspection all go by.
#pragma once

#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/core/object.h"
#include "engine/draw/meshes/graphic.h"

namespace engine {

// Screen points are pixels from the bottom left.
struct PlacedGraphic {
    Ref<Graphic> graphic;
    // From the object's own space.
    base::Affine toScreen;
    // What the masks and the screen's edges leave.
    base::Rect clip;
    // The product of the canvas groups above it.
    float groupAlpha = 1;
    bool blocksPointer = true;

    // Before clipping.
    base::Rect ScreenRect() const;
    // Neither transparent nor wholly clipped. Something else may still cover it.
    bool IsVisible() const;
    bool Catches(base::Vec2 screenPoint) const;
};

// Every enabled graphic on an active object, back to front.
std::vector<PlacedGraphic> DrawList();

// The hit targets under a screen point, front to back: of the scene, or of a draw list taken from it.
std::vector<Ref<Graphic>> GraphicsAt(base::Vec2 screenPoint);
std::vector<Ref<Graphic>> GraphicsAt(base::Vec2 screenPoint, std::span<const PlacedGraphic> drawList);

// False when a canvas group on the object or above it is not interactable.
bool GroupsAllowInteraction(const Object& object);

// From the object's own space, on a canvas or in the world.
base::Affine LocalToScreen(const Object& object);
base::Vec2 ScreenToLocal(const Object& object, base::Vec2 screenPoint);
// Around the object's rectangle, before clipping.
base::Rect ScreenRect(const Object& object);

}  // namespace engine
