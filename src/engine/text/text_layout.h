// A text shaped and broken into lines for one box, and its picture at any scale. Private to this folder.
#pragma once

#include <string_view>

#include "base/maths.h"
#include "engine/text/font_library.h"
#include "engine/text/text_style.h"
#include "platform/video/bitmap.h"

namespace engine {

// Coverage in white, to be tinted when drawn.
struct TextPicture {
    platform::Bitmap glyphs;
    // Empty without an outline; otherwise of the same size.
    platform::Bitmap outline;
    // Of the bitmaps' top left from the text's, in their own pixels, y down.
    base::Vec2 offset{0, 0};
};

class TextLayout {
public:
    // A side of the box that is not above 0 sets no limit.
    TextLayout(std::string_view text, TextStyle style, base::Vec2 box);

    base::Vec2 Size() const { return _size; }
    float FontSize() const { return _fontSize; }
    int LineCount() const;
    bool Fits() const;
    bool LacksGlyphs() const;

    // `scale` is bitmap pixels to a unit. It is lowered where the bitmap would be too large.
    TextPicture Rasterise(float& scale) const;

private:
    void BreakLines(float fontSize, PangoWrapMode wrap);
    bool ShrinkToFit(PangoWrapMode wrap);
    float Unit() const { return _fontSize / kLayoutFontSize; }
    float LinePitch() const { return _fontSize * kLineHeight * _style.lineSpacing; }
    // Calls `visit(line, start of its baseline)`, in units from the text's top left, y down.
    template <class Visit>
    void ForEachLine(Visit visit) const;
    base::Rect InkBounds() const;

    TextStyle _style;
    base::Vec2 _box;
    GObjectPtr<PangoLayout> _layout;
    float _fontSize = 0;
    base::Vec2 _size{0, 0};
};

// How far along the spare room a text stands, from the left and from the top: 0, a half or 1.
base::Vec2 Alignment(const TextStyle& style);

}  // namespace engine
