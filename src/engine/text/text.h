// Shaped, bidirectional text in an object's rectangle. It is laid out only when it has changed and is drawn or
// measured.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/meshes/graphic.h"
#include "engine/text/text_style.h"

namespace engine {

class TextLayout;

// Text that does not fit spills over its box. It is not a hit target unless made one.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle initialStyle = {}, base::Color shade = base::kWhite);
    ~Text() override;

    TextStyle style;
    // Both fade with `color`.
    base::Color outlineColor = base::kBlack;
    base::Color shadowColor = base::kClear;
    base::Vec2 shadowOffset{0, -2};

    // UTF-8, shown as it stands: there is no markup.
    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text);

    // At the full font size: the width without wrapping, and the height when wrapped at the box's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    base::Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }
    // The font size after shrinking to fit.
    float FittedSize() const;
    int LineCount() const;
    // True when it does not fit its box, even shrunk.
    bool IsClipped() const;
    // True when no packaged font has one of its characters.
    bool LacksGlyphs() const;

    void PrepareFor(const base::Affine& toDevice) override;
    void BuildMesh(Mesh& mesh) override;

private:
    struct Cache;

    Cache& Current() const;
    const TextLayout& Layout() const;

    std::string _text;
    mutable std::unique_ptr<Cache> _cache;
    base::Affine _toDevice;
    std::int64_t _drawnFrame = 0;
    bool _scaleIsSteady = true;
};

}  // namespace engine
