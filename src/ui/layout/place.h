// Putting a widget somewhere in a parent: `Put(card, AtRight(20), PrimaryButton(...))`.
//
// A widget is made loose, with its natural size, and then handed to Put, a Row or a Column. A side of length 0 is
// automatic: it takes the room that there is.
#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/ui/layout_group.h"
#include "frame/vocabulary.h"

namespace ui {

using engine::Margins;

constexpr Margins All(float length) {
    return {length, length, length, length};
}
constexpr Margins Sides(float leftAndRight, float topAndBottom = 0) {
    return {leftAndRight, leftAndRight, topAndBottom, topAndBottom};
}

// Whatever stands for an object: the object, a component on it, or a widget's parts with an `object` member.
class Node {
public:
    Node(Object& object) : _object(&object) {}
    Node(const Component& component) : _object(&component.Owner()) {}
    template <class T>
    Node(const Ref<T>& target) : Node(*target) {}
    template <class Parts>
        requires requires(const Parts& parts) { parts.object; }
    Node(const Parts& parts) : Node(parts.object) {}

    Object& operator*() const { return *_object; }
    Object* operator->() const { return _object; }

private:
    Object* _object;
};

struct Place {
    // The point of the parent that the widget keeps to: (0, 0) is bottom left.
    Vec2 anchor{0.5f, 0.5f};
    // From that point; y is up.
    Vec2 offset{0, 0};
    // Replaces the widget's natural size.
    std::optional<Vec2> size;
    // When set, the widget covers the parent but for these.
    std::optional<Margins> margins;
    // What an automatic width leaves free at either side.
    float sides = 0;

    Place Sized(float width, float height) const { return {anchor, offset, Vec2(width, height), margins, sides}; }
    Place Inset(float leftAndRight) const { return {anchor, offset, size, margins, leftAndRight}; }
};

// An inset is the room between the parent's edge and the widget's; x is to the right and y is up.
inline Place AtCentre(float x = 0, float y = 0) {
    return {{0.5f, 0.5f}, {x, y}};
}
inline Place AtTop(float inset = 0, float x = 0) {
    return {{0.5f, 1}, {x, -inset}};
}
inline Place AtBottom(float inset = 0, float x = 0) {
    return {{0.5f, 0}, {x, inset}};
}
inline Place AtLeft(float inset = 0, float y = 0) {
    return {{0, 0.5f}, {inset, y}};
}
inline Place AtRight(float inset = 0, float y = 0) {
    return {{1, 0.5f}, {-inset, y}};
}
inline Place AtTopLeft(float left = 0, float top = 0) {
    return {{0, 1}, {left, -top}};
}
inline Place AtTopRight(float right = 0, float top = 0) {
    return {{1, 1}, {-right, -top}};
}
inline Place AtBottomLeft(float left = 0, float bottom = 0) {
    return {{0, 0}, {left, bottom}};
}
inline Place AtBottomRight(float right = 0, float bottom = 0) {
    return {{1, 0}, {-right, bottom}};
}
inline Place Stretch(Margins margins = {}) {
    return {.margins = margins};
}
inline Place Stretch(float margin) {
    return Stretch(All(margin));
}

// The pivot stays in the widget's middle, so that it scales and turns in place. In a row or column that is the parent,
// the widget is left out of the line.
void PlaceIn(Node parent, const Place& place, Node widget);

// These all give their widget back.
template <class Widget>
Widget Put(Node parent, const Place& place, Widget widget) {
    PlaceIn(parent, place, widget);
    return widget;
}
template <class Widget>
Widget Sized(float width, float height, Widget widget) {
    Node(widget)->placement.size = {width, height};
    return widget;
}
template <class Widget>
Widget Hidden(Widget widget) {
    Node(widget)->SetActive(false);
    return widget;
}
template <class Widget>
Widget Named(std::string name, Widget widget) {
    Node(widget)->name = std::move(name);
    return widget;
}

// An empty object, to group, hide or move others.
Ref<Object> Box(float width = 0, float height = 0);
// An empty child that covers its parent.
Ref<Object> Group(Node parent, std::string name);

// The object that a widget stands for, for a field that holds one.
inline Ref<Object> ObjectOf(Node widget) {
    return *widget;
}

}  // namespace ui
