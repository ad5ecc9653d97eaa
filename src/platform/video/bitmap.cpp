/*
 * Turns encoded pictures into rows of four-byte pixels and back, through SDL surfaces. Both ways
 * of reading end in ToBitmap, which brings whatever the library loaded to one pixel format and
 * copies it out, so a Bitmap never depends on a surface. Reading reports failure as an empty
 * optional, while writing throws.
 */
#include "platform/video/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL_image.h>

#include "platform/video/image_header.h"
#include "platform/video/sdl_support.h"

namespace platform {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes over the surface, which may be null.
std::optional<Bitmap> ToBitmap(SDL_Surface* loaded) {
    // Owned from here on, so the surface is freed on every way out, also when copying the pixels
    // throws.
    Surface surface(loaded, SDL_FreeSurface);
    if (surface && surface->format->format != kBitmapFormat) {
        // The conversion reads the old surface before reset frees it. If it fails, the surface
        // becomes null and the next check returns nothing.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kBitmapFormat, 0));
    }
    if (!surface) return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    return Bitmap{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

}  // namespace

// Those that pictures are read into and kept in.
constexpr std::array kReadFormats{kBitmapFormat, Uint32{SDL_PIXELFORMAT_RGB24}, Uint32{SDL_PIXELFORMAT_INDEX8}};

PixelFormatsHeld::PixelFormatsHeld() {
    for (const Uint32 format : kReadFormats) _formats.push_back(SDL_AllocFormat(format));
}

PixelFormatsHeld::~PixelFormatsHeld() {
    for (void* format : _formats) SDL_FreeFormat(static_cast<SDL_PixelFormat*>(format));
}

// Clamping first keeps the cast from wrapping, and rounding lets a byte survive the way through
// ToColor and back: 128 becomes about 0.502, then 128 again.
Pixel Pixel::From(base::Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(base::Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

base::Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// A size of zero or less gives the empty picture with both sides 0, which Cropped relies on. The
// cast comes before the product, so that it is not worked out in int.
Bitmap Bitmap::Filled(int width, int height, Pixel fill) {
    if (width <= 0 || height <= 0) return {};
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, fill)};
}

Bitmap Bitmap::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    const int x = std::max(left, 0), y = std::max(top, 0);
    // The right and bottom edges are cut to the picture before the start is taken off. In a
    // picture 10 wide, left -2 and width 5 give x 0 and min(3, 10) - 0 = 3 columns. With left 12
    // the width is 10 - 12 = -2, so the part is empty and no row is copied.
    Bitmap part = Filled(std::min(left + cropWidth, width) - x, std::min(top + cropHeight, height) - y);
    for (int row = 0; row < part.height; ++row) std::copy_n(&At(x, y + row), part.width, &part.At(0, row));
    return part;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    constexpr std::uint32_t kLongestSide = 4096;
    // Checked before decoding, so that a few bytes claiming a huge picture cannot make the library
    // allocate for it.
    const auto side = LongestClaimedSide(bytes);
    if (!side || *side > kLongestSide) return std::nullopt;
    // Left to guess, the library would try a dozen more formats on downloaded bytes, and some of its readers are frail.
    const auto load = bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    // The stream reads the caller's bytes in place, and the loaders leave closing it to its owner
    // here.
    const Stream source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return ToBitmap(source ? load(source.get()) : nullptr);
}

std::optional<Bitmap> ReadImage(const std::filesystem::path& file) {
    // IMG_Load picks the reader itself. A file it cannot open or decode gives null, and so
    // nothing.
    return ToBitmap(IMG_Load(file.c_str()));
}

std::string EncodeImage(const Bitmap& bitmap, ImageFormat format) {
    constexpr int kJpegQuality = 75;
    constexpr std::size_t kRoomForHeaders = 4096;
    // Neither format comes near twice the raw size.
    std::string bytes(2 * bitmap.pixels.size() * sizeof(Pixel) + kRoomForHeaders, '\0');
    // A memory stream cannot grow, so the buffer has its full size beforehand: a picture of 100 by
    // 100 gets 2 * 40000 + 4096 = 84096 bytes.
    const Stream out(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface = ViewOf(bitmap);
    // A surface without an alpha mask is written as a PNG of colour type 2.
    if (surface && format == ImageFormat::PngRgb) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    // A lambda, so that saving runs only after the checks before it in the condition have passed.
    // The 0 keeps the stream open, since its position is still needed as the length of the file.
    const auto save = [&] {
        return format == ImageFormat::Jpeg ? IMG_SaveJPG_RW(surface.get(), out.get(), 0, kJpegQuality)
                                           : IMG_SavePNG_RW(surface.get(), out.get(), 0);
    };
    if (bitmap.pixels.empty() || !surface || !out || save() != 0) ThrowVideoError("cannot encode a picture");
    return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(out.get())));
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = ViewOf(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowVideoError("cannot write " + file.string());
}

}  // namespace platform
