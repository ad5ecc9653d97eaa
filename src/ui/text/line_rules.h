// Breaking and cutting text character by character, for scripts that have no spaces to break at.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/maths.h"

namespace SW::UI {

struct TextBox {
    base::Vec2 size{0, 0};
    // Added to the height of each further line.
    float lineSpacing = 0;
    // The size of a text on one line.
    std::function<base::Vec2(std::string_view)> measure;
};

// A space that falls at a break is dropped.
std::string WrapByCharacter(std::string_view text, const TextBox& box);
// Wraps likewise, and ends the last line that fits with up to three dots when more would follow.
std::string CutWithEllipsis(std::string_view text, const TextBox& box);

}  // namespace SW::UI
