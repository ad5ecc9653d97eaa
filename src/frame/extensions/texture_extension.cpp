#include "frame/extensions/texture_extension.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/images/texture.h"
#include "frame/vocabulary.h"

namespace TextureExtension {
namespace {

// The texture gives its edge for a position outside, which enlarging reaches.
Color PixelAt(const engine::Texture& source, float x, float y) {
    return source.GetPixel(static_cast<int>(x), static_cast<int>(y));
}

Color Interpolated(const engine::Texture& source, Vec2 at) {
    const auto row = [&](float y) {
        const float left = std::floor(at.x);
        return base::Lerp(PixelAt(source, left, y), PixelAt(source, std::ceil(at.x), y), at.x - left);
    };
    return base::Lerp(row(std::floor(at.y)), row(std::ceil(at.y)), at.y - std::floor(at.y));
}

Color BoxMean(const engine::Texture& source, Vec2 min, Vec2 max) {
    const int left = std::max(static_cast<int>(std::floor(min.x)), 0);
    const int bottom = std::max(static_cast<int>(std::floor(min.y)), 0);
    const int right = std::min(static_cast<int>(std::ceil(max.x)), source.Width());
    const int top = std::min(static_cast<int>(std::ceil(max.y)), source.Height());
    Color sum = base::kClear;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) sum = sum + source.GetPixel(x, y);
    }
    return sum * (1.0f / static_cast<float>(std::max((right - left) * (top - bottom), 1)));
}

Color Sample(const engine::Texture& source, Vec2 at, Vec2 halfBox, FilterMode filter) {
    if (filter == FilterMode::Nearest) return PixelAt(source, std::nearbyint(at.x), std::nearbyint(at.y));
    if (filter == FilterMode::Biliner) return Interpolated(source, at);
    return BoxMean(source, at - halfBox, at + halfBox);
}

}  // namespace

std::shared_ptr<engine::Texture> ResizeTexture(const engine::Texture& source, float width, float height,
                                               FilterMode filter) {
    auto target =
        std::make_shared<engine::Texture>(std::max(static_cast<int>(width), 0), std::max(static_cast<int>(height), 0));
    const Vec2 sourceSize(source.Width(), source.Height());
    const Vec2 targetSize(target->Width(), target->Height());
    for (int y = 0; y < target->Height(); ++y) {
        for (int x = 0; x < target->Width(); ++x) {
            const Vec2 corner = Vec2(x, y) / targetSize * sourceSize;
            target->SetPixel(x, y, Sample(source, corner, sourceSize / targetSize * 0.5f, filter));
        }
    }
    return target;
}

}  // namespace TextureExtension
