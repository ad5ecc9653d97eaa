#include "atlas.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "qoi_file.h"

namespace art {
namespace {

// Small enough to be read within a frame when it is first drawn.
constexpr int kPageSide = 768;
// A sprite of more texels gets a page to itself, which is loaded only when that sprite is shown.
constexpr int kLargestSharedArea = 512 * 512;
// One texel of the renderer's smallest mipmap. Sprites lie on a grid of this pitch, with their edges repeated this far
// outward, so that no neighbour ever bleeds in.
constexpr int kMargin = 8;

struct Cell {
    const Sprite* sprite;
    int x, y;
};

int WithMargins(int length) {
    return (length + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

// Filled in rows, the tallest sprites first.
struct Page {
    std::vector<Cell> cells;
    int width = 0, height = 0;
    int rowTop = 0, rowEnd = 0;

    // An empty page takes a sprite of any size.
    bool TryAdd(const Sprite& sprite) {
        const int cellWidth = WithMargins(sprite.width), cellHeight = WithMargins(sprite.height);
        const bool newRow = rowEnd + cellWidth > kPageSide;
        const int x = newRow ? 0 : rowEnd, y = newRow ? height : rowTop;
        if (!cells.empty() && y + cellHeight > kPageSide) return false;
        cells.push_back({&sprite, x, y});
        rowTop = y;
        rowEnd = x + cellWidth;
        width = std::max(width, rowEnd);
        height = std::max(height, y + cellHeight);
        return true;
    }
};

std::vector<Page> Pack(const std::vector<Sprite>& sprites) {
    std::vector<Page> shared, single;
    for (const Sprite& sprite : sprites) {
        if (sprite.width * sprite.height > kLargestSharedArea) {
            single.emplace_back().TryAdd(sprite);
        } else if (shared.empty() || !shared.back().TryAdd(sprite)) {
            shared.emplace_back().TryAdd(sprite);
        }
    }
    shared.insert(shared.end(), single.begin(), single.end());
    return shared;
}

void WritePage(const Page& page, const std::filesystem::path& file) {
    const Surface surface = NewSurface(page.width, page.height);
    const Painter painter = NewPainter(surface);
    for (const auto& [sprite, x, y] : page.cells) {
        cairo_set_source_surface(painter.get(), sprite->picture.get(), x + kMargin, y + kMargin);
        cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
        cairo_rectangle(painter.get(), x, y, WithMargins(sprite->width), WithMargins(sprite->height));
        cairo_fill(painter.get());
    }
    WriteQoi(surface, file);
}

nlohmann::json Describe(const Page& page, const std::string& file) {
    nlohmann::json sprites;
    for (const auto& [sprite, x, y] : page.cells) {
        sprites[sprite->name] = {{"texels", {x + kMargin, y + kMargin, sprite->width, sprite->height}},
                                 {"size", sprite->size},
                                 {"pivot", sprite->pivot},
                                 {"border", sprite->border}};
    }
    return {{"file", file}, {"width", page.width}, {"height", page.height}, {"sprites", sprites}};
}

}  // namespace

void WriteAtlas(std::vector<Sprite> sprites, const std::filesystem::path& folder) {
    std::ranges::sort(sprites, std::greater(),
                      [](const Sprite& sprite) { return std::tie(sprite.height, sprite.name); });
    std::filesystem::create_directories(folder);
    auto index = nlohmann::json::array();
    for (const Page& page : Pack(sprites)) {
        const std::string file = "atlas-" + std::to_string(index.size()) + ".qoi";
        WritePage(page, folder / file);
        index.push_back(Describe(page, file));
    }
    if (!(std::ofstream(folder / "atlas.json") << index << std::flush)) {
        throw std::runtime_error("cannot write the index in " + folder.string());
    }
}

}  // namespace art
