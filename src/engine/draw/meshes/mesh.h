// The triangles of one graphic, in its object's own space.
#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/draw/images/sprite.h"

namespace engine {

enum class Blend { Normal, Additive };

struct Vertex {
    base::Vec2 position{0, 0};
    base::Color color;
    // From the texture's top left, 0 to 1.
    base::Vec2 uv{0, 0};
};

struct Triangle {
    // Indices into the mesh's vertices.
    int a = 0, b = 0, c = 0;
    // Null is solid.
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    void Clear();
    // Of all vertices.
    base::Rect Bounds() const;

    // `uv` runs from the rectangle's top left.
    void AddQuad(const base::Rect& rect, base::Color color, const Texture* texture = nullptr,
                 const base::Rect& uv = {0, 0, 1, 1});
    // The sprite at its own size with its pivot on the origin, moved by `place`.
    void AddSprite(const Sprite& sprite, const base::Affine& place, base::Color color, Blend blend = Blend::Normal);
    // The sprite stretched over `rect`, its borders `borderScale` times their size; they shrink where they do not fit.
    void AddSliced(const Sprite& sprite, const base::Rect& rect, base::Color color, float borderScale = 1);
    // Cuts away all that lies behind the line through `point`, seen along `normal`.
    void KeepSide(base::Vec2 point, base::Vec2 normal);
    void Append(const Mesh& other);
};

// A component that implements this changes the mesh of the graphic on its object, each time that is drawn.
class MeshEffect {
public:
    virtual ~MeshEffect() = default;
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine
