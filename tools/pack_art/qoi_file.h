// Writes pictures as QOI, which the game reads several times as fast as PNG.
#pragma once

#include <filesystem>

#include "svg_sprites.h"

namespace art {

// Throws std::runtime_error.
void WriteQoi(const Surface& surface, const std::filesystem::path& file);

}  // namespace art
