// The fixed portrait screen that the game sees, and drawing the scene on it.
// Screen points are pixels from the bottom left. The world's origin is the middle of the screen.
#pragma once

#include <functional>

#include "base/maths.h"
#include "platform/video/renderer.h"

namespace engine::screen {

inline constexpr int kWidth = platform::kScreenWidth;
inline constexpr int kHeight = platform::kScreenHeight;
inline constexpr base::Vec2 kSize{kWidth, kHeight};
inline constexpr base::Rect kRect{0, 0, kWidth, kHeight};
inline constexpr float kDpi = 320;
inline constexpr float kPixelsPerUnit = 100;
// How canvases are seen, and the world too unless the main camera has moved.
inline constexpr base::Affine kFromWorld{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, {kWidth / 2.0f, kHeight / 2.0f}};

// Asked each time something is drawn and never before, so a host may make its renderer on first use.
// It gives the same renderer for as long as the World lives.
void SetRendererSource(std::function<platform::Renderer&()> source);

// Draws the scene and presents it; nothing while the last picture is still being presented.
void Draw();
// Draws the scene and gives its pixels, at the size the screen really has.
platform::Bitmap Capture();

}  // namespace engine::screen
