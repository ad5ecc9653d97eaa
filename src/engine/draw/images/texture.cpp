#include "engine/draw/images/texture.h"

#include <algorithm>
#include <utility>

#include "base/console.h"

namespace engine {

using platform::Bitmap;

Texture::Texture(int width, int height) : Texture(Bitmap::Filled(width, height)) {}

Texture::Texture(Bitmap bitmap) {
    SetPixels(std::move(bitmap));
}

Texture::Texture(std::filesystem::path file, int width, int height)
    : _width(width), _height(height), _file(std::move(file)) {}

TextureRef Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = platform::DecodeImage(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

base::Color Texture::GetPixel(int x, int y) const {
    const Bitmap& bitmap = Pixels();
    if (bitmap.pixels.empty()) return base::kClear;
    return bitmap.At(std::clamp(x, 0, _width - 1), std::clamp(_height - 1 - y, 0, _height - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, base::Color color) {
    if (x < 0 || x >= _width || y < 0 || y >= _height) return;
    Pixels();
    _bitmap->At(x, _height - 1 - y) = platform::Pixel::From(color);
    _file.clear();
    _onDevice.reset();
}

const Bitmap& Texture::Pixels() const {
    if (_bitmap) return *_bitmap;
    _bitmap = platform::ReadImage(_file);
    if (!_bitmap || _bitmap->width != _width || _bitmap->height != _height) {
        base::console::Error("cannot read the picture " + _file.string());
        _bitmap = Bitmap::Filled(_width, _height);
    }
    return *_bitmap;
}

void Texture::SetPixels(Bitmap bitmap) {
    _width = bitmap.width;
    _height = bitmap.height;
    _bitmap = std::move(bitmap);
    _file.clear();
    _onDevice.reset();
}

const platform::DeviceTexture& Texture::OnDevice(platform::Renderer& renderer) const {
    if (_onDevice) return *_onDevice;
    if (Pixels().pixels.empty()) {
        _onDevice = renderer.Upload(Bitmap::Filled(1, 1), false);
    } else if (_file.empty()) {
        _onDevice = renderer.Upload(*_bitmap, false);
    } else {
        // Packaged art is rasterised finer than it is shown, and can be read again.
        _onDevice = renderer.Upload(*std::exchange(_bitmap, std::nullopt), true);
    }
    return *_onDevice;
}

}  // namespace engine
