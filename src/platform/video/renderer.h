// Draws textured triangles on the fixed screen, which is fitted between bars into a window of any size.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/maths.h"
#include "platform/video/bitmap.h"
#include "platform/video/device_picture.h"

struct SDL_Window;

namespace platform {

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;

// Where the screen lies in a window of this size, in whole pixels from its top left.
base::Rect FitScreen(int windowWidth, int windowHeight);

// A picture on the graphics device. It may outlive its renderer.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

struct DeviceVertex {
    // Screen pixels from the bottom left.
    base::Vec2 position;
    // From the texture's top left, 0 to 1.
    base::Vec2 uv;
    // Premultiplied, so a colour with no alpha adds its light and one batch can mix both blends.
    Pixel color;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<DeviceTexture> Upload(const DevicePicture& picture) = 0;

    // Paints the bars and clears the screen. Gives the screen's size in real pixels.
    virtual base::Vec2 Begin(base::Color background) = 0;
    // Without a texture the triangles are solid. `clip` is in screen pixels from the bottom left.
    virtual void Draw(const DeviceTexture* texture, std::span<const DeviceVertex> triangles,
                      const base::Rect& clip) = 0;
    // What was drawn since Begin, without the bars, in real pixels.
    virtual Bitmap ReadPixels() = 0;
    // May show the picture from another thread, and any other call then waits until it is shown.
    virtual void Present() = 0;
    virtual bool IsPresenting() { return false; }
};

// Both throw std::runtime_error when there is no way to draw.
// The window needs SDL_WINDOW_OPENGL and must outlive the renderer. Presenting does not wait for the display, nor for
// the picture to be filled.
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window);
// Needs no display, and starts SDL's video itself.
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width = kScreenWidth, int height = kScreenHeight);

}  // namespace platform
