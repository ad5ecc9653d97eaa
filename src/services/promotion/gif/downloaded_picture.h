// Decodes a picture that comes from outside, where a few bytes can claim a size that would take gigabytes.
#pragma once

#include <string>

#include "engine/draw/images/sprite.h"

namespace KestrelGames::GifCrossPromo {

// A PNG, a JPEG or the first frame of a GIF. Null for anything else, and beyond GifDecoder::kLongestSide.
engine::TextureRef DecodeDownloadedPicture(const std::string& bytes);

}  // namespace KestrelGames::GifCrossPromo
