/*
 * Decodes a GIF from memory through giflib, one frame per call of Next. Next walks the records,
 * collects the graphics control from extensions and hands it to ReadFrame, which paints over a
 * copy of the canvas and then prepares the canvas for the following frame. The end and any failure
 * both close _file, after which Next returns nothing; _hasEnded alone tells a proper end from
 * damage.
 */
#include "services/promotion/gif/gif_decoder.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <gif_lib.h>

namespace KestrelGames::GifCrossPromo {
namespace {

constexpr int kMillisecondsPerDelayUnit = 10;

void CloseGif(GifFileType* file) {
    DGifCloseFile(file, nullptr);
}

bool IsSensibleSide(int length) {
    return length > 0 && length <= GifDecoder::kLongestSide;
}

// The rows of a frame in the order in which they are stored.
std::vector<int> RowOrder(const GifImageDesc& frame) {
    struct Pass {
        int first, step;
    };
    // Interlaced rows are stored in four passes: a height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7,
    // 9.
    const auto passes = frame.Interlace ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<Pass>{{0, 1}};
    std::vector<int> rows;
    for (const auto [first, step] : passes) {
        for (int row = first; row < frame.Height; row += step) rows.push_back(row);
    }
    return rows;
}

void Erase(platform::Bitmap& picture, const GifImageDesc& frame) {
    // A frame may reach past the canvas: with a width of 100, Left 90 and Width 20 clear only
    // columns 90 to 99.
    for (int y = frame.Top; y < std::min(frame.Top + frame.Height, picture.height); ++y) {
        for (int x = frame.Left; x < std::min(frame.Left + frame.Width, picture.width); ++x) picture.At(x, y) = {};
    }
}

}  // namespace

// DGifOpen already reads the header through ReadBytes, so _bytes and _position must be declared,
// and thus initialised, before _file. giflib keeps `this`, which is why the decoder must not be
// copied.
GifDecoder::GifDecoder(std::string bytes)
    : _bytes(std::move(bytes)), _file(DGifOpen(this, ReadBytes, nullptr), CloseGif) {
    if (_file && IsSensibleSide(_file->SWidth) && IsSensibleSide(_file->SHeight)) {
        _canvas = platform::Bitmap::Filled(_file->SWidth, _file->SHeight);
    } else {
        _file.reset();
    }
}

bool GifDecoder::IsWhole(std::string bytes) {
    GifDecoder decoder(std::move(bytes));
    while (decoder.Next()) {
    }
    return decoder._hasEnded;
}

int GifDecoder::ReadBytes(GifFileType* file, unsigned char* target, int count) {
    auto& decoder = *static_cast<GifDecoder*>(file->UserData);
    // The position grows only by what was taken, so it never passes the end, where substr would
    // throw. At the end the view is empty and giflib gets 0.
    const std::string_view taken = std::string_view(decoder._bytes).substr(decoder._position, count);
    std::ranges::copy(taken, target);
    decoder._position += taken.size();
    return static_cast<int>(taken.size());
}

std::optional<GifFrame> GifDecoder::Next() {
    // Fresh in each call, so an extension's delay, transparency and disposal apply to the next
    // image only.
    GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (_file && DGifGetRecordType(_file.get(), &record) == GIF_OK) {
        if (record == EXTENSION_RECORD_TYPE && ReadExtension(control)) continue;
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (auto frame = ReadFrame(control)) return frame;
        }
        // A damaged image or extension also arrives here, but with its own record type, so it does
        // not count as an end.
        _hasEnded = record == TERMINATE_RECORD_TYPE;
        break;
    }
    _file.reset();
    return std::nullopt;
}

bool GifDecoder::ReadExtension(GraphicsControlBlock& control) {
    int code = 0;
    // The first byte of a block is its length.
    GifByteType* block = nullptr;
    if (DGifGetExtension(_file.get(), &code, &block) != GIF_OK) return false;
    if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
    // All sub-blocks must be read, or the next record type would be taken from the middle of this
    // extension.
    while (block) {
        if (DGifGetExtensionNext(_file.get(), &block) != GIF_OK) return false;
    }
    return true;
}

std::optional<GifFrame> GifDecoder::ReadFrame(const GraphicsControlBlock& control) {
    if (DGifGetImageDesc(_file.get()) != GIF_OK) return std::nullopt;
    const GifImageDesc& area = _file->Image;
    if (!IsSensibleSide(area.Width) || !IsSensibleSide(area.Height)) return std::nullopt;
    // Even a small frame costs a copy of the canvas, hence the larger of the two. At 2048 by 2048,
    // 15 frames make 62,914,560 pixels and pass; the 16th goes over the limit.
    _pixelsDecoded += std::max(area.Width * area.Height, _canvas.width * _canvas.height);
    if (_pixelsDecoded > kMostPixels) return std::nullopt;

    GifFrame frame{_canvas, control.DelayTime * kMillisecondsPerDelayUnit};
    if (!Paint(frame.picture, control.TransparentColor)) return std::nullopt;
    // With DISPOSE_PREVIOUS the canvas stays as it was before this frame. Erasing touches only the
    // canvas, never the returned picture.
    if (control.DisposalMode != DISPOSE_PREVIOUS) _canvas = frame.picture;
    if (control.DisposalMode == DISPOSE_BACKGROUND) Erase(_canvas, area);
    return frame;
}

bool GifDecoder::Paint(platform::Bitmap& picture, int transparentIndex) {
    const GifImageDesc& area = _file->Image;
    const ColorMapObject* palette = area.ColorMap ? area.ColorMap : _file->SColorMap;
    if (!palette) return false;

    std::vector<GifPixelType> line(area.Width);
    // Negative when the frame starts right of the canvas; the column loop then does not run.
    const int visibleWidth = std::min(area.Width, picture.width - area.Left);
    for (const int row : RowOrder(area)) {
        // giflib hands out lines in sequence, so a row below the canvas must be read before it is
        // skipped.
        if (DGifGetLine(_file.get(), line.data(), area.Width) != GIF_OK) return false;
        if (area.Top + row >= picture.height) continue;
        for (int x = 0; x < visibleWidth; ++x) {
            // Skipped pixels keep what the canvas showed; an index past the palette would read
            // outside Colors.
            if (line[x] == transparentIndex || line[x] >= palette->ColorCount) continue;
            const GifColorType color = palette->Colors[line[x]];
            picture.At(area.Left + x, area.Top + row) = {color.Red, color.Green, color.Blue, 255};
        }
    }
    return true;
}

}  // namespace KestrelGames::GifCrossPromo
