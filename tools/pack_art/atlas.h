// Packs sprites into pages and writes them with their index.
#pragma once

#include <filesystem>
#include <vector>

#include "svg_sprites.h"

namespace art {

// Writes atlas.json and atlas-<page>.png into the folder. Throws std::runtime_error.
void WriteAtlas(std::vector<Sprite> sprites, const std::filesystem::path& folder);

}  // namespace art
