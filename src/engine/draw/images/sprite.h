// A named rectangle of a texture, with a size, a pivot and slice borders.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/draw/images/texture.h"

namespace engine {

// The edges that keep their size when a sliced sprite is stretched.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Sprite {
    // The last part of its resource path.
    std::string name;
    TextureRef texture;
    // Its part of the texture, from the top left, 0 to 1.
    base::Rect uv{0, 0, 1, 1};
    // In screen pixels, however finely the texture is rasterised. The border is too.
    base::Vec2 size{0, 0};
    // A fraction of the size, from the bottom left.
    base::Vec2 pivot{0.5f, 0.5f};
    SliceBorder border;

    // The rectangle, in screen pixels, whose origin is the pivot.
    base::Rect Bounds() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }

    static std::shared_ptr<Sprite> LoadResource(std::string_view path);
};

using SpriteRef = std::shared_ptr<const Sprite>;

// The packaged sprite made from content/art/<path>.svg, or null. One path always gives the same sprite.
SpriteRef LoadSprite(std::string_view path);
// The packaged sprites directly in a folder, by name.
std::vector<SpriteRef> LoadSprites(std::string_view folder);
// The whole texture, a texel to a screen pixel; null for a null texture.
SpriteRef MakeSprite(TextureRef texture, base::Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine
