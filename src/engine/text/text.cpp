/*
 * Lays out, measures and draws one text, keeping the results in a cache that is replaced when the
 * text, style, box or language changes. Measures and layout are worked out on request, and the
 * pictures only when a mesh is built. PrepareFor has to run before BuildMesh, since it stores the
 * transform and decides whether the scale is at rest. A moving scale stretches the old picture for
 * a while instead of making a new one each frame.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/globals.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/text/text_layout.h"

namespace engine {

using base::Vec2;

// All that follows from one text, style, box and language; each part is worked out when first asked for.
struct Text::Cache {
    // These three are the key that Current compares, and it fills them by position, so they must
    // stay first and in this order.
    TextStyle style;
    Vec2 box;
    std::string language;

    std::optional<TextLayout> layout;
    std::optional<float> preferredWidth, preferredHeight;

    // Real pixels to a unit: as asked for, and as the picture has them.
    float askedScale = 0, scale = 0;
    Vec2 offset{0, 0};
    std::optional<Texture> glyphs, outline;

    void Rasterise(float wanted) {
        // The request is kept apart from the scale of the picture, so a picture that comes out at
        // another scale is not made again each frame.
        askedScale = scale = wanted;
        TextPicture picture = layout->Rasterise(scale);
        offset = picture.offset;
        glyphs.emplace(std::move(picture.glyphs));
        if (!picture.outline.pixels.empty()) outline.emplace(std::move(picture.outline));
    }
};

namespace {

// While its scale changes, a text is rasterised again only after growing or shrinking by this factor.
constexpr float kStretchWhileMoving = 1.4f;

float PixelsPerUnit(const base::Affine& toDevice) {
    // The longer axis counts: a text stretched 2 by 1 is rasterised at 2 and loses no detail
    // across.
    return std::max(glm::length(toDevice.xAxis), glm::length(toDevice.yAxis));
}

bool IsSameScale(float a, float b) {
    return std::abs(a - b) <= a * 1e-3f;
}

}  // namespace

Text::Text(std::string text, TextStyle initialStyle, base::Color shade)
    : style(std::move(initialStyle)), _text(std::move(text)) {
    color = shade;
    hitTarget = false;
}

// Defined here because Cache is complete only in this file, and the pointer to it needs that to
// delete it.
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // The text is not part of the key that Current compares, so the cache has to be dropped by
    // hand.
    _cache.reset();
}

Text::Cache& Text::Current() const {
    const Vec2 box = Owner().Size();
    const std::string& language = Global<TextLanguage>().tag;
    if (!_cache || _cache->style != style || _cache->box != box || _cache->language != language) {
        _cache = std::make_unique<Cache>(Cache{style, box, language});
    }
    return *_cache;
}

const TextLayout& Text::Layout() const {
    Cache& cache = Current();
    if (!cache.layout) cache.layout.emplace(_text, style, cache.box);
    return *cache.layout;
}

float Text::PreferredWidth() const {
    Cache& cache = Current();
    if (!cache.preferredWidth) cache.preferredWidth = MeasureText(_text, style).x;
    return *cache.preferredWidth;
}

float Text::PreferredHeight() const {
    Cache& cache = Current();
    // Measured at the box's width, so it changes with wrapping, unlike the preferred width.
    if (!cache.preferredHeight) cache.preferredHeight = MeasureText(_text, style, cache.box.x).y;
    return *cache.preferredHeight;
}

float Text::FittedSize() const {
    return Layout().FontSize();
}

int Text::LineCount() const {
    return Layout().LineCount();
}

bool Text::IsClipped() const {
    return !_text.empty() && !Layout().Fits();
}

bool Text::LacksGlyphs() const {
    return Layout().LacksGlyphs();
}

void Text::PrepareFor(const base::Affine& toDevice) {
    // A text last drawn in frame 10 and again in frame 12 counts as steady, since no picture in
    // between would show a jump. Both stored values are read here before they are overwritten.
    _scaleIsSteady = IsSameScale(PixelsPerUnit(toDevice), PixelsPerUnit(_toDevice)) || time::Frame() > _drawnFrame + 1;
    _drawnFrame = time::Frame();
    _toDevice = toDevice;
}

void Text::BuildMesh(Mesh& mesh) {
    const float wanted = PixelsPerUnit(_toDevice);
    // The negated test also turns away a scale that is not a number.
    if (_text.empty() || color.a <= 0 || !(wanted > 0)) return;
    const Vec2 size = Layout().Size();
    Cache& cache = *_cache;
    // With a picture asked for at 2, a wanted 2.5 is below 2.8 and stretches it, while 3 makes a
    // new one. A fresh cache has 0, which is near nothing, so the glyphs exist from here on.
    const bool nearEnough =
        std::max(wanted, cache.askedScale) < std::min(wanted, cache.askedScale) * kStretchWhileMoving;
    if (!IsSameScale(wanted, cache.askedScale) && (_scaleIsSteady || !nearEnough)) cache.Rasterise(wanted);

    const base::Rect box = LocalBounds();
    // In a box 200 wide, a text of 120 with an alignment of 0.5 starts 40 in. The offset is in
    // picture pixels, hence the division.
    const Vec2 inset = (box.Size() - size) * Alignment(style) + cache.offset / cache.scale;
    Vec2 topLeft(box.x + inset.x, box.Max().y - inset.y);
    // Upright and at its own scale, each texel can fall on one pixel.
    if (_toDevice.xAxis.y == 0 && _toDevice.yAxis.x == 0 && IsSameScale(wanted, cache.scale)) {
        topLeft = _toDevice.Inverse()(glm::round(_toDevice(topLeft)));
    }

    const Vec2 extent = Vec2(cache.glyphs->Width(), cache.glyphs->Height()) / cache.scale;
    const auto addLayer = [&](const Texture& texture, base::Color shade, Vec2 shift) {
        mesh.AddQuad({topLeft.x + shift.x, topLeft.y + shift.y - extent.y, extent.x, extent.y}, shade, &texture);
    };
    const base::Color fade = base::kWhite.WithAlpha(color.a);
    // Shadow first, then outline, then glyphs, so that each lies over the one before. Both lower
    // layers fade with the text: a shadow of alpha 0.5 under a text of 0.5 is drawn at 0.25.
    if (shadowColor.a > 0) addLayer(cache.outline ? *cache.outline : *cache.glyphs, shadowColor * fade, shadowOffset);
    if (cache.outline) addLayer(*cache.outline, outlineColor * fade, {0, 0});
    addLayer(*cache.glyphs, color, {0, 0});
}

}  // namespace engine
