/*
 * Turns a Cairo image surface into a QOI file, undoing the premultiplied alpha on the way, since
 * QOI stores straight RGBA bytes.
 */
#include "qoi_file.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace art {
namespace {

// Cairo's pixels are premultiplied ARGB words, in rows without padding.
std::vector<std::uint8_t> StraightRgba(std::span<const std::uint32_t> pixels) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Adding half the alpha rounds to the nearest: a channel of 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. A clear pixel has no colour to recover and would divide by
            // zero.
            bytes.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 0xFF + alpha / 2) / alpha);
        }
        bytes.push_back(alpha);
    }
    return bytes;
}

}  // namespace

void WriteQoi(const Surface& surface, const std::filesystem::path& file) {
    // Drawing that Cairo still holds back has to reach the pixels before they are read directly.
    cairo_surface_flush(surface.get());
    const qoi_desc format{.width = static_cast<unsigned>(cairo_image_surface_get_width(surface.get())),
                          .height = static_cast<unsigned>(cairo_image_surface_get_height(surface.get())),
                          .channels = 4,
                          .colorspace = QOI_SRGB};
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    if (qoi_write(file.c_str(), StraightRgba({pixels, format.width * format.height}).data(), &format) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace art
