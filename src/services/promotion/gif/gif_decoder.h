// Turns the bytes of a GIF into whole pictures, frame after frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/video/bitmap.h"

struct GifFileType;
struct GraphicsControlBlock;

namespace KestrelGames::GifCrossPromo {

struct GifFrame {
    platform::Bitmap picture;
    int delayMilliseconds = 0;
};

// The bytes come from outside, so a GIF beyond these limits counts as damaged.
class GifDecoder {
public:
    static constexpr int kLongestSide = 2048;
    // Of all frames together: a looping player keeps every one.
    static constexpr std::int64_t kMostPixels = 64'000'000;

    explicit GifDecoder(std::string bytes);
    GifDecoder(const GifDecoder&) = delete;
    GifDecoder& operator=(const GifDecoder&) = delete;
    ~GifDecoder() = default;

    // Nothing at the end, or from the first damaged frame on.
    std::optional<GifFrame> Next();
    // Whether the bytes decode up to a proper end.
    static bool IsWhole(std::string bytes);

private:
    static int ReadBytes(GifFileType* file, unsigned char* target, int count);
    bool ReadExtension(GraphicsControlBlock& control);
    std::optional<GifFrame> ReadFrame(const GraphicsControlBlock& control);
    bool Paint(platform::Bitmap& picture, int transparentIndex);

    std::string _bytes;
    std::size_t _position = 0;
    // Null once closed.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> _file;
    // What the next frame is painted over.
    platform::Bitmap _canvas;
    std::int64_t _pixelsDecoded = 0;
    bool _hasEnded = false;
};

}  // namespace KestrelGames::GifCrossPromo
