/*
 * Draws a sprite around its pivot, in world units. LocalBounds mirrors the pivot and BuildMesh
 * mirrors the vertices inside that rectangle, so the two agree when the sprite is flipped.
 */
#include "engine/draw/images/sprite_renderer.h"

#include <utility>

#include "engine/draw/screen/screen.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SpriteRef shown, int order) : Sorted{.sortingOrder = order}, sprite(std::move(shown)) {
    hitTarget = false;
}

base::Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const base::Vec2 extent = sliced ? size : sprite->size / screen::kPixelsPerUnit;
    // With a width of 10, a pivot of 0.2 spans -2 to 8; flipped it becomes 0.8 and spans -8 to 2.
    const base::Vec2 pivot(flipX ? 1 - sprite->pivot.x : sprite->pivot.x,
                           flipY ? 1 - sprite->pivot.y : sprite->pivot.y);
    return base::Rect::Between(-extent * pivot, extent * (1.0f - pivot));
}

void SpriteRenderer::BuildMesh(Mesh& mesh) {
    const base::Rect rect = LocalBounds();
    if (rect.IsEmpty()) return;
    if (sliced) {
        mesh.AddSliced(*sprite, rect, color, 1 / screen::kPixelsPerUnit);
    } else {
        mesh.AddQuad(rect, color, sprite->texture.get(), sprite->uv);
    }
    for (Vertex& vertex : mesh.vertices) {
        // Reflects about the rectangle's centre: between -8 and 2, a vertex at -8 moves to 2. Its
        // texture coordinates stay with it, which turns the picture over.
        const base::Vec2 mirrored = rect.Min() + rect.Max() - vertex.position;
        if (flipX) vertex.position.x = mirrored.x;
        if (flipY) vertex.position.y = mirrored.y;
    }
}

}  // namespace engine
