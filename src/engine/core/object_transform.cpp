/*
 * Works out where an object is, from its placement, scale and angles and those of its ancestors.
 * AnchorSpan and AnchorPoint turn anchor fractions into lengths of the parent's rectangle, and
 * sizes, positions and maps build on them. Nothing is cached: each query walks up as far as it
 * needs, so a change in a parent shows at once. The setters solve the matching getter for the
 * stored value.
 */
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/object.h"

namespace engine {

using base::Affine;
using base::Vec2;
using base::Vec3;

// A parent 200 wide with anchors at 0.25 and 0.75 gives 100. Anchors on one point give zero
// without asking the parent for its size.
Vec2 Object::AnchorSpan() const {
    if (!_parent || placement.anchorMin == placement.anchorMax) return {0, 0};
    return _parent->Size() * (placement.anchorMax - placement.anchorMin);
}

// The spot between the anchors that the own pivot picks, measured from the parent's pivot. With a
// parent 200 wide and pivoted at 0.5, anchors 0 and 1 and an own pivot of 0 give (0 - 0.5) * 200 =
// -100, the left edge.
Vec2 Object::AnchorPoint() const {
    if (!_parent) return {0, 0};
    const Vec2 anchor = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    const Vec2 fromParentPivot = anchor - _parent->placement.pivot;
    return fromParentPivot == Vec2(0) ? Vec2(0) : _parent->Size() * fromParentPivot;
}

Vec2 Object::Size() const {
    return AnchorSpan() + placement.size;
}

// Stores the difference only: a wanted 130 over a span of 100 keeps 30, so the size still follows
// the parent.
void Object::SetSize(Vec2 size) {
    placement.size = size - AnchorSpan();
}

base::Rect Object::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * placement.pivot.x, -size.y * placement.pivot.y, size.x, size.y};
}

Vec3 Object::LocalPosition() const {
    return {AnchorPoint() + placement.position, localZ};
}

void Object::SetLocalPosition(Vec3 position) {
    placement.position = Vec2(position) - AnchorPoint();
    localZ = position.z;
}

Vec3 Object::WorldPosition() const {
    return {LocalToWorld().origin, WorldZ()};
}

void Object::SetWorldPosition(Vec3 position) {
    // x and y go back through the parent's whole map, while z is a plain sum without scale, as in
    // WorldZ.
    if (_parent) position = {_parent->LocalToWorld().Inverse()(Vec2(position)), position.z - _parent->WorldZ()};
    SetLocalPosition(position);
}

float Object::WorldZ() const {
    return localZ + (_parent ? _parent->WorldZ() : 0);
}

// Added axis by axis rather than composed as rotations, which lets the setter simply subtract.
Vec3 Object::WorldAngles() const {
    return localAngles + (_parent ? _parent->WorldAngles() : Vec3(0));
}

void Object::SetWorldAngles(Vec3 angles) {
    localAngles = angles - (_parent ? _parent->WorldAngles() : Vec3(0));
}

Vec3 Object::WorldScale() const {
    return localScale * (_parent ? _parent->WorldScale() : Vec3(1));
}

Affine Object::LocalToParent() const {
    Affine map{{localScale.x, 0}, {0, localScale.y}};
    if (localAngles != Vec3(0)) {
        const Vec3 cos = glm::cos(glm::radians(localAngles));
        const float sin = std::sin(glm::radians(localAngles.z));
        // Applied from right to left: scale, turn about z, then foreshorten along the parent's
        // axes. A y angle of 60 degrees halves the width, as its cosine is 0.5.
        map = Affine{{cos.y, 0}, {0, cos.x}} * Affine{{cos.z, sin}, {-sin, cos.z}} * map;
    }
    // Set last, so that the object's own scale and turn do not move its pivot.
    map.origin = AnchorPoint() + placement.position;
    return map;
}

Affine Object::LocalToWorld() const {
    return _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Object::SetParentKeepingWorld(Ref<Object> parent) {
    // All four are read before the move, since each depends on the old parent.
    const Vec3 position = WorldPosition();
    const Vec3 angles = WorldAngles();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();
    SetParent(parent);
    SetSize(size);
    SetWorldPosition(position);
    SetWorldAngles(angles);
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 2 under a parent of 4 becomes 0.5. On an axis where the parent's scale
        // is zero no value would do, and the local one stays.
        if (inherited[axis] != 0) localScale[axis] = scale[axis] / inherited[axis];
    }
}

}  // namespace engine
