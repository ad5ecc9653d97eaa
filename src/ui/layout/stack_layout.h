// The component behind Row and Column: it settles the automatic sides of its children before lining them up.
#pragma once

#include <vector>

#include "engine/ui/layout_group.h"
#include "frame/vocabulary.h"

namespace ui {

// Remembers which sides of a stack's child were automatic.
struct AutomaticSize : Component {
    bool width = false;
    bool height = false;
    // It shares the room left along the line, even if its content has a size.
    bool grows = false;
};

class StackLayout : public engine::LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    // The object is as high as its content.
    bool hugsHeight = false;

    void OnEnable() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    struct Item;

    void Refresh();
    // Widths come first, all the way down, because the height of a text depends on its width.
    void Fit(int axis);
    float ContentLength(int axis) const;
    std::vector<Item> Items() const;
    bool RunsAlong(int axis) const { return axis == (direction == Direction::Row ? 0 : 1); }
    float Padding(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
};

}  // namespace ui
