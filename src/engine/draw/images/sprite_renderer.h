// A sprite in the world: 100 of its pixels are one unit, and its pivot is on the object.
#pragma once

#include "engine/draw/canvas/sorting.h"
#include "engine/draw/meshes/graphic.h"

namespace engine {

class SpriteRenderer : public Graphic, public Sorted {
public:
    explicit SpriteRenderer(SpriteRef shown = {}, int order = 0);

    // Null draws nothing.
    SpriteRef sprite;
    // Stretches the sprite to `size`, in units, keeping its borders.
    bool sliced = false;
    base::Vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;

    void BuildMesh(Mesh& mesh) override;
    base::Rect LocalBounds() const override;
    const Sorted* OwnSorting(bool /*onCanvas*/) const override { return this; }
};

}  // namespace engine
