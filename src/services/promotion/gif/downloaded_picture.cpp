/*
 * Checks the size that a header claims before decoding, so a tiny file that claims 30000 by 30000
 * pixels is refused before its pixels are decoded.
 */
#include "services/promotion/gif/downloaded_picture.h"

#include <memory>
#include <optional>

#include "platform/video/image_header.h"
#include "services/promotion/gif/gif_decoder.h"

namespace KestrelGames::GifCrossPromo {

engine::TextureRef DecodeDownloadedPicture(const std::string& bytes) {
    if (const auto side = platform::LongestClaimedSide(bytes)) {
        return *side <= GifDecoder::kLongestSide ? engine::Texture::Decode(bytes) : nullptr;
    }
    // GifDecoder checks the sides itself, before it allocates its canvas.
    std::optional<GifFrame> frame = GifDecoder(bytes).Next();
    return frame ? std::make_shared<engine::Texture>(std::move(frame->picture)) : nullptr;
}

}  // namespace KestrelGames::GifCrossPromo
