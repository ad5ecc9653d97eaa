/*
 * Turns a Place into anchors, size and position, then attaches the widget to its parent. Margins
 * stretch both axes; otherwise each axis is pinned when it has a positive size and stretched when
 * it has none, except that a stack without a height is pinned and grows.
 */
#include "ui/layout/place.h"

#include "ui/layout/stack_layout.h"

namespace ui {
namespace {

// The size is relative to the parent, hence negative for insets. In a parent 200 wide, insets of
// 10 and 30 give size -40 and position -10: the widget is 160 wide and its centre lies 10 below
// the parent's.
void Span(engine::Placement& placement, int axis, float low, float high) {
    placement.anchorMin[axis] = 0;
    placement.anchorMax[axis] = 1;
    placement.size[axis] = -(low + high);
    placement.position[axis] = (low - high) / 2;
}

void Pin(engine::Placement& placement, int axis, const Place& place, float length) {
    placement.anchorMin[axis] = placement.anchorMax[axis] = place.anchor[axis];
    placement.size[axis] = length;
    // The position is that of the centre, while the offset is measured from the anchored edge.
    // With anchor 1, offset -8 and length 40 it is -28, which leaves the far edge 8 inside the
    // parent.
    placement.position[axis] = place.offset[axis] + (0.5f - place.anchor[axis]) * length;
}

// An automatic side runs from the edge that it keeps to, up to the far one.
void SpanFromAnchor(engine::Placement& placement, int axis, const Place& place, float free) {
    // With offset 12 and free 5, anchor 0 gives insets of 12 and 5. A middle anchor keeps the
    // length and shifts both sides by the offset.
    const float anchor = place.anchor[axis];
    const float offset = place.offset[axis];
    Span(placement, axis,
         anchor == 0   ? offset
         : anchor == 1 ? free
                       : free + offset,
         anchor == 1   ? -offset
         : anchor == 0 ? free
                       : free - offset);
}

}  // namespace

void PlaceIn(Node parent, const Place& place, Node widget) {
    const Vec2 size = place.size.value_or(widget->placement.size);
    engine::Placement placement;
    if (place.margins) {
        Span(placement, 0, place.margins->left, place.margins->right);
        Span(placement, 1, place.margins->bottom, place.margins->top);
    } else {
        size.x > 0 ? Pin(placement, 0, place, size.x) : SpanFromAnchor(placement, 0, place, place.sides);
        if (size.y > 0) {
            Pin(placement, 1, place, size.y);
        } else if (const Ref<StackLayout> stack = widget->Get<StackLayout>()) {
            // It grows away from the edge that it keeps to.
            Pin(placement, 1, place, 0);
            // At length 0 the position is the bare offset, so the pivot alone decides which way
            // the stack grows.
            placement.pivot.y = place.anchor.y;
            stack->hugsHeight = true;
        } else {
            SpanFromAnchor(placement, 1, place, 0);
        }
    }
    // Replaces the whole placement, so the widget's own size has to be read before this.
    widget->placement = placement;
    // The marker is added before the widget joins the parent, so the group finds it already there.
    if (parent->Get<engine::LayoutGroup>()) widget->GetOrAdd<engine::OutsideLayout>();
    widget->SetParent(*parent);
}

Ref<Object> Box(float width, float height) {
    return engine::NewObject("Box", {.size = {width, height}});
}

Ref<Object> Group(Node parent, std::string name) {
    return Put(parent, Stretch(), Named(std::move(name), Box()));
}

}  // namespace ui
