// Rasterises the sprites that one SVG file declares.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

namespace art {

using Surface = std::shared_ptr<cairo_surface_t>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height);
Painter NewPainter(const Surface& surface);

struct Sprite {
    // "file", or "file/view".
    std::string name;
    // In screen pixels.
    std::array<double, 2> size{};
    std::array<double, 2> pivot{};
    std::array<double, 4> border{};
    // In texels.
    int width = 0, height = 0;
    Surface picture;
};

// Throws std::runtime_error, naming the file and what is wrong with it.
std::vector<Sprite> RasteriseSvg(const std::filesystem::path& file);

}  // namespace art
