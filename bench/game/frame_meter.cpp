/*
 * Passes drawing on to an offscreen renderer for one frame in 30 and drops it for the rest, while
 * uploads always go through. Present closes a frame: it reports the time since the last Present
 * ended, then fills the pixels if due.
 */
#include "game/frame_meter.h"

#include "support/pixels.h"

namespace bench {

std::unique_ptr<platform::DeviceTexture> FrameMeter::Upload(const platform::DevicePicture& picture) {
    return _renderer->Upload(picture);
}

base::Vec2 FrameMeter::Begin(base::Color background) {
    return IsFilled() ? _renderer->Begin(background) : base::Vec2(platform::kScreenWidth, platform::kScreenHeight);
}

// This only queues the triangles.
void FrameMeter::Draw(const platform::DeviceTexture* texture, std::span<const platform::DeviceVertex> triangles,
                      const base::Rect& clip) {
    if (IsFilled()) _renderer->Draw(texture, triangles, clip);
}

void FrameMeter::Present() {
    const std::chrono::duration<double, std::milli> frame = Clock::now() - _presented;
    if (_frames > 0) _report(frame.count());
    if (IsFilled()) {
        _renderer->Present();
        WaitForThePixels();
    }
    // Counted only here, so that Begin, Draw and Present agree on whether a frame is filled.
    ++_frames;
    // Read last, which keeps the filling above out of the next frame's time.
    _presented = Clock::now();
}

}  // namespace bench
