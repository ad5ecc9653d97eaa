// A line of settings: a glyph, a caption and whatever is added after them. The whole line is its button.
#pragma once

#include <string_view>

#include "ui/layout/stack.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/pictures.h"

namespace SW {

struct OptionRowParts {
    ui::Row row;
    // The tile behind the glyph.
    ui::ImageRef tile;
};

OptionRowParts AddOptionRow(const ui::Column& card, std::string_view icon, const ui::Caption& caption, Action action);

}  // namespace SW
