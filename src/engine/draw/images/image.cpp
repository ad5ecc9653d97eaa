/*
 * Builds an image's mesh as a plain, textured or sliced rectangle, then cuts it down to the filled
 * share. Each cut gives KeepSide a point on the cutting line and a direction towards the part that
 * stays.
 */
#include "engine/draw/images/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/object.h"

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

// Keeps a share of a full turn from twelve o'clock. `sense` is 1 for clockwise and -1 for the other way.
void KeepSector(Mesh& mesh, Vec2 centre, float share, float sense) {
    const float angle = share * 2 * std::numbers::pi_v<float>;
    // At right angles to the hand, pointing back over the part already swept. A clockwise quarter
    // gives (0, 1), which keeps the upper part of the right half.
    const Vec2 beforeTheHand(-sense * std::cos(angle), std::sin(angle));
    // Copied before the first cut, because KeepSide changes the mesh in place.
    Mesh secondHalf = mesh;
    mesh.KeepSide(centre, {sense, 0});
    // Cuts in a row can leave half a turn at most, so a larger share is made of two pieces. At
    // 0.75 clockwise, the whole right half stays and the lower left quarter is appended.
    if (share <= 0.5f) {
        mesh.KeepSide(centre, beforeTheHand);
        return;
    }
    secondHalf.KeepSide(centre, {-sense, 0});
    secondHalf.KeepSide(centre, beforeTheHand);
    mesh.Append(secondHalf);
}

void KeepFill(Mesh& mesh, const Rect& rect, Image::Fill fill, float amount) {
    // Both axes are scaled, but each straight fill cuts along one: 0.25 of a width of 200 puts the
    // cut 50 from the edge.
    const Vec2 filled = rect.Size() * amount;
    switch (fill) {
        case Image::Fill::FromLeft:
            return mesh.KeepSide(rect.Min() + filled, {-1, 0});
        case Image::Fill::FromRight:
            return mesh.KeepSide(rect.Max() - filled, {1, 0});
        case Image::Fill::FromBottom:
            return mesh.KeepSide(rect.Min() + filled, {0, -1});
        case Image::Fill::FromTop:
            return mesh.KeepSide(rect.Max() - filled, {0, 1});
        case Image::Fill::Clockwise:
            return KeepSector(mesh, rect.Center(), amount, 1);
        case Image::Fill::CounterClockwise:
            return KeepSector(mesh, rect.Center(), amount, -1);
    }
}

bool HasBorder(const SpriteRef& sprite) {
    return sprite && sprite->border.left + sprite->border.top + sprite->border.right + sprite->border.bottom > 0;
}

}  // namespace

Image::Image(SpriteRef shown, base::Color shade)
    : sprite(std::move(shown)), mode(HasBorder(sprite) ? Mode::Sliced : Mode::Simple) {
    color = shade;
}

void Image::SizeToSprite() {
    if (sprite) Owner().SetSize(sprite->size);
}

Rect Image::DrawnRect() const {
    const Rect box = LocalBounds();
    if (!preserveAspect || !sprite || (mode == Mode::Sliced && HasBorder(sprite))) return box;
    // The smaller ratio makes both sides fit: a 100 x 50 sprite in a 200 x 200 box has ratios 2
    // and 4, and becomes 200 x 100.
    const Vec2 size = sprite->size * std::min(box.width / sprite->size.x, box.height / sprite->size.y);
    // The origin is the object's pivot, so the fitted rectangle shrinks towards that point and not
    // always towards the centre.
    const Vec2 min = -size * Owner().placement.pivot;
    return Rect::Between(min, min + size);
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect rect = DrawnRect();
    const bool filled = mode == Mode::Filled;
    // Worded so that an amount that is not a number draws nothing either.
    if (rect.IsEmpty() || (filled && !(fillAmount > 0))) return;
    if (!sprite) {
        mesh.AddQuad(rect, color);
    } else if (mode != Mode::Simple && HasBorder(sprite)) {
        mesh.AddSliced(*sprite, rect, color, borderScale);
    } else {
        mesh.AddQuad(rect, color, sprite->texture.get(), sprite->uv);
    }
    // Cutting comes after the whole mesh is built, so slice borders are cut off and not squeezed.
    // An amount of 1 or more needs no cut.
    if (filled && fillAmount < 1) KeepFill(mesh, rect, fill, fillAmount);
}

}  // namespace engine
