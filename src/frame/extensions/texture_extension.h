// Scaling a texture to another size.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Texture;
}

namespace TextureExtension {

enum class FilterMode : std::uint8_t { Nearest, Biliner, Average };

// The sizes are cut to whole pixels. Each new pixel samples the source at its own lower left corner.
std::shared_ptr<engine::Texture> ResizeTexture(const engine::Texture& source, float width, float height,
                                               FilterMode filter);

}  // namespace TextureExtension
