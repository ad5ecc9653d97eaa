#include "ui/rendering/gradient_image.h"

#include <cmath>

namespace SW {
namespace {

// Halves round to the even neighbour.
Color InEightBits(Color color) {
    const auto channel = [](float value) { return std::nearbyint(base::Clamp01(value) * 255) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

void GradientImage::OnWake() {
    if (!_rectTransform) _rectTransform = Owner();
    if (!_graphic) _graphic = Owner().Get<engine::Graphic>();
}

Color GradientImage::BlendColor(Color colorA, Color colorB) const {
    if (BlendMode == Blend::Add) return colorA + colorB;
    return BlendMode == Blend::Multiply ? colorA * colorB : colorB;
}

void GradientImage::CreateLine(engine::Mesh& mesh) const {
    const Rect box = mesh.Bounds();
    const Color color = InEightBits(_graphic ? _graphic->color : base::kWhite);
    const bool horizontal = GradientType == Type::Horizontal;
    mesh.Clear();
    for (const engine::GradientKey& key : EffectGradient.keys) {
        const Vec2 at = box.Min() + box.Size() * key.time;
        mesh.vertices.push_back({horizontal ? Vec2(at.x, box.Max().y) : Vec2(box.x, at.y), color});
        mesh.vertices.push_back({horizontal ? Vec2(at.x, box.y) : Vec2(box.Max().x, at.y), color});
    }
    for (int v = 0; v + 3 < std::ssize(mesh.vertices); v += 2) {
        mesh.triangles.push_back({v, v + 1, v + 2});
        mesh.triangles.push_back({v + 1, v + 3, v + 2});
    }
}

void GradientImage::ModifyMesh(engine::Mesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    CreateLine(mesh);
    if (mesh.triangles.empty()) return;
    const int axis = GradientType == Type::Horizontal ? 0 : 1;
    const Rect strip = mesh.Bounds();
    if (strip.Size()[axis] <= 0) return;
    for (engine::Vertex& vertex : mesh.vertices) {
        const float along = (vertex.position[axis] - strip.Min()[axis]) / strip.Size()[axis];
        vertex.color = InEightBits(BlendColor(vertex.color, EffectGradient.At(along - Offset)));
    }
}

}  // namespace SW
