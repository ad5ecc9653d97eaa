// A picture that can be drawn. It reaches the graphics device only when it first is.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/maths.h"
#include "platform/video/renderer.h"

namespace engine {

class Texture {
public:
    // Transparent.
    Texture(int width, int height);
    explicit Texture(platform::Bitmap bitmap);
    // An image file of a known size, read only when its pixels are needed.
    Texture(std::filesystem::path file, int width, int height);
    // Null when the bytes are not a picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Here y counts from the bottom row. A read outside gives the nearest edge; a write outside does nothing.
    base::Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, base::Color color);
    // All pixels, the top row first.
    const platform::Bitmap& Pixels() const;
    void SetPixels(platform::Bitmap bitmap);

    const platform::DeviceTexture& OnDevice(platform::Renderer& renderer) const;
    // Reads the files of those not yet on the device side by side, and uploads each as soon as it is read.
    static void ReadToDevice(std::span<const Texture* const> textures, platform::Renderer& renderer);
    // Drawing brings it back.
    void ReleaseFromDevice() { _onDevice.reset(); }

private:
    // Whether its file is yet to be read for the device.
    bool IsUnread() const { return !_onDevice && !_bitmap && !_file.empty(); }
    std::optional<platform::Bitmap> ReadFile() const;
    // Safe on any thread, as it touches nothing of the texture's but the file.
    std::optional<platform::DevicePicture> ReadForDevice() const;
    void ReportUnreadable() const;
    platform::DevicePicture PrepareForDevice() const;

    int _width = 0, _height = 0;
    // Empty once the pixels differ from the file's.
    std::filesystem::path _file;
    mutable std::optional<platform::Bitmap> _bitmap;
    mutable std::unique_ptr<platform::DeviceTexture> _onDevice;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
