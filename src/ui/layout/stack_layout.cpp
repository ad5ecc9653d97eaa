/*
 * Settles the automatic sides of a stack's children. The outermost stack starts the pass: it fits
 * the widths down through all nested stacks, then the heights, and then arranges its line. Lengths
 * wanted are asked for from the inside out, and lengths given are handed from the outside in.
 */
#include "ui/layout/stack_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text.h"

namespace ui {
namespace {

void SetLength(Object& object, int axis, float length) {
    Vec2 size = object.Size();
    size[axis] = length;
    object.SetSize(size);
}

}  // namespace

// One child with its components, looked up afresh for each pass. A Ref is empty where the child
// lacks that component.
struct StackLayout::Item {
    Object* object;
    Ref<AutomaticSize> automatic;
    Ref<StackLayout> stack;
    Ref<engine::Text> text;

    bool IsAutomatic(int axis) const { return automatic && (axis == 0 ? automatic->width : automatic->height); }
    bool Grows(int axis) const { return IsAutomatic(axis) && (automatic->grows || (!stack && !text)); }
    float Wanted(int axis) const {
        if (!IsAutomatic(axis)) return object->Size()[axis];
        if (stack) return stack->ContentLength(axis);
        // Rounded up with one unit to spare: a preferred 41.2 becomes 43.
        if (text) return std::ceil(axis == 0 ? text->PreferredWidth() : text->PreferredHeight()) + 1;
        return 0;
    }
};

void StackLayout::Refresh() {
    const Ref<Object> parent = Owner().Parent();
    // A nested stack is fitted by its parent, unless OutsideLayout takes it out of the line.
    if (parent && parent->Get<StackLayout>() && !Owner().Get<engine::OutsideLayout>()) return;
    Fit(0);
    // Text heights are only right once widths are set, and Fit(1) divides the height set here.
    if (hugsHeight) SetLength(Owner(), 1, ContentLength(1));
    Fit(1);
    Arrange();
}

void StackLayout::Fit(int axis) {
    const std::vector<Item> items = Items();
    const float inner = std::max(0.0f, Owner().Size()[axis] - Padding(axis));

    // Starts one spacing too large because the loop takes one off for every child. With inner 300,
    // spacing 10, a fixed 100, a text wanting 50 and a Spacer, room ends at 180 and the Spacer
    // gets 130.
    float room = inner + spacing, hugged = 0, growers = 0;
    if (RunsAlong(axis)) {
        for (const Item& item : items) {
            room -= spacing + (item.IsAutomatic(axis) ? 0 : item.Wanted(axis));
            if (item.Grows(axis)) {
                ++growers;
            } else if (item.IsAutomatic(axis)) {
                hugged += item.Wanted(axis);
            }
        }
    }
    // Content that wants more than there is gives way evenly; its texts then shrink to fit.
    const float squeeze = hugged > room && hugged > 0 ? std::max(room, 0.0f) / hugged : 1;
    const float share = growers > 0 ? std::max(room - hugged, 0.0f) / growers : 0;

    for (const Item& item : items) {
        if (item.IsAutomatic(axis)) {
            // With room 90 for texts wanting 120 in all, squeeze is 0.75, so one wanting 40 gets
            // 30.
            const float length = !RunsAlong(axis) ? inner : item.Grows(axis) ? share : item.Wanted(axis) * squeeze;
            SetLength(*item.object, axis, length);
        }
        // Comes after the child's own length is set, as the nested stack divides that length.
        if (item.stack) item.stack->Fit(axis);
    }
}

float StackLayout::ContentLength(int axis) const {
    // The negative start cancels the spacing after the last child; without children the sum is
    // raised to 0 below.
    float sum = -spacing, longest = 0;
    for (const Item& item : Items()) {
        const float wanted = item.Wanted(axis);
        sum += wanted + spacing;
        longest = std::max(longest, wanted);
    }
    return Padding(axis) + (RunsAlong(axis) ? std::max(sum, 0.0f) : longest);
}

std::vector<StackLayout::Item> StackLayout::Items() const {
    std::vector<Item> items;
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        Object& child = Owner().Child(index);
        if (!child.IsActive() || child.Get<engine::OutsideLayout>()) continue;
        items.push_back({&child, child.Get<AutomaticSize>(), child.Get<StackLayout>(), child.Get<engine::Text>()});
    }
    return items;
}

}  // namespace ui
