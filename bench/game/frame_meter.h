// Stands in for the renderer, and times all that happens from one picture to the next but for filling the pixels.
// So scene loads, saves, meshes, shaping and rasterising text, and reading and uploading pictures all count.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/video/renderer.h"

namespace bench {

class FrameMeter final : public platform::Renderer {
public:
    // Told the milliseconds of each frame but the first, which belongs to the launch.
    explicit FrameMeter(std::function<void(double)> report) : _report(std::move(report)) {}

    std::unique_ptr<platform::DeviceTexture> Upload(const platform::DevicePicture& picture) override;
    base::Vec2 Begin(base::Color background) override;
    void Draw(const platform::DeviceTexture* texture, std::span<const platform::DeviceVertex> triangles,
              const base::Rect& clip) override;
    platform::Bitmap ReadPixels() override { return _renderer->ReadPixels(); }
    void Present() override;

private:
    using Clock = std::chrono::steady_clock;

    // Filling is not timed, and is slow in software: now and then is enough for the driver to take its memory.
    bool IsFilled() const { return _frames % 30 == 0; }

    const std::function<void(double)> _report;
    const std::unique_ptr<platform::Renderer> _renderer = platform::CreateOffscreenRenderer();
    int _frames = 0;
    Clock::time_point _presented;
};

}  // namespace bench
