// The reference screen, and conversions from its pixels (y down) and its layout grid to world units (y up).
#pragma once

#include <cstdint>
#include <optional>

#include "frame/vocabulary.h"

namespace SW {

// Lengths are in reference pixels: rowPadSpace is the margin on both the left and the right, y the
// distance from the top. Init sets row and col to the last index, one less than the number of
// cells, so col is also the number of gaps across.
struct GridOption {
    int rowPadSpace = 0;
    int y = 0;
    int row = 0;
    int col = 0;
};

class ScreenSetter {
public:
    static constexpr int pixelToUnit = 100;
    static constexpr Vec2 defaultTargetResolution{720, 1280};
    static constexpr int NOTE_GRID_SPACE_ROW = 45;
    static constexpr int NOTE_GRID_SPACE_Y = 200;
    static constexpr int GRID_X = 16;
    static constexpr int GRID_y = 24;

    // Calls GridInit itself, after storing the grid option that GridInit reads. GridInit on its
    // own before that changes nothing.
    static void Init();
    static void GridInit();

    static Vec3 ScreenToWorld(Vec3 pt) { return ScreenToWorld(pt.x, pt.y); }
    static Vec3 ScreenToWorld(float x, float y);
    // A length is only scaled, 100 pixels to a unit, while a point is also shifted to the corner
    // and has its y flipped.
    static float ScreenToWorld(float length) { return length / pixelToUnit; }
    // Rows are spaced by the same gap as columns. Indexes are not checked against the grid; the
    // last column, 15, lies at pixel 675.
    static Vec2 GridToScreen(std::uint8_t x, std::uint8_t y);
    static Vec3 GridToWorld(std::uint8_t x, std::uint8_t y);

    static int screenWidth() { return State()._screenWidth; }
    static int screenHeight() { return State()._screenHeight; }
    static float camMagnification() { return State()._camMagnification; }
    static Vec2 leftTop() { return State()._leftTop; }
    static Vec2 RightBottom() { return State()._rightBottom; }
    static float gridGap() { return State()._gridGap; }
    // Inside the class this name hides the struct, which is why the type is written with SW:: in
    // front.
    static std::optional<SW::GridOption> GridOption() { return State()._gridOption; }

private:
    static ScreenSetter& State() { return Global<ScreenSetter>(); }

    int _screenWidth = 0;
    int _screenHeight = 0;
    Vec2 _leftTop{0, 0};
    Vec2 _rightBottom{0, 0};
    float _camMagnification = 1;
    std::optional<SW::GridOption> _gridOption;
    float _gridGap = 0;
};

}  // namespace SW
