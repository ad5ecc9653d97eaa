// The objects of an upright recycling list, for a layout to place and fill.
#pragma once

#include "ui/lists/table_view_base.h"
#include "ui/widgets/frames.h"

namespace ui {

// A scroll area with the list on it. Both sides are automatic.
template <std::derived_from<TableViewBase> List>
Ref<List> ListArea() {
    return ScrollArea()->Owner().Add<List>();
}

// As wide as its list, which gives it its height and place.
template <std::derived_from<TableViewCellBase> Cell>
Cell& NewListCell() {
    return engine::NewObject("Cell", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}}).Add<Cell>();
}

}  // namespace ui
