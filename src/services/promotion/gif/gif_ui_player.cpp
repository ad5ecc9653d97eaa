/*
 * Plays a file in two phases of one routine: DecodeAndShow shows each frame as soon as it is
 * decoded and, with `loop` set, keeps it; PlayFile then cycles through the kept frames.
 */
#include "services/promotion/gif/gif_ui_player.h"

#include "services/promotion/gif/gif_decoder.h"
#include "services/promotion/gif/internet_utils.h"

namespace KestrelGames::GifCrossPromo {

void GifUIPlayer::Play(const std::string& path) {
    Stop();
    playRoutine = StartRoutine(PlayFile(path));
}

void GifUIPlayer::Stop() {
    // The routine must stop before the frames go: resumed with an empty cache, its loop would
    // compute a remainder by zero.
    playRoutine.Stop();
    cachedFrames.clear();
}

Routine GifUIPlayer::PlayFile(std::string path) {
    co_await DecodeAndShow(std::move(path));
    // Without `loop`, or when no frame decoded, the cache is empty and playing ends here.
    for (std::size_t i = 0; !cachedFrames.empty(); i = (i + 1) % cachedFrames.size()) {
        image->sprite = cachedFrames[i].sprite;
        co_await Seconds(cachedFrames[i].delay);
    }
}

// The first pass decodes as it goes, so that a long GIF does not stall a frame.
Routine GifUIPlayer::DecodeAndShow(std::string path) {
    GifDecoder decoder(InternetUtils::ReadCachedFile(path).value_or(""));
    while (std::optional<GifFrame> decoded = decoder.Next()) {
        const Frame frame{engine::MakeSprite(std::make_shared<engine::Texture>(std::move(decoded->picture))),
                          static_cast<float>(decoded->delayMilliseconds) / 1000};
        if (loop) cachedFrames.push_back(frame);
        image->sprite = frame.sprite;
        co_await Seconds(frame.delay);
    }
}

}  // namespace KestrelGames::GifCrossPromo
