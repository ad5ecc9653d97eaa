// What a player would see and could press right now. Rectangles are screen pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/ref.h"
#include "engine/draw/meshes/graphic.h"

namespace SW::Mode::Guitar {
class GuitarGameMode;
}

namespace playtest {

struct ShownText {
    std::string text;
    base::Rect rect;
    // It does not fit its box, or was cut short with an ellipsis.
    bool clipped = false;
    bool lacksGlyphs = false;
    // In pixels: as its style asks, and after shrinking to fit.
    float fullSize = 0, fittedSize = 0;
    // It is on a row of a list, and moves as the list scrolls.
    bool scrolls = false;
    // Something as large as the screen is drawn over it, as the dim of a popup opened above it.
    bool dimmed = false;
    base::Ref<engine::Graphic> graphic;
};

struct ShownButton {
    // Its handler, as "Class::Method".
    std::string name;
    base::Rect rect;
    bool scrolls = false;
};

struct ShownToast {
    std::string text;
    base::Rect rect;
};

struct ShownPicture {
    // The last part of its sprite's path.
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
// Absent while none shows.
std::optional<ShownToast> CurrentToast();
// The images that show a sprite, back to front; something else may cover them.
std::vector<ShownPicture> ShownPictures();
// The buttons and toggles that a tap at their centre would reach: top to bottom, then left to right.
std::vector<ShownButton> ShownButtons();
// Those of which any part is on the screen, in the order in which they entered; each rectangle is the whole tile.
std::vector<ShownTile> ShownTiles();

// Absent outside the in-game scene.
base::Ref<SW::Mode::Guitar::GuitarGameMode> PlayMode();

}  // namespace playtest
