/*
 * Shapes a text with Pango, finds the font size and line breaks for its box, and paints it through
 * Cairo into coverage bitmaps. The constructor does the fitting: ShrinkToFit tries sizes through
 * BreakLines, which overwrites the font size, the measured size and the breaks, and Fits judges
 * them. Measuring and drawing then see whichever size was laid out last. InkBounds and Rasterise
 * both take line positions from ForEachLine, so the bitmap's bounds agree with what is drawn into
 * it.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/globals.h"

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

// Below the middle of a line, in font sizes: centres capitals, digits, Hangul and Han alike.
constexpr float kBaselineDrop = 0.36f;
// BreakLines widens the wrap width by the same amount, so a line of 100.4 that Pango accepts in a
// box of 100 also passes Fits.
constexpr float kFitTolerance = 0.5f;
constexpr float kLongestBitmapSide = 4000;
constexpr const char* kRightToLeftMark = "\u200F";

bool HasArabic(const char* text) {
    for (; *text; text = g_utf8_next_char(text)) {
        if (g_unichar_get_script(g_utf8_get_char(text)) == G_UNICODE_SCRIPT_ARABIC) return true;
    }
    return false;
}

Rect FromPango(const PangoRectangle& rect, float unit) {
    const float scale = unit / PANGO_SCALE;
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// Paints a path's coverage into a bitmap, in white.
class CoverageCanvas {
public:
    explicit CoverageCanvas(Vec2 size)
        : _surface(cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(size.x), static_cast<int>(size.y)),
                   cairo_surface_destroy),
          _cairo(cairo_create(_surface.get()), cairo_destroy) {}

    cairo_t* Cairo() const { return _cairo.get(); }

    platform::Bitmap Read() const {
        cairo_surface_t* surface = _surface.get();
        // Cairo may hold drawing back; the flush completes it before the bytes are read directly.
        cairo_surface_flush(surface);
        auto bitmap = platform::Bitmap::Filled(cairo_image_surface_get_width(surface),
                                               cairo_image_surface_get_height(surface), {0xFF, 0xFF, 0xFF, 0});
        for (int y = 0; y < bitmap.height; ++y) {
            const unsigned char* from =
                cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
            platform::Pixel* to = &bitmap.At(0, y);
            for (int x = 0; x < bitmap.width; ++x) to[x].a = from[x];
        }
        return bitmap;
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _cairo;
};

}  // namespace

Vec2 Alignment(const TextStyle& style) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) / 2.0f;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    TextStyle unshrunk = style;
    unshrunk.minSize = 0;
    return TextLayout(text, std::move(unshrunk), {width, 0}).Size();
}

TextLayout::TextLayout(std::string_view text, TextStyle style, Vec2 box)
    : _style(std::move(style)),
      _box(box),
      _layout(Global<FontLibrary>().NewLayout(*(_style.font ? _style.font : BuiltInFont()), _style.bold)) {
    g_autofree char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text));
    // Left to its first letter, an Arabic text that opens with a Latin name or number would read backwards.
    const std::string directed = std::string(HasArabic(valid) ? kRightToLeftMark : "") + valid;
    pango_layout_set_text(_layout.get(), directed.c_str(), -1);
    // A word is broken only when no size lets it stay whole.
    if (!ShrinkToFit(PANGO_WRAP_WORD) && _style.wrap) ShrinkToFit(PANGO_WRAP_WORD_CHAR);
}

int TextLayout::LineCount() const {
    return pango_layout_get_line_count(_layout.get());
}

bool TextLayout::Fits() const {
    // The leading above the first line and below the last is empty, and may stick out.
    const Vec2 needed(_size.x, _size.y - _fontSize * (kLineHeight - 1));
    // One line at size 28 is 35 high but needs only 28, so a box 28 high takes it.
    return (_box.x <= 0 || needed.x <= _box.x + kFitTolerance) && (_box.y <= 0 || needed.y <= _box.y + kFitTolerance);
}

bool TextLayout::LacksGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get()) > 0;
}

// Finds by halving the fewest whole pixels to take off the size. False when it does not fit at the smallest either.
bool TextLayout::ShrinkToFit(PangoWrapMode wrap) {
    const auto fitsWithout = [&](int pixels) {
        BreakLines(_style.size - pixels, wrap);
        return Fits();
    };
    if (fitsWithout(0)) return true;
    // In the loop, taking off `tooFew` does not fit and taking off `enough` does. From 28 with a
    // minimum of 20 they start at 0 and 8; if 25 is the largest size that fits, 4, 2 and 3 are
    // tried. The cast rounds down, so the size never drops below the minimum.
    int tooFew = 0, enough = _style.minSize > 0 ? static_cast<int>(_style.size - _style.minSize) : 0;
    if (enough <= 0 || !fitsWithout(enough)) return false;
    while (enough - tooFew > 1) {
        const int middle = (tooFew + enough) / 2;
        (fitsWithout(middle) ? enough : tooFew) = middle;
    }
    // The last size tried may be one that did not fit, so the chosen one is laid out again.
    return fitsWithout(enough);
}

void TextLayout::BreakLines(float fontSize, PangoWrapMode wrap) {
    // Set first, since Unit() and LinePitch() read it below. The floor of 1 keeps Unit() from
    // dividing by zero.
    _fontSize = std::max(fontSize, 1.0f);
    const bool wraps = _style.wrap && _box.x > 0;
    pango_layout_set_wrap(_layout.get(), wrap);
    // The font in the layout is not resized, so the width is converted instead: half the font size
    // gives twice the layout width. Pango takes -1 as no wrapping.
    pango_layout_set_width(_layout.get(), wraps ? pango_units_from_double((_box.x + kFitTolerance) / Unit()) : -1);

    // Three lines at size 20 with a spacing of 1 are 25 + 50 = 75 high.
    _size = {0, _fontSize * kLineHeight + LinePitch() * (LineCount() - 1)};
    for (GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next) {
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(link->data), nullptr, &logical);
        _size.x = std::max(_size.x, FromPango(logical, Unit()).width);
    }
}

template <class Visit>
void TextLayout::ForEachLine(Visit visit) const {
    float baseline = _fontSize * (kLineHeight / 2 + kBaselineDrop);
    for (GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next) {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        // Lines align within the widest one, not within the box: centred, a line of 120 beside one
        // of 200 starts at 40.
        visit(line, Vec2((_size.x - FromPango(logical, Unit()).width) * Alignment(_style).x, baseline));
        baseline += LinePitch();
    }
}

Rect TextLayout::InkBounds() const {
    Vec2 min(0), max = _size;
    ForEachLine([&](PangoLayoutLine* line, Vec2 start) {
        PangoRectangle ink;
        pango_layout_line_get_extents(line, &ink, nullptr);
        min = glm::min(min, start + FromPango(ink, Unit()).Min());
        max = glm::max(max, start + FromPango(ink, Unit()).Max());
    });
    return Rect::Between(min - _style.outlineWidth, max + _style.outlineWidth);
}

TextPicture TextLayout::Rasterise(float& scale) const {
    const Rect ink = InkBounds();
    // Ink 1000 wide at scale 8 would need 8000 pixels, so the scale drops to 4, and the caller
    // learns of it through the reference.
    scale = std::min(scale, kLongestBitmapSide / std::max(ink.width, ink.height));
    // A clear rim keeps the edges smooth when the picture is turned or scaled.
    TextPicture picture{.offset = glm::floor(ink.Min() * scale) - 1.0f};
    const CoverageCanvas canvas(glm::ceil(ink.Max() * scale) + 1.0f - picture.offset);
    cairo_t* cairo = canvas.Cairo();

    // As paths, since Cairo would round each drawn glyph to a whole pixel and so space them unevenly.
    ForEachLine([&](PangoLayoutLine* line, Vec2 start) {
        cairo_move_to(cairo, start.x * scale - picture.offset.x, std::round(start.y * scale) - picture.offset.y);
        cairo_save(cairo);
        cairo_scale(cairo, Unit() * scale, Unit() * scale);
        pango_cairo_layout_line_path(cairo, line);
        cairo_restore(cairo);
    });
    // The path is kept for the stroke. The glyphs are read before it, so that they hold the fill
    // alone.
    cairo_fill_preserve(cairo);
    picture.glyphs = canvas.Read();

    if (_style.outlineWidth > 0) {
        // A stroke is centred on its path, so only half reaches outward: a width of 3 at scale 2
        // takes a line of 12 pixels to reach 6. The outline picture includes the fill, being drawn
        // on the same canvas.
        cairo_set_line_width(cairo, 2 * _style.outlineWidth * scale);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
        picture.outline = canvas.Read();
    }
    return picture;
}

}  // namespace engine
