// What a player would see and could press right now. Rectangles are screen pixels from the top left.
#pragma once

#include <string>
#include <vector>

#include "base/maths.h"

namespace playtest {

struct ShownText {
    std::string text;
    base::Rect rect;
    // It does not fit its box.
    bool clipped = false;
};

struct ShownButton {
    // Its handler, as "Class::Method".
    std::string name;
    base::Rect rect;
};

struct ShownTile {
    // "Tap", "Long", "Bonus" or "BonusBox".
    std::string type;
    int lane = 0;
    base::Rect rect;
    // It may be hit now.
    bool valid = false;
};

// Class names, newest first.
std::vector<std::string> ShownPopups();
// Back to front.
std::vector<ShownText> ShownTexts();
// The buttons and toggles that a tap at their centre would reach: top to bottom, then left to right.
std::vector<ShownButton> ShownButtons();
std::vector<ShownTile> ShownTiles();

}  // namespace playtest
