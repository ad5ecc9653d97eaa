/*
 * Builds meshes from quads, whole sprites and sprites stretched in nine parts, and can then cut or
 * join them. The sprite methods go through AddQuad, which puts four vertices and two triangles at
 * the end of the lists. Triangles name their vertices by index, so joining meshes has to shift
 * those indices. Positions grow upwards while uv grows downwards, so the builders flip one against
 * the other.
 */
#include "engine/draw/meshes/mesh.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

using base::Color;
using base::Rect;
using base::Vec2;

namespace {

using SliceLines = std::array<float, 4>;

// The four lines that cut a span into its two borders and the middle.
SliceLines Slice(float start, float length, float first, float last) {
    return {start, start + first, start + length - last, start + length};
}

// The share of their size that two borders can keep in a span.
float BorderRoom(float length, float borders) {
    // Borders of 40 in a length of 30 give 0.75. Without borders the result is merely large, so
    // that it never wins the std::min in AddSliced.
    return borders > 0 ? std::max(length, 0.0f) / borders : 1e6f;
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {base::Lerp(from.position, to.position, t), base::Lerp(from.color, to.color, t),
            base::Lerp(from.uv, to.uv, t)};
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
}

Rect Mesh::Bounds() const {
    // front() needs at least one vertex, so an empty mesh gives a default rectangle.
    if (vertices.empty()) return {};
    Vec2 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::Between(min, max);
}

void Mesh::AddQuad(const Rect& rect, Color color, const Texture* texture, const Rect& uv) {
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // The bottom left corner (0, 0) takes the uv at y = 1, the bottom of the picture.
        vertices.push_back(
            {rect.Min() + rect.Size() * corner, color, uv.Min() + uv.Size() * Vec2(corner.x, 1 - corner.y)});
    }
    triangles.push_back({first, first + 1, first + 2, texture});
    triangles.push_back({first + 2, first + 3, first, texture});
}

// The quad is made in the sprite's own space; then only the last four vertices and two triangles,
// those just added, are placed and given the blend.
void Mesh::AddSprite(const Sprite& sprite, const base::Affine& place, Color color, Blend blend) {
    AddQuad(sprite.Bounds(), color, sprite.texture.get(), sprite.uv);
    std::for_each(vertices.end() - 4, vertices.end(),
                  [&](Vertex& vertex) { vertex.position = place(vertex.position); });
    std::for_each(triangles.end() - 2, triangles.end(), [&](Triangle& triangle) { triangle.blend = blend; });
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    const auto [left, top, right, bottom] = sprite.border;
    // Both axes shrink together, which keeps round corners round.
    const float scale =
        std::min({borderScale, BorderRoom(rect.width, left + right), BorderRoom(rect.height, top + bottom)});
    const Vec2 uvPerPixel = sprite.uv.Size() / sprite.size;
    // Borders of 20 and 20 in a width of 30 are scaled by 0.75, so from 0 the lines are 0, 15, 15
    // and 30. The middle column is then empty and is skipped below.
    const SliceLines xs = Slice(rect.x, rect.width, left * scale, right * scale);
    const SliceLines ys = Slice(rect.y, rect.height, bottom * scale, top * scale);
    // The cuts in the picture take the borders unscaled: shrunken borders still show their whole
    // art.
    const SliceLines us = Slice(sprite.uv.x, sprite.uv.width, left * uvPerPixel.x, right * uvPerPixel.x);
    // These run down from the top while ys runs up from the bottom, so row 0 pairs with vs[2] and
    // vs[3].
    const SliceLines vs = Slice(sprite.uv.y, sprite.uv.height, top * uvPerPixel.y, bottom * uvPerPixel.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (cell.IsEmpty()) continue;
            AddQuad(cell, color, sprite.texture.get(),
                    Rect::Between({us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]}));
        }
    }
}

// Cuts each triangle by itself, walking its edges and collecting the corners in front and the
// points where an edge crosses the line. That leaves none, three or four points. Only signs and
// ratios of the distances count, so `normal` may have any length but zero.
void Mesh::KeepSide(Vec2 point, Vec2 normal) {
    Mesh kept;
    for (const Triangle& triangle : triangles) {
        const int first = static_cast<int>(kept.vertices.size());
        // The first corner is repeated so that the third edge closes the loop.
        const std::array corners{triangle.a, triangle.b, triangle.c, triangle.a};
        for (int edge = 0; edge < 3; ++edge) {
            const Vertex &from = vertices[corners[edge]], &to = vertices[corners[edge + 1]];
            const float fromSide = glm::dot(from.position - point, normal),
                        toSide = glm::dot(to.position - point, normal);
            if (fromSide > 0) kept.vertices.push_back(from);
            // Distances of 3 and -1 put the new vertex 3 / 4 of the way along. One distance is
            // above zero and the other is not, so the divisor cannot be zero.
            if ((fromSide > 0) != (toSide > 0))
                kept.vertices.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        // Joins the points as a fan around the first: four give (0, 1, 2) and (0, 2, 3), and none
        // give no triangle.
        for (int last = first + 2; last < std::ssize(kept.vertices); ++last) {
            kept.triangles.push_back({first, last - 1, last, triangle.texture, triangle.blend});
        }
    }
    *this = std::move(kept);
}

void Mesh::Append(const Mesh& other) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // The other mesh counts from its own first vertex: with 4 vertices already here, its index 2
    // becomes 6.
    for (const auto& [a, b, c, texture, blend] : other.triangles) {
        triangles.push_back({first + a, first + b, first + c, texture, blend});
    }
}

}  // namespace engine
