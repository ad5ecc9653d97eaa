/*
 * Encodes patches of one colour as an animated GIF in memory, with giflib writing through a
 * callback into a string. Each frame gets a control block for its delay and disposal, then its
 * rectangle row by row.
 */
#include "support/surroundings/gif_bytes.h"

#include <array>

#include <gif_lib.h>

namespace support {

std::string GifBytes(const std::vector<GifPatch>& frames, int side) {
    std::string bytes;
    // Returning the full count tells giflib that the write succeeded.
    const auto append = [](GifFileType* file, const GifByteType* data, int count) {
        static_cast<std::string*>(file->UserData)->append(data, data + count);
        return count;
    };
    // In the order of GifColor, whose values serve as pixel indices; the last entry stands for
    // Transparent.
    std::array<GifColorType, 4> colors{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}}};
    const ColorMapObject palette{.ColorCount = 4, .BitsPerPixel = 2, .Colors = colors.data()};

    GifFileType* file = EGifOpen(&bytes, append, nullptr);
    EGifSetGifVersion(file, true);
    EGifPutScreenDesc(file, side, side, 2, 0, &palette);
    for (const GifPatch& frame : frames) {
        // GIF delays count hundredths of a second: 100 ms becomes 10, and 25 ms becomes 2.
        const GraphicsControlBlock control{frame.disposal, false, frame.delayMilliseconds / 10,
                                           static_cast<int>(GifColor::Transparent)};
        std::array<GifByteType, 4> extension{};
        EGifGCBToExtension(&control, extension.data());
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data());
        EGifPutImageDesc(file, frame.left, frame.top, frame.width, frame.height, false, nullptr);
        std::vector<GifPixelType> line(frame.width, static_cast<GifPixelType>(frame.color));
        for (int row = 0; row < frame.height; ++row) EGifPutLine(file, line.data(), frame.width);
    }
    // Closing writes the trailer, so the bytes are complete only now.
    EGifCloseFile(file, nullptr);
    return bytes;
}

}  // namespace support
