/*
 * Fills one shared state from the reference resolution and converts points with it. Init has to
 * run before GridToScreen or GridToWorld, because the grid option is empty until then and value()
 * throws on an empty optional.
 */
#include "ui/screen/screen_setter.h"

#include "engine/draw/screen/screen.h"

namespace SW {

void ScreenSetter::Init() {
    ScreenSetter& state = State();
    state._screenWidth = engine::screen::kWidth;
    state._screenHeight = engine::screen::kHeight;
    const Vec2 magnification = defaultTargetResolution / engine::screen::kSize;
    state._camMagnification = std::min(magnification.x, magnification.y);

    // Gives (-3.6, 6.4) and (3.6, -6.4), with the world's origin at the centre of the screen.
    const Vec2 half = defaultTargetResolution / (2.0f * pixelToUnit);
    state._leftTop = {-half.x, half.y};
    state._rightBottom = {half.x, -half.y};
    state._gridOption = {
        .rowPadSpace = NOTE_GRID_SPACE_ROW, .y = NOTE_GRID_SPACE_Y, .row = GRID_y - 1, .col = GRID_X - 1};
    GridInit();
}

void ScreenSetter::GridInit() {
    // With the constants as they are: (720 - 2 * 45) / 15 = 42 pixels between columns.
    if (const auto grid = GridOption())
        State()._gridGap = (defaultTargetResolution.x - 2 * grid->rowPadSpace) / grid->col;
}

Vec3 ScreenSetter::ScreenToWorld(float x, float y) {
    return {leftTop().x + ScreenToWorld(x), leftTop().y - ScreenToWorld(y), 0};
}

Vec2 ScreenSetter::GridToScreen(std::uint8_t x, std::uint8_t y) {
    const SW::GridOption grid = GridOption().value();
    return {gridGap() * x + grid.rowPadSpace, gridGap() * y + grid.y};
}

// Cell (0, 0) is pixel (45, 200), which becomes (-3.15, 4.4) in the world.
Vec3 ScreenSetter::GridToWorld(std::uint8_t x, std::uint8_t y) {
    return ScreenToWorld(Vec3(GridToScreen(x, y), 0));
}

}  // namespace SW
