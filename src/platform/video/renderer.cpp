/*
 * Draws textured triangles through SDL's OpenGL renderer, in a screen area of fixed proportions
 * centred in the window with bars around it. A frame runs from Begin, which fits the area and
 * clears, through Draw to Present. For a window, Present hands the renderer to another thread, so
 * code here reaches it through Device::Use, which waits until it is back. Textures are uploaded
 * premultiplied, and the blend mode matches that.
 */
#include "platform/video/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <SDL_opengl.h>

#include "platform/video/presenter.h"
#include "platform/video/sdl_support.h"

namespace platform {
namespace {

constexpr Pixel kBarColor{0x14, 0x10, 0x20, 0xFF};
// Leans toward the larger mipmap, which is sharper and does not yet shimmer.
constexpr float kMipmapBias = -0.6f;

using SharedWindow = std::shared_ptr<SDL_Window>;

// SDL's renderer, and for a window the thread that presents its pictures. Textures share it weakly: SDL frees them
// together with it.
class Device {
public:
    Device(SDL_Renderer* renderer, SDL_Window* presentedWindow) : _renderer(renderer) {
        if (presentedWindow) _presenter.emplace(presentedWindow, renderer);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Use waits first, so the renderer is not destroyed in the middle of presenting. The presenter
    // goes after this body, when its thread is idle.
    ~Device() { SDL_DestroyRenderer(Use()); }

    // Waits for the picture that is being presented, which has the renderer meanwhile.
    SDL_Renderer* Use() {
        if (_presenter) _presenter->Await();
        return _renderer;
    }
    // With a presenter this returns before the picture is shown, and the next Use does the
    // waiting.
    void Present() { _presenter ? _presenter->Present() : SDL_RenderPresent(_renderer); }
    bool IsPresenting() { return _presenter && _presenter->IsPresenting(); }

private:
    SDL_Renderer* const _renderer;
    std::optional<Presenter> _presenter;
};

// The colour is source + target * (1 - source alpha), as the source is already multiplied by its
// alpha. Half-clear red, 128 0 0 128, over white gives 255 127 127. The target's alpha stays as it
// was.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Function must be the type of the named OpenGL function, as the cast cannot check it. Needs a
// current context.
template <class Function>
Function& Gl(const char* name) {
    void* address = SDL_GL_GetProcAddress(name);
    if (!address) ThrowVideoError(name);
    return *reinterpret_cast<Function*>(address);
}

// SDL has no mipmaps of its own, but leaves alone what is set on the texture behind its back. They are made here, as
// a software driver spends a tenth of a second compiling shaders for its first glGenerateMipmap.
void FillWithMipmaps(SDL_Texture* texture, const DevicePicture& picture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) ThrowVideoError("cannot fill a texture");
    // SDL sets a row length for its own uploads. Zero makes OpenGL take it from each level's
    // width, which fits rows without padding.
    Gl<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    auto& fill = Gl<decltype(glTexImage2D)>("glTexImage2D");
    // The smallest first: the driver then makes room for all at once, and has nothing to move when they are first
    // drawn.
    for (int level = static_cast<int>(picture.levels.size()) - 1; level >= 0; --level) {
        const Bitmap& bitmap = picture.levels[level];
        fill(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
             bitmap.pixels.data());
    }
    auto& set = Gl<decltype(glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(picture.levels.size() - 1));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The bindings above went past SDL, so it has to be told that the texture is no longer bound.
    SDL_GL_UnbindTexture(texture);
}

// Owns an SDL texture only as long as the renderer lives. If the device has gone, SDL has freed
// the texture with it, and freeing it again would be an error.
class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(const std::shared_ptr<Device>& device, SDL_Texture* texture) : _device(device), _texture(texture) {}
    ~SdlTexture() override {
        if (const auto device = _device.lock()) {
            // Called for its waiting alone: the presenting thread may still have the OpenGL
            // context.
            device->Use();
            SDL_DestroyTexture(_texture);
        }
    }

    SDL_Texture* Handle() const { return _texture; }

private:
    std::weak_ptr<Device> _device;
    SDL_Texture* _texture;
};

class SdlRenderer final : public Renderer {
public:
    // Pictures of a window are presented on a thread of their own; offscreen ones are never presented.
    SdlRenderer(SharedWindow window, bool presentsAside) : _window(std::move(window)) {
        // Both hints are read when the renderer is created, so they must come first. The mipmap
        // code calls OpenGL directly and needs this driver.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_Renderer* device = SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED);
        if (!device) ThrowVideoError("cannot draw with OpenGL");
        _device = std::make_shared<Device>(device, presentsAside ? _window.get() : nullptr);
    }

