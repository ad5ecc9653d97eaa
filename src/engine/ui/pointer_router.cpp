/*
 * Route turns a frame's touches into events on UI objects, keeping a Pointer for a finger from
 * Press to Release. Press, drag and wheel events go to the nearest listening object at or above
 * the graphic hit, while hover events go to a whole branch. Fingers that are gone are released
 * before the touches are handled. Those let go over the UI are remembered until the next Route.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/errors.h"
#include "engine/core/globals.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/input/input.h"

namespace engine {
namespace {

template <class Handler>
Handler* AsListening(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    const auto listens = [](const auto& component) { return AsListening<Handler>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), listens)) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<Object> object, void (Handler::*event)(Parameter), Argument& argument) {
    // By index, as a handler may add components or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        // Tested again for each component, as an earlier handler may have disabled it.
        if (auto* handler = AsListening<Handler>(*object->Components()[i]))
            Guarded([&] { (handler->*event)(argument); });
    }
}

bool PassesFilters(Ref<Object> object, base::Vec2 screenPoint) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* filter = AsListening<HitFilter>(*component);
            // One refusal anywhere up the hierarchy is enough, and TopmostAt then tries the next
            // graphic.
            if (filter && !filter->AcceptsHit(screenPoint)) return false;
        }
    }
    return true;
}

Ref<Object> TopmostAt(base::Vec2 screenPoint, std::span<const PlacedGraphic> drawList) {
    for (const Ref<Graphic>& graphic : GraphicsAt(screenPoint, drawList)) {
        if (PassesFilters(graphic->Owner(), screenPoint)) return graphic->Owner();
    }
    return {};
}

Ref<Object> TopmostAt(base::Vec2 screenPoint) {
    return TopmostAt(screenPoint, DrawList());
}

// An object is within itself, and nothing is within an empty ancestor.
bool IsWithin(Ref<Object> object, const Ref<Object>& ancestor) {
    while (object && object != ancestor) object = object->Parent();
    return static_cast<bool>(object);
}

// Sends the event to `from` and those of its ancestors that `other` does not share.
void SendToBranch(Ref<Object> from, const Ref<Object>& other, void (HoverHandler::*event)(Pointer&), Pointer& pointer) {
    while (from && !IsWithin(other, from)) Send(std::exchange(from, from->Parent()), event, pointer);
}

void Hover(Pointer& pointer, const Ref<Object>& now) {
    // Moving between siblings B and C under A sends an exit to B and an enter to C, and nothing to
    // A.
    const Ref<Object> before = std::exchange(pointer.over, now);
    SendToBranch(before, now, &HoverHandler::OnPointerExit, pointer);
    SendToBranch(now, before, &HoverHandler::OnPointerEnter, pointer);
}

void Lift(Pointer& pointer, bool mayClick) {
    const Ref<Object> pressed = pointer.pressed;
    Send(pressed, &PressHandler::OnPointerUp, pointer);
    // Tested after the up, when a control is back at its full size.
    if (mayClick && pressed && PointerRouter::PressTargetAt(pointer.position) == pressed) {
        Send(pressed, &PressHandler::OnClick, pointer);
    }
    if (pointer.isDragging) Send(pointer.dragged, &DragHandler::OnDragEnd, pointer);
    Hover(pointer, {});
}

}  // namespace

Ref<Object> PointerRouter::PressTargetAt(base::Vec2 screenPoint) {
    return NearestWith<PressHandler>(TopmostAt(screenPoint));
}

Ref<Object> PointerRouter::PressTargetAt(base::Vec2 screenPoint, std::span<const PlacedGraphic> drawList) {
    return NearestWith<PressHandler>(TopmostAt(screenPoint, drawList));
}

bool PointerRouter::IsOverUi(int finger) const {
    const Pointer* pointer = Find(finger);
    // The pointer is gone once released, so the frame's releases are looked up too.
    return (pointer && pointer->over) || std::ranges::count(_releasedOverUi, finger) > 0;
}

bool PointerRouter::IsAnyFingerOverUi() const {
    return !_releasedOverUi.empty() ||
           std::ranges::any_of(_pointers, [](const auto& pointer) { return static_cast<bool>(pointer->over); });
}

Pointer* PointerRouter::Find(int finger) const {
    const auto found = std::ranges::find(_pointers, finger, &Pointer::finger);
    return found == _pointers.end() ? nullptr : found->get();
}

void PointerRouter::Route() {
    const Input& input = Global<Input>();
    _releasedOverUi.clear();
    const std::span<const Touch> touches = input.CapturedTouches().empty() ? input.Touches() : input.CapturedTouches();
    // Must come before the loop: a finger number that begins anew would otherwise have two
    // pointers, and Find would return the old one.
    DropLostFingers(touches);
    for (const Touch& touch : touches) {
        // A lane key plays tiles only, whatever lies over its lane.
        if (touch.isLaneKey) continue;
        if (touch.phase == TouchPhase::Began) {
            Press(touch.fingerId, touch.position);
        } else if (Pointer* pointer = Find(touch.fingerId)) {
            // Moved first, so that the release is judged at the final position.
            Move(*pointer, touch.position);
            if (touch.IsOver()) Release(*pointer, touch.phase == TouchPhase::Ended);
        }
    }
    if (const base::Vec2 notches = input.Wheel(); notches != base::Vec2(0)) {
        Send(NearestWith<WheelHandler>(TopmostAt(input.WheelPosition())), &WheelHandler::OnWheel, notches);
    }
}

void PointerRouter::DropLostFingers(std::span<const Touch> touches) {
    // Backwards, as Release erases from the list.
    for (std::size_t i = _pointers.size(); i-- > 0;) {
        const auto touch = std::ranges::find(touches, _pointers[i]->finger, &Touch::fingerId);
        if (touch == touches.end() || touch->phase == TouchPhase::Began) Release(*_pointers[i], false);
    }
}

void PointerRouter::Press(int finger, base::Vec2 position) {
    // Allocated on its own, so its address holds while other fingers come and go; ScrollView tells
    // its dragging finger by that address.
    Pointer& pointer = *_pointers.emplace_back(std::make_unique<Pointer>());
    pointer.finger = finger;
    pointer.position = pointer.pressPosition = position;
    Hover(pointer, TopmostAt(position));
    pointer.pressed = NearestWith<PressHandler>(pointer.over);
    // Looked up apart from the press: on a button inside a scroll view, the button gets the press
    // and the view the drag.
    pointer.dragged = NearestWith<DragHandler>(pointer.over);
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer);
    Send(pointer.dragged, &DragHandler::OnDragPossible, pointer);
}

void PointerRouter::Move(Pointer& pointer, base::Vec2 position) const {
    pointer.delta = position - std::exchange(pointer.position, position);
    // A still finger sends nothing, but its delta has been set to 0.
    if (pointer.delta == base::Vec2(0)) return;
    Hover(pointer, TopmostAt(position));
    if (!pointer.dragged) return;
    if (!pointer.isDragging) {
        // Measured from the press, not summed: 6 across and 8 up make 10, which begins a drag at a
        // threshold of 10.
        if (glm::distance(position, pointer.pressPosition) < static_cast<float>(dragThreshold)) return;
        pointer.isDragging = true;
        Send(pointer.dragged, &DragHandler::OnDragBegin, pointer);
        // Another object's drag ends the press, and with `pressed` empty the release brings no
        // click. When one object takes both, it keeps the press and can still be clicked.
        if (pointer.pressed != pointer.dragged) {
            Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, pointer);
        }
    }
    Send(pointer.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
    // Noted before Lift, whose last step empties `over`.
    if (pointer.over) _releasedOverUi.push_back(pointer.finger);
    Lift(pointer, mayClick);
    // Comes last, as it destroys the pointer that the handlers were given.
    std::erase_if(_pointers, [&pointer](const auto& held) { return held.get() == &pointer; });
}

}  // namespace engine
