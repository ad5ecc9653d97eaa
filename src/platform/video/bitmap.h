// Pictures in memory, and their files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace platform {

// Straight (not premultiplied) sRGB.
struct Pixel {
    std::uint8_t r, g, b, a;

    static Pixel From(base::Color color);
    base::Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

// The top row comes first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    static Bitmap Filled(int width, int height, Pixel fill = {});
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The part of the rectangle that lies inside the picture.
    Bitmap Cropped(int left, int top, int cropWidth, int cropHeight) const;
    bool operator==(const Bitmap&) const = default;
};

// SDL keeps one pixel format for all pictures of a kind, made by the first and freed by the last, behind a lock that
// ThreadSanitizer cannot see. While this holds those that reading uses, pictures read on other threads started after it
// only share them.
class PixelFormatsHeld {
public:
    PixelFormatsHeld();
    PixelFormatsHeld(const PixelFormatsHeld&) = delete;
    PixelFormatsHeld& operator=(const PixelFormatsHeld&) = delete;
    ~PixelFormatsHeld();

private:
    std::vector<void*> _formats;
};

// Nothing unless the bytes are a PNG or a JPEG of at most 4096 pixels a side.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
std::optional<Bitmap> ReadImage(const std::filesystem::path& file);
// PngRgb drops the alpha channel: 8 bits of red, green and blue.
enum class ImageFormat { Png, PngRgb, Jpeg };
// The bytes of such a file. Throws std::runtime_error for an empty picture.
std::string EncodeImage(const Bitmap& bitmap, ImageFormat format);
// Throws std::runtime_error when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
