/*
 * Holds a picture in up to three forms, a file, a bitmap in memory and a copy on the graphics
 * device, and makes the later ones on demand. The bitmap and the device copy are mutable caches,
 * so even const methods may read the disk or upload. Changing pixels clears the path and the
 * device copy, which makes the bitmap the only source for the next upload. A picture that still
 * has its file gives its bitmap up when uploaded and reads it again if asked.
 */
#include "engine/draw/images/texture.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "base/console.h"
#include "platform/side_by_side.h"
#include "platform/video/bitmap.h"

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
    // An empty picture must return here, since std::clamp below needs an upper bound that is not
    // under its lower one.
    if (bitmap.pixels.empty()) return base::kClear;
    // Rows are stored from the top but y counts from the bottom: in a picture 4 high, y = 0 reads
    // row 3, and y = 9 gives -6, which is clamped to row 0.
    return bitmap.At(std::clamp(x, 0, _width - 1), std::clamp(_height - 1 - y, 0, _height - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, base::Color color) {
    if (x < 0 || x >= _width || y < 0 || y >= _height) return;
    // Loads the whole picture while its path is still known, so that the other pixels survive and
    // _bitmap holds a value to write into.
    Pixels();
    _bitmap->At(x, _height - 1 - y) = platform::Pixel::From(color);
    _file.clear();
    _onDevice.reset();
}

const Bitmap& Texture::Pixels() const {
    if (_bitmap) return *_bitmap;
    _bitmap = ReadFile();
    // This also stores a blank bitmap, so the dereference below is valid after a failed read.
    if (!_bitmap) ReportUnreadable();
    return *_bitmap;
}

std::optional<Bitmap> Texture::ReadFile() const {
    std::optional<Bitmap> bitmap = platform::ReadImage(_file);
    // Width() and Height() answer before the file is read, so a file of another size counts as
    // unreadable.
    if (bitmap && bitmap->width == _width && bitmap->height == _height) return bitmap;
    return std::nullopt;
}

void Texture::ReportUnreadable() const {
    base::console::Error("cannot read the picture " + _file.string());
    _bitmap = Bitmap::Filled(_width, _height);
}

void Texture::SetPixels(Bitmap bitmap) {
    _width = bitmap.width;
    _height = bitmap.height;
    _bitmap = std::move(bitmap);
    _file.clear();
    _onDevice.reset();
}

const platform::DeviceTexture& Texture::OnDevice(platform::Renderer& renderer) const {
    // The reference given out lasts until the pixels are changed or ReleaseFromDevice is called.
    if (_onDevice) return *_onDevice;
    _onDevice = renderer.Upload(PrepareForDevice());
    return *_onDevice;
}

platform::DevicePicture Texture::PrepareForDevice() const {
    // A picture without pixels is uploaded as a single one. Pixels() also fills _bitmap, which
    // both returns below dereference.
    if (Pixels().pixels.empty()) return platform::PrepareForDevice(Bitmap::Filled(1, 1), false);
    // Packaged art is rasterised finer than it is shown, and can be read again.
    if (!_file.empty()) return platform::PrepareForDevice(*std::exchange(_bitmap, std::nullopt), true);
    // The bitmap is kept here, as without a file nothing else could bring the pixels back.
    return platform::PrepareForDevice(*_bitmap, false);
}

std::optional<platform::DevicePicture> Texture::ReadForDevice() const {
    try {
        auto bitmap = ReadFile();
        return bitmap ? std::optional(platform::PrepareForDevice(std::move(*bitmap), true)) : std::nullopt;
    } catch (const std::exception&) {
        // Short of memory: it is then reported as unreadable.
        return std::nullopt;
    }
}

void Texture::ReadToDevice(std::span<const Texture* const> textures, platform::Renderer& renderer) {
    // Each needs a few megabytes while it reads.
    constexpr std::size_t kMostReaders = 3;
    std::vector<const Texture*> unread;
    for (const Texture* texture : textures) {
        // The list may name a texture several times; the search keeps it from being read and
        // uploaded twice.
        if (texture->IsUnread() && std::ranges::find(unread, texture) == unread.end()) unread.push_back(texture);
    }
    // A lone file gains nothing from reading side by side, so it is left to OnDevice.
    if (unread.size() < 2) return;

    // Sized in full beforehand, so each reader writes to its own slot and the vector never moves.
    std::vector<std::optional<platform::DevicePicture>> pictures(unread.size());
    const platform::PixelFormatsHeld formats;
    // Declared after the vectors that its lambda refers to, so it is destroyed before them.
    platform::SideBySide reading(unread.size(), kMostReaders,
                                 [&](std::size_t index) { pictures[index] = unread[index]->ReadForDevice(); });
    // Meanwhile this thread uploads, and tells of a page that could not be read, as the console is its own.
    while (const auto index = reading.NextDone()) {
        const Texture& texture = *unread[*index];
        if (auto& picture = pictures[*index]) {
            // Emptying the slot frees this picture's memory while others are still being read.
            texture._onDevice = renderer.Upload(*std::exchange(picture, std::nullopt));
        } else {
            texture.ReportUnreadable();
            // Uploads the blank bitmap that ReportUnreadable has just stored.
            texture.OnDevice(renderer);
        }
    }
}

}  // namespace engine
