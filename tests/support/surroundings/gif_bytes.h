// Small GIFs made on the spot.
#pragma once

#include <string>
#include <vector>

namespace support {

enum class GifColor { Red, Green, Blue, Transparent };

// A rectangle of one colour.
struct GifPatch {
    GifColor color = GifColor::Red;
    int delayMilliseconds = 100;
    int left = 0, top = 0, width = 8, height = 8;
    // As in the format: 1 stays, 2 is erased afterwards, 3 gives way to what was there before.
    int disposal = 1;
};

std::string GifBytes(const std::vector<GifPatch>& frames, int side = 8);

}  // namespace support
