// What the files of this folder share in talking to SDL.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/video/bitmap.h"

namespace platform {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;

inline int Pitch(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

// A surface on the bitmap's own pixels.
inline Surface ViewOf(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               32, Pitch(bitmap), kBitmapFormat),
            SDL_FreeSurface};
}

[[noreturn]] inline void ThrowVideoError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace platform
