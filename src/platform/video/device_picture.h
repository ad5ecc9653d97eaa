// A picture made ready for the graphics device. The work touches nothing but its own pixels, so it may be done on any
// thread, while the upload itself stays with the renderer's.
#pragma once

#include <vector>

#include "platform/video/bitmap.h"

namespace platform {

struct DevicePicture {
    // Premultiplied. The full size first, then each mipmap at half the size of the one before.
    std::vector<Bitmap> levels;

    bool HasMipmaps() const { return levels.size() > 1; }
};

// Mipmaps keep a picture smooth when it is drawn far smaller than it is. Throws std::runtime_error when memory is
// short.
DevicePicture PrepareForDevice(Bitmap bitmap, bool mipmaps);

}  // namespace platform
