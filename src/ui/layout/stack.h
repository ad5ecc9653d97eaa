// Rows and columns. They follow their children as those are shown, hidden or given other texts.
//
// Across the line an automatic side fills the stack. Along it, a text or a nested stack takes what its content needs,
// and anything else (a button, a gauge, a Spacer) shares what is left.
#pragma once

#include "ui/layout/place.h"
#include "ui/theme/theme.h"

namespace ui {

// Where the children gather in the room left over.
namespace align {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
}  // namespace align

struct StackOptions {
    float gap = theme::kGap;
    Margins padding;
    Vec2 align = align::kCentre;
    float width = 0;
    float height = 0;
};

class Stack {
public:
    Ref<Object> object;

    // The stack places its children in every frame; to move one by a tween, put it in a Box.
    template <class Widget>
    Widget Add(Widget widget) const {
        Append(*object, widget, false);
        return widget;
    }
    // For a text or a stack that is to take the room left over.
    template <class Widget>
    Widget AddGrowing(Widget widget) const {
        Append(*object, widget, true);
        return widget;
    }

protected:
    Stack(engine::LayoutGroup::Direction direction, const StackOptions& options);
    void Enter(Node parent) const;

private:
    static void Append(Object& stack, Node widget, bool grows);
};

template <engine::LayoutGroup::Direction Along>
class StackAlong : public Stack {
public:
    explicit StackAlong(const StackOptions& options = {}) : Stack(Along, options) {}
    // Covers the parent, or is its next child when that is a stack.
    StackAlong(Node parent, const StackOptions& options) : Stack(Along, options) { Enter(parent); }
    // With an automatic height it is as high as its content.
    StackAlong(Node parent, const Place& place, const StackOptions& options) : Stack(Along, options) {
        PlaceIn(parent, place, object);
    }
};

using Row = StackAlong<engine::LayoutGroup::Direction::Row>;
using Column = StackAlong<engine::LayoutGroup::Direction::Column>;

// Pushes its neighbours apart.
inline Ref<Object> Spacer() {
    return Box();
}

}  // namespace ui
