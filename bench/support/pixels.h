// Without a window, presenting waits for nothing, and a frame that nobody looks at would never be drawn at all.
#pragma once

#include <SDL.h>

namespace bench {

inline void WaitForThePixels() {
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

}  // namespace bench
