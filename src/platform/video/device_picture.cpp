#include "platform/video/device_picture.h"

#include <algorithm>
#include <utility>

#include "platform/video/sdl_support.h"

namespace platform {
namespace {

// The art build leaves margins for this many halvings.
constexpr int kDeepestMipmap = 3;

// Several times as fast as SDL's own, since the compiler vectorises it.
void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const auto faded = [alpha = pixel.a](std::uint8_t value) {
            return static_cast<std::uint8_t>(value * alpha / 255);
        };
        pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
}

Bitmap Halved(const Bitmap& larger) {
    Bitmap half = Bitmap::Filled(std::max(larger.width / 2, 1), std::max(larger.height / 2, 1));
    const Surface from = ViewOf(larger), to = ViewOf(half);
    if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) {
        ThrowVideoError("cannot make a mipmap");
    }
    return half;
}

}  // namespace

DevicePicture PrepareForDevice(Bitmap bitmap, bool mipmaps) {
    DevicePicture picture;
    Premultiply(bitmap);
    picture.levels.push_back(std::move(bitmap));
    for (int level = 1; mipmaps && level <= kDeepestMipmap; ++level) {
        picture.levels.push_back(Halved(picture.levels.back()));
    }
    return picture;
}

}  // namespace platform
