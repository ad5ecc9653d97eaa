/*
 * Draws a coloured square through the window's renderer on a virtual display, reads the pixels
 * back and presents, thirty times over. Each frame uses a new texture in the next colour, so a
 * picture left over from the frame before would fail the check.
 */
#include <array>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_window.h"
#include "platform/video/renderer.h"
#include "support/surroundings/virtual_display.h"

namespace platform {
namespace {

constexpr base::Rect kScreen{0, 0, kScreenWidth, kScreenHeight};

// Two triangles that share a diagonal. Each corner is a fraction of the rect and serves as the
// texture coordinate too, so the whole picture covers the square. White vertices leave the
// texture's colours as they are.
std::array<DeviceVertex, 6> Square(const base::Rect& rect) {
    std::array<DeviceVertex, 6> square{};
    const std::array<base::Vec2, 6> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        square[corner] = {rect.Min() + corners[corner] * rect.Size(), corners[corner], {255, 255, 255, 255}};
    }
    return square;
}

// Pictures are presented on another thread, and the window's renderer comes back to this one whenever it is used.
TEST(WindowRenderer, DrawsRightAfterPresentingAndFreesTexturesWhilePresenting) {
    // Declared in the order of need: the window opens on this display and the renderer draws to
    // the window, and they are destroyed in reverse.
    const support::VirtualDisplay display(support::VirtualDisplay::kFullSize);
    const DesktopWindow window("Strumwell");
    const auto renderer = CreateWindowRenderer(window.Handle());
    const std::array<Pixel, 3> colours{{{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}}};

    for (int frame = 0; frame < 30; ++frame) {
        const Pixel colour = colours[frame % colours.size()];
        auto texture = renderer->Upload(PrepareForDevice(Bitmap::Filled(4, 4, colour), frame % 2 == 0));
        renderer->Begin(base::kBlack);
        renderer->Draw(texture.get(), Square({100, 100, 200, 200}), kScreen);
        const Bitmap picture = renderer->ReadPixels();
        ASSERT_FALSE(renderer->IsPresenting());
        ASSERT_EQ(picture.At(200, kScreenHeight - 200), colour) << frame;
        // A point outside the square, which must show the black that Begin cleared to.
        ASSERT_EQ(picture.At(500, 500), (Pixel{0, 0, 0, 255})) << frame;

        renderer->Present();
        // Freed straight after Present, when the other thread may still be busy with the picture.
        texture.reset();
    }
}

}  // namespace
}  // namespace platform
