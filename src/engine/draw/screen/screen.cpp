#include "engine/draw/screen/screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/globals.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/images/atlas_pages.h"
#include "engine/draw/screen/camera.h"

namespace engine::screen {
namespace {

struct RendererSource {
    std::function<platform::Renderer&()> get;
};

// Draws graphics, joining into one call the triangles that follow each other with one texture and clip.
class Painter {
public:
    Painter(platform::Renderer& renderer, base::Color background) : _renderer(renderer) {
        const base::Vec2 scale = renderer.Begin(background) / kSize;
        _screenToDevice = {{scale.x, 0}, {0, scale.y}};
    }

    void Paint(const PlacedGraphic& placed) {
        Graphic& graphic = *placed.graphic;
        const base::Color tint = graphic.tint.WithAlpha(graphic.tint.a * placed.groupAlpha);
        if (tint.a <= 0 || placed.clip.IsEmpty()) return;
        BuildMesh(graphic, placed.toScreen);
        if (!placed.toScreen.Bounds(_mesh.Bounds()).Overlaps(placed.clip)) return;

        for (const Triangle& triangle : _mesh.triangles) {
            const auto corners = {&_mesh.vertices.at(triangle.a), &_mesh.vertices.at(triangle.b),
                                  &_mesh.vertices.at(triangle.c)};
            if (std::ranges::all_of(corners, [](const Vertex* corner) { return corner->color.a <= 0; })) continue;
            Select(triangle.texture, placed.clip);
            const bool additive = graphic.blend == Blend::Additive || triangle.blend == Blend::Additive;
            for (const Vertex* corner : corners) {
                _batch.push_back(
                    {placed.toScreen(corner->position), corner->uv, Premultiplied(corner->color * tint, additive)});
            }
        }
    }

    void Flush() {
        if (!_batch.empty()) _renderer.Draw(_texture, _batch, _clip);
        _batch.clear();
    }

private:
    static platform::Pixel Premultiplied(base::Color color, bool additive) {
        const float alpha = base::Clamp01(color.a);
        return platform::Pixel::From((color * alpha).WithAlpha(additive ? 0 : alpha));
    }

    void BuildMesh(Graphic& graphic, const base::Affine& toScreen) {
        _mesh.Clear();
        graphic.PrepareFor(_screenToDevice * toScreen);
        graphic.BuildMesh(_mesh);
        for (const auto& component : graphic.Owner().Components()) {
            auto* effect = dynamic_cast<MeshEffect*>(component.get());
            if (effect && component->IsEnabled()) effect->ModifyMesh(_mesh);
        }
    }

    void Select(const Texture* texture, const base::Rect& clip) {
        const platform::DeviceTexture* onDevice = texture ? &texture->OnDevice(_renderer) : nullptr;
        if (onDevice != _texture || clip != _clip) Flush();
        if (texture && onDevice != _texture) Global<AtlasPages>().NoteDrawn(*texture);
        _texture = onDevice;
        _clip = clip;
    }

    platform::Renderer& _renderer;
    base::Affine _screenToDevice;
    Mesh _mesh;
    std::vector<platform::DeviceVertex> _batch;
    const platform::DeviceTexture* _texture = nullptr;
    base::Rect _clip;
};

platform::Renderer& CurrentRenderer() {
    const auto& source = Global<RendererSource>().get;
    if (!source) throw std::logic_error("there is no renderer");
    return source();
}

platform::Renderer& PaintScene() {
    platform::Renderer& renderer = CurrentRenderer();
    const Ref<Camera> camera = Camera::Main();
    Painter painter(renderer, camera ? camera->background : base::kBlack);
    for (const PlacedGraphic& placed : DrawList()) Guarded([&] { painter.Paint(placed); });
    painter.Flush();
    Global<AtlasPages>().FinishFrame(renderer);
    return renderer;
}

}  // namespace

void SetRendererSource(std::function<platform::Renderer&()> source) {
    Global<RendererSource>().get = std::move(source);
}

void Draw() {
    // The frame would wait for the picture, and a press behind it for the frame.
    if (CurrentRenderer().IsPresenting()) return;
    PaintScene().Present();
}

platform::Bitmap Capture() {
    return PaintScene().ReadPixels();
}

}  // namespace engine::screen
