/*
 * Draws the sprites of an SVG file into Cairo surfaces. The file is read twice: librsvg loads it
 * for drawing, while GLib's markup parser collects the attributes of the root and of the view
 * elements, which say what to cut out and how. RasteriseAll brings the two together and calls
 * Rasterise for each view, or once for the whole page when there is no view. GLib errors become
 * exceptions in ThrowIfSet, and RasteriseSvg puts the file's name before the message.
 */
#include "svg_sprites.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <librsvg/rsvg.h>

namespace art {
namespace {

// Sharp in a window of up to 1920 pixels' height.
constexpr double kDefaultScale = 1.5;
constexpr int kLongestSide = 4000;

using Attributes = std::map<std::string, std::string>;

// The elements that declare sprites.
struct Declarations {
    Attributes root;
    std::vector<Attributes> views;
};

// Takes ownership of the error. Its text is copied first, because freeing the error frees the text
// too.
void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// GLib calls this at every opening tag, with `target` the Declarations given to the parse context.
// Names and values are parallel arrays that end in a null name. Views count at any depth.
void OnElement(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* target, GError**) {
    auto& declarations = *static_cast<Declarations*>(target);
    Attributes attributes;
    for (; *keys; ++keys, ++values) attributes[*keys] = *values;
    if (std::string_view(name) == "view") {
        declarations.views.push_back(attributes);
    } else if (declarations.root.empty()) {
        declarations.root = attributes;
    }
}

Declarations ReadDeclarations(const std::filesystem::path& file) {
    std::ifstream stream(file);
    const std::string xml(std::istreambuf_iterator<char>(stream), {});
    Declarations declarations;
    const GMarkupParser parser{.start_element = OnElement};
    // Freed on leaving the scope, also when ThrowIfSet throws.
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &declarations, nullptr);
    GError* error = nullptr;
    g_markup_parse_context_parse(context, xml.data(), std::ssize(xml), &error);
    ThrowIfSet(error);
    return declarations;
}

// An attribute of N numbers, or of one that stands for them all.
template <std::size_t N>
std::array<double, N> Numbers(const Attributes& attributes, const std::string& key, double absent) {
    std::array<double, N> numbers;
    numbers.fill(absent);
    if (!attributes.contains(key)) return numbers;
    std::istringstream stream(attributes.at(key));
    const std::vector<double> given(std::istream_iterator<double>(stream), {});
    if (given.size() != 1 && given.size() != N) {
        throw std::runtime_error(key + " takes " + std::to_string(N) + " number(s), separated by blanks");
    }
    // A single number fills every place, so a data-pivot of "0.25" gives {0.25, 0.25}. With N
    // numbers the copy then overwrites them all.
    numbers.fill(given.front());
    std::ranges::copy(given, numbers.begin());
    return numbers;
}

// The size in pixels that librsvg works out is preferred. The width and height of the viewBox
// serve when it has none to give, as when the root's size is a percentage.
RsvgRectangle PageOf(RsvgHandle* svg, const Attributes& root) {
    const auto box = Numbers<4>(root, "viewBox", 0);
    RsvgRectangle page{0, 0, box[2], box[3]};
    double width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height)) page = {0, 0, width, height};
    return page;
}

// `page` is where the whole document is laid out and `area` the part of it that becomes the
// sprite, both in the same units. What falls outside the area is clipped by the surface's edges.
Sprite Rasterise(RsvgHandle* svg, const RsvgRectangle& page, const RsvgRectangle& area, std::string name,
                 const Attributes& attributes) {
    const double scale = Numbers<1>(attributes, "data-scale", kDefaultScale)[0];
    Sprite sprite{.name = std::move(name),
                  .size = {area.width, area.height},
                  .pivot = Numbers<2>(attributes, "data-pivot", 0.5),
                  .border = Numbers<4>(attributes, "data-slice", 0),
                  .width = static_cast<int>(std::ceil(area.width * scale)),
                  .height = static_cast<int>(std::ceil(area.height * scale))};
    if (std::min(sprite.width, sprite.height) <= 0 || std::max(sprite.width, sprite.height) > kLongestSide) {
        throw std::runtime_error("a sprite needs a width and a height of 1 to " + std::to_string(kLongestSide) +
                                 " texels");
    }
    // Borders 0 and 2 lie along the width, 1 and 3 along the height. They are measured in the
    // units of the area, not in texels.
    if (sprite.border[0] + sprite.border[2] > area.width || sprite.border[1] + sprite.border[3] > area.height) {
        throw std::runtime_error("the data-slice borders are larger than the sprite");
    }

    sprite.picture = NewSurface(sprite.width, sprite.height);
    const Painter painter = NewPainter(sprite.picture);
    // Cairo applies the later call to the coordinates first: the area's corner moves to the
    // origin, then the area is stretched to the texels. The scale is taken from the rounded size,
    // 152 / 101 rather than 1.5 in the case above, so that the area fills the last column and row.
    cairo_scale(painter.get(), sprite.width / area.width, sprite.height / area.height);
    cairo_translate(painter.get(), -area.x, -area.y);
    GError* error = nullptr;
    rsvg_handle_render_document(svg, painter.get(), &page, &error);
    ThrowIfSet(error);
    return sprite;
}

std::vector<Sprite> RasteriseAll(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(file.c_str(), &error);
    ThrowIfSet(error);
    // Releases the handle on every way out, including the exceptions below. It is made after the
    // error check, when there is a handle to own.
    const std::shared_ptr<void> owner(svg, g_object_unref);
    auto [root, views] = ReadDeclarations(file);
    const RsvgRectangle page = PageOf(svg, root);
    if (views.empty()) return {Rasterise(svg, page, page, file.stem(), root)};

    std::vector<Sprite> sprites;
    for (Attributes& view : views) {
        if (!view.contains("id") || !view.contains("viewBox")) {
            throw std::runtime_error("a <view> needs an id and a viewBox");
        }
        // insert keeps keys that are already there, so a view's own attributes win and the root's
        // data-scale, data-pivot and data-slice are its defaults. The check above must come first,
        // or the root's id and viewBox would pass for the view's.
        view.insert(root.begin(), root.end());
        const auto [x, y, width, height] = Numbers<4>(view, "viewBox", 0);
        // The view "ok" of buttons.svg is named "buttons/ok".
        sprites.push_back(Rasterise(svg, page, {x, y, width, height}, file.stem() / view.at("id"), view));
    }
    return sprites;
}

}  // namespace

Surface NewSurface(int width, int height) {
    // Copies of a Surface share one picture, which is destroyed with the last of them.
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Painter NewPainter(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

std::vector<Sprite> RasteriseSvg(const std::filesystem::path& file) {
    try {
        return RasteriseAll(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace art
