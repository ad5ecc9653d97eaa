/*
 * Arrange measures the children along the direction, fits the owner to them if asked, and then
 * places them in a second walk.
 */
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

template <class Visit>
void ForEachLaidOut(const Object& parent, Visit visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (child.IsActive() && !child.Get<OutsideLayout>()) visit(child);
    }
}

}  // namespace

void LayoutGroup::Arrange() {
    Object& owner = Owner();
    const int axis = direction == Direction::Row ? 0 : 1;
    const base::Vec2 lowPadding(padding.left, padding.bottom);
    const base::Vec2 bothPaddings = lowPadding + base::Vec2(padding.right, padding.top);

    float length = 0;
    int count = 0;
    ForEachLaidOut(owner, [&](Object& child) {
        // Nested groups come first, as they may change the size read next.
        if (const auto nested = child.Get<LayoutGroup>(); nested && nested->IsEnabled()) nested->Arrange();
        length += child.Size()[axis] + (count++ > 0 ? spacing : 0);
    });
    // Done before the owner's rectangle is read below, since the children are placed in the new
    // one.
    if (fitsChildren) {
        base::Vec2 size = owner.Size();
        size[axis] = length + bothPaddings[axis];
        owner.SetSize(size);
    }

    const base::Vec2 corner = owner.LocalRect().Min() + lowPadding;
    const base::Vec2 room = owner.Size() - bothPaddings;
    const float start = corner[axis] + (room[axis] - length) * alignment[axis];
    const bool rising = (direction == Direction::Row) != reversed;
    float used = 0;
    ForEachLaidOut(owner, [&](Object& child) {
        const base::Vec2 size = child.Size();
        base::Vec2 low = corner + (room - size) * alignment;
        // As y runs upwards, a column fills down from its far end: two children of 20 with spacing
        // 5 have length 45 and start at 25 and 0.
        low[axis] = start + (rising ? used : length - used - size[axis]);
        child.SetLocalPosition({low + size * child.placement.pivot, child.localZ});
        used += size[axis] + spacing;
    });
}

}  // namespace engine