    std::unique_ptr<DeviceTexture> Upload(const DevicePicture& picture) override {
        const Bitmap& bitmap = picture.levels.at(0);
        const bool mipmaps = picture.HasMipmaps();
        // Mipmaps replace the storage that SDL makes, and it draws by fractions of the size, so a texel will do.
        const int width = mipmaps ? 1 : bitmap.width, height = mipmaps ? 1 : bitmap.height;
        SDL_Texture* handle = SDL_CreateTexture(_device->Use(), kBitmapFormat, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!handle) ThrowVideoError("cannot make a texture");
        // Wrapped at once, so that the texture is freed if filling it throws.
        auto texture = std::make_unique<SdlTexture>(_device, handle);

        SDL_SetTextureBlendMode(handle, PremultipliedBlend());
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        if (mipmaps) {
            FillWithMipmaps(handle, picture);
        } else {
            SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), Pitch(bitmap));
        }
        return texture;
    }

    // Must come before the frame's first Draw, as it sets the area and scale that ToWindow uses.
    // They are worked out anew for each frame, so a resized window is followed.
    base::Vec2 Begin(base::Color background) override {
        SDL_Renderer* const device = _device->Use();
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(device, &width, &height);
        _screen = FitScreen(width, height);
        _scale = _screen.Size() / base::Vec2(kScreenWidth, kScreenHeight);

        // The clip of the last Draw is still set and would cut the bars.
        SDL_RenderSetClipRect(device, nullptr);
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
        // Clearing costs far less than filling, so only the bars are filled.
        SetDrawColor(Pixel::From(background));
        SDL_RenderClear(device);
        SetDrawColor(kBarColor);
        const auto [left, top, across, down] = ScreenArea();
        // For an area 800 by 600 at 100, 0 in a window of 1000 by 600, the upper and lower bars
        // have no height, and the side bars cover 0 to 100 and 900 to 1000.
        const std::array<SDL_Rect, 4> bars{{{0, 0, width, top},
                                            {0, top + down, width, height - top - down},
                                            {0, 0, left, height},
                                            {left + across, 0, width - left - across, height}}};
        SDL_RenderFillRects(device, bars.data(), bars.size());
        // Triangles without a texture take the renderer's blend mode, not a texture's.
        SDL_SetRenderDrawBlendMode(device, PremultipliedBlend());
        return _screen.Size();
    }

    void Draw(const DeviceTexture* texture, std::span<const DeviceVertex> triangles, const base::Rect& clip) override {
        const SDL_Rect area = ToWindow(clip);
        if (SDL_RectEmpty(&area)) return;
        SDL_RenderSetClipRect(_device->Use(), &area);

        // Kept between calls, so that its memory is reused.
        _vertices.clear();
        for (const auto& [position, uv, color] : triangles) {
            const base::Vec2 point = ToWindow(position);
            _vertices.push_back({{point.x, point.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
        }
        // The texture must come from Upload, since the cast is not checked.
        SDL_Texture* handle = texture ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr;
        // Without indices, every three vertices make a triangle.
        SDL_RenderGeometry(_device->Use(), handle, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
    }

    Bitmap ReadPixels() override {
        // Only the screen area is read, so the bars are left out and the result has the size of
        // that area.
        const SDL_Rect area = ScreenArea();
        Bitmap bitmap = Bitmap::Filled(area.w, area.h);
        if (SDL_RenderReadPixels(_device->Use(), &area, kBitmapFormat, bitmap.pixels.data(), Pitch(bitmap)) != 0) {
            ThrowVideoError("cannot read the screen");
        }
        return bitmap;
    }

    void Present() override { _device->Present(); }
    bool IsPresenting() override { return _device->IsPresenting(); }

private:
    void SetDrawColor(Pixel color) { SDL_SetRenderDrawColor(_device->Use(), color.r, color.g, color.b, 0xFF); }

    // Screen points count y upwards and the window counts it downwards. With the area 800 by 600
    // at 100, 0 and a scale of 2, the point 10, 20 lands at 100 + 20 = 120 and 600 - 40 = 560.
    base::Vec2 ToWindow(base::Vec2 point) const {
        return {_screen.x + point.x * _scale.x, _screen.y + _screen.height - point.y * _scale.y};
    }

    // Rounds the edges and not the size, so that neighbours still meet: edges at 10.4, 20.6 and
    // 30.8 become 10, 21 and 31, with no gap or overlap.
    SDL_Rect ToWindow(const base::Rect& rect) const {
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        const base::Vec2 bottomLeft = ToWindow(rect.Min()), topRight = ToWindow(rect.Max());
        const int left = whole(bottomLeft.x), top = whole(topRight.y);
        return {left, top, whole(topRight.x) - left, whole(bottomLeft.y) - top};
    }

    SDL_Rect ScreenArea() const { return ToWindow(base::Rect{0, 0, kScreenWidth, kScreenHeight}); }

    // Declared before the device, so that it is released after it: the renderer must go before its
    // window.
    SharedWindow _window;
    std::shared_ptr<Device> _device;
    base::Rect _screen;
    base::Vec2 _scale{1, 1};
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace

// The tighter direction sets the scale. In a window twice the screen's width and three times its
// height, the scale is 2 and the spare height is split above and below. At least one pixel remains
// even for a window of size 0, and floor keeps the corner on a whole pixel.
base::Rect FitScreen(int windowWidth, int windowHeight) {
    const base::Vec2 window(windowWidth, windowHeight);
    const float scale = std::min(window.x / kScreenWidth, window.y / kScreenHeight);
    const float width = std::max(1.0f, std::round(kScreenWidth * scale));
    const float height = std::max(1.0f, std::round(kScreenHeight * scale));
    return {std::floor((window.x - width) / 2), std::floor((window.y - height) / 2), width, height};
}

std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window) {
    // The deleter does nothing, as the window stays the caller's and must outlive the renderer.
    return std::make_unique<SdlRenderer>(SharedWindow(window, [](SDL_Window*) {}), true);
}

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
    // The hints must be set before video starts, as SDL reads them then.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowVideoError("cannot start offscreen video");
    // A shared_ptr runs its deleter for a null pointer too, so the subsystem is also shut down
    // when no window could be made.
    const SharedWindow window(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL), [](SDL_Window* made) {
        if (made) SDL_DestroyWindow(made);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    if (!window) ThrowVideoError("cannot make an offscreen surface");
    return std::make_unique<SdlRenderer>(window, false);
}

}  // namespace platform
