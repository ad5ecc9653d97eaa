#include "platform/video/bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <SDL_image.h>

#include "platform/video/sdl_support.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the source, which may be null.
std::optional<Bitmap> LoadBitmap(SDL_RWops* source) {
    Surface surface(source ? IMG_Load_RW(source, 1) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != kBitmapFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kBitmapFormat, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap = Bitmap::Filled(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, kBitmapFormat, surface->pixels, surface->pitch, kBitmapFormat,
                      bitmap.pixels.data(), Pitch(bitmap));
    return bitmap;
}

}  // namespace

Pixel Pixel::From(base::Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(base::Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

base::Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Bitmap Bitmap::Filled(int width, int height, Pixel fill) {
    if (width <= 0 || height <= 0) return {};
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, fill)};
}

Bitmap Bitmap::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    const int x = std::max(left, 0), y = std::max(top, 0);
    Bitmap part = Filled(std::min(left + cropWidth, width) - x, std::min(top + cropHeight, height) - y);
    for (int row = 0; row < part.height; ++row) std::copy_n(&At(x, y + row), part.width, &part.At(0, row));
    return part;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    return LoadBitmap(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> ReadImage(const std::filesystem::path& file) {
    return LoadBitmap(SDL_RWFromFile(file.c_str(), "rb"));
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, Pitch(bitmap), kBitmapFormat),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowVideoError("cannot write " + file.string());
}

}  // namespace platform
