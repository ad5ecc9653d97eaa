// A sprite, or a solid colour, over an object's rectangle.
#pragma once

#include "engine/draw/meshes/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Mode { Simple, Sliced, Filled };
    // The radial fills start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    Image() = default;
    // Sliced when the sprite has borders.
    explicit Image(SpriteRef shown, base::Color shade = base::kWhite);

    // Null is a solid rectangle.
    SpriteRef sprite;
    Mode mode = Mode::Simple;
    // A filled image keeps its sprite's slice borders too.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    // Fits the sprite inside the rectangle instead of stretching it. Not for sliced images.
    bool preserveAspect = false;
    // Scales the slice borders, and with them the radius of rounded corners.
    float borderScale = 1;

    // Gives the object the sprite's own size.
    void SizeToSprite();

    void BuildMesh(Mesh& mesh) override;
    base::Vec2 PreferredSize() const override { return sprite ? sprite->size : base::Vec2(0); }

private:
    base::Rect DrawnRect() const;
};

}  // namespace engine
