// What the files of this folder share in talking to SDL.
#pragma once

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/video/bitmap.h"

namespace platform {

inline constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;

inline int Pitch(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

[[noreturn]] inline void ThrowVideoError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace platform
