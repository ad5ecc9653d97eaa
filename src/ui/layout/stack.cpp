/*
 * Builds a stack's object with its StackLayout, and hands over children by noting their sides of
 * length 0 in an AutomaticSize, which the layout reads when it fits them.
 */
#include "ui/layout/stack.h"

#include "ui/layout/stack_layout.h"

namespace ui {

Stack::Stack(engine::LayoutGroup::Direction direction, const StackOptions& options)
    : object(Box(options.width, options.height)) {
    object->name = direction == engine::LayoutGroup::Direction::Row ? "Row" : "Column";
    auto& layout = object->Add<StackLayout>(direction, options.gap);
    layout.padding = options.padding;
    layout.alignment = options.align;
}

void Stack::Enter(Node parent) const {
    parent->Get<StackLayout>() ? Append(*parent, object, false) : PlaceIn(parent, Stretch(), object);
}

void Stack::Append(Object& stack, Node widget, bool grows) {
    Vec2& size = widget->placement.size;
    // Clearing the side along the line gives up the widget's natural length there, which makes
    // that side automatic below.
    if (grows) size[stack.Get<StackLayout>()->direction == engine::LayoutGroup::Direction::Row ? 0 : 1] = 0;
    // Noted before joining the stack, since fitting writes real lengths over the zeros.
    if (size.x <= 0 || size.y <= 0) {
        auto& automatic = widget->GetOrAdd<AutomaticSize>();
        automatic.width = size.x <= 0;
        automatic.height = size.y <= 0;
        automatic.grows = grows;
    }
    widget->SetParent(stack);
}

}  // namespace ui
