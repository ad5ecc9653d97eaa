/*
 * Paints the scene in two passes: every visible graphic first adds its triangles to one vertex
 * list, cut into calls, and then the calls are drawn in the same order. Textures are read and
 * uploaded between the passes. Draw and Capture share PaintScene, and differ in presenting the
 * result or reading it back. A renderer source must be set before either, or CurrentRenderer
 * throws.
 */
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

// Draws graphics, joining into one call the triangles that follow each other with one texture and clip. The calls
// are made once all are known, so that the pictures that they are the first to show can be read side by side.
class Painter {
public:
    Painter(platform::Renderer& renderer, base::Color background) : _renderer(renderer) {
        // The size that Begin gives, divided by kSize, is the number of real pixels to a screen
        // pixel on each axis; PrepareFor receives it as part of its map.
        const base::Vec2 scale = renderer.Begin(background) / kSize;
        _screenToDevice = {{scale.x, 0}, {0, scale.y}};
    }

    void Paint(const PlacedGraphic& placed) {
        Graphic& graphic = *placed.graphic;
        const base::Color tint = graphic.tint.WithAlpha(graphic.tint.a * placed.groupAlpha);
        // Tested before the mesh is built, so a graphic that is faded out or clipped away costs
        // little.
        if (tint.a <= 0 || placed.clip.IsEmpty()) return;
        BuildMesh(graphic, placed.toScreen);
        // The mesh is in the object's space and the clip in the screen's, so the bounds are mapped
        // before they are compared.
        if (!placed.toScreen.Bounds(_mesh.Bounds()).Overlaps(placed.clip)) return;

        for (const Triangle& triangle : _mesh.triangles) {
            // An effect may have rewritten the mesh, and at() throws on an index outside it
            // instead of reading stray memory.
            const auto corners = {&_mesh.vertices.at(triangle.a), &_mesh.vertices.at(triangle.b),
                                  &_mesh.vertices.at(triangle.c)};
            // Skipped before Select, so a wholly transparent triangle does not cause its texture
            // to be uploaded.
            if (std::ranges::all_of(corners, [](const Vertex* corner) { return corner->color.a <= 0; })) continue;
            // Must come before the vertices are added, because a new call starts at the present
            // vertex count.
            Select(triangle.texture, placed.clip);
            const bool additive = graphic.blend == Blend::Additive || triangle.blend == Blend::Additive;
            for (const Vertex* corner : corners) {
                _vertices.push_back(
                    {placed.toScreen(corner->position), corner->uv, Premultiplied(corner->color * tint, additive)});
            }
        }
    }

    void Finish() {
        std::vector<const Texture*> textures;
        for (const Call& call : _calls) textures.push_back(call.texture);
        // Solid calls have no texture, and ReadToDevice dereferences every pointer that it is
        // given.
        std::erase(textures, nullptr);
        Guarded([&] { Texture::ReadToDevice(textures, _renderer); });

        const Texture* drawn = nullptr;
        for (std::size_t call = 0; call < _calls.size(); ++call) {
            const auto& [texture, clip, start] = _calls[call];
            // A call ends where the next begins: with starts 0 and 6 and 9 vertices, the first
            // draws 0 to 5 and the second 6 to 8.
            const std::size_t end = call + 1 < _calls.size() ? _calls[call + 1].start : _vertices.size();
            Guarded([&] {
                // Uploads here whatever ReadToDevice left out, such as a single unread file or a
                // picture that exists only in memory.
                const platform::DeviceTexture* onDevice = texture ? &texture->OnDevice(_renderer) : nullptr;
                // Calls in a row with the same texture are noted once. A solid call between them
                // does not reset `drawn`, as the null test comes first.
                if (texture && texture != std::exchange(drawn, texture)) Global<AtlasPages>().NoteDrawn(*texture);
                _renderer.Draw(onDevice, std::span(_vertices).subspan(start, end - start), clip);
            });
        }
    }

private:
    static platform::Pixel Premultiplied(base::Color color, bool additive) {
        const float alpha = base::Clamp01(color.a);
        // Red 1 at alpha 0.5 is stored as 0.5. Under the usual premultiplied blend the background
        // is kept by 1 - alpha, so alpha 0 adds the colour and leaves the background whole.
        return platform::Pixel::From((color * alpha).WithAlpha(additive ? 0 : alpha));
    }

    void BuildMesh(Graphic& graphic, const base::Affine& toScreen) {
        // One mesh serves all graphics, and clearing its vectors keeps their memory for the next.
        _mesh.Clear();
        graphic.PrepareFor(_screenToDevice * toScreen);
        graphic.BuildMesh(_mesh);
        // Effects run in the order of the components, each on the result of the one before.
        for (const auto& component : graphic.Owner().Components()) {
            auto* effect = dynamic_cast<MeshEffect*>(component.get());
            if (effect && component->IsEnabled()) effect->ModifyMesh(_mesh);
        }
    }

    void Select(const Texture* texture, const base::Rect& clip) {
        // Only the last call may be extended; joining an earlier one would change what is drawn
        // over what.
        if (_calls.empty() || texture != _calls.back().texture || clip != _calls.back().clip) {
            _calls.push_back({texture, clip, _vertices.size()});
        }
    }

    struct Call {
        const Texture* texture;
        base::Rect clip;
        // Where its triangles begin.
        std::size_t start;
    };

    platform::Renderer& _renderer;
    base::Affine _screenToDevice;
    Mesh _mesh;
    std::vector<platform::DeviceVertex> _vertices;
    std::vector<Call> _calls;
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
    painter.Finish();
    // Comes after Finish, which tells AtlasPages of the textures drawn in this frame.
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

// Unlike Draw, it paints even while a picture is being presented, and presents nothing itself.
platform::Bitmap Capture() {
    return PaintScene().ReadPixels();
}

}  // namespace engine::screen
