// A finger on the UI, and the interfaces through which components hear of it.
//
// An event goes to the nearest object, from the one hit upwards, that has an enabled component with the interface.
#pragma once

#include "base/maths.h"
#include "engine/core/object.h"

namespace engine {

// It lives from the press to the release; hold it as a Ref. Positions are screen pixels, y up.
struct Pointer : base::Tracked {
    int finger = 0;
    base::Vec2 position{0, 0};
    // Since the last frame.
    base::Vec2 delta{0, 0};
    base::Vec2 pressPosition{0, 0};
    // The topmost object under the finger.
    Ref<Object> over;
    // The object that took the press. Clear it, and the release brings neither an up nor a click.
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool isDragging = false;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(Pointer&) {}
    // Also when a drag elsewhere takes the press over, or the finger is cancelled.
    virtual void OnPointerUp(Pointer&) {}
    // After the up, when the finger was lifted over the object that it pressed.
    virtual void OnClick(Pointer&) {}
};

// Unlike the others, these reach the object hit and all its ancestors.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(Pointer&) {}
    virtual void OnPointerExit(Pointer&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press, before it is known whether a drag follows.
    virtual void OnDragPossible(Pointer&) {}
    // Once the finger has moved further than the drag threshold.
    virtual void OnDragBegin(Pointer&) {}
    virtual void OnDrag(Pointer&) {}
    virtual void OnDragEnd(Pointer&) {}
};

// Narrows where its object, and everything below it, can be hit.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool AcceptsHit(base::Vec2 screenPoint) const = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    // In notches; y is positive away from the user.
    virtual void OnWheel(base::Vec2 notches) = 0;
};

}  // namespace engine
