/*
 * Draws a song's marks by giving one row of images an earned or an empty look, and makes earned
 * crowns shine. Each new showing ends the running shine first, since that loop would go on writing
 * crown frames over the fresh sprites. Under an inactive owner the crowns stay still.
 */
#include "play/song_panel/song_points.h"

#include <algorithm>

namespace SW {

void SongPoints::Show(const GameData::MusicInfo* record) {
    StopAnimation();
    if (record && record->GetCrown > 0 && !_crownPointSprites.empty()) {
        SetPointUI(_crownEmptySprite, _crownPointSprites.front(), _crownPointColor, record->GetCrown);
        if (Owner().IsActiveInHierarchy()) _pointAnimationCoroutine = StartRoutine(SpriteAnimation(record->GetCrown));
    } else {
        SetPointUI(_starEmptySprite, _starEmptySprite, _starPointColor, record ? record->GetStar : 0);
    }
}

void SongPoints::SetPointUI(const engine::SpriteRef& emptySprite, const engine::SpriteRef& pointSprite,
                            Color pointColor, int count) {
    for (const Ref<engine::Image>& image : _pointImages) {
        // With a count of 2 and three images the tests are 2 > 0, 1 > 0 and 0 > 0: two earned, one
        // empty.
        const bool isEarned = count-- > 0;
        image->sprite = isEarned ? pointSprite : emptySprite;
        image->color = isEarned ? pointColor : _emptyPointColor;
    }
}

Routine SongPoints::SpriteAnimation(int crowns) {
    co_await NextFrame();
    const std::size_t shining = std::min<std::size_t>(crowns, _pointImages.size());
    // Runs until it is stopped; the last frame stays up through the wait between rounds.
    for (;;) {
        for (const engine::SpriteRef& frame : _crownPointSprites) {
            for (std::size_t index = 0; index < shining; ++index) _pointImages[index]->sprite = frame;
            co_await Seconds(_crownSpriteChangeTime);
        }
        co_await Seconds(_crownSpriteAnimationWaitTime);
    }
}

}  // namespace SW
