// The three marks of a song: its stars or, once it has any, its shining crowns.
#pragma once

#include <vector>

#include "data/records/music_info.h"
#include "engine/draw/images/image.h"
#include "frame/vocabulary.h"

namespace SW {

class SongPoints : public Component {
public:
    // No stars without a record.
    void Show(const GameData::MusicInfo* record);
    void SetPointUI(const engine::SpriteRef& emptySprite, const engine::SpriteRef& pointSprite, Color pointColor,
                    int count);
    void StopAnimation() const { _pointAnimationCoroutine.Stop(); }

    std::vector<Ref<engine::Image>> _pointImages;
    engine::SpriteRef _starEmptySprite, _crownEmptySprite;
    // The first is the still crown.
    std::vector<engine::SpriteRef> _crownPointSprites;
    float _crownSpriteChangeTime = 0.075f;
    float _crownSpriteAnimationWaitTime = 0.5f;
    Color _emptyPointColor = Color::Hex(0xB9B1AA);
    Color _starPointColor = Color::Hex(0xE29645);
    Color _crownPointColor = base::kWhite;

private:
    Routine SpriteAnimation(int crowns);

    RoutineHandle _pointAnimationCoroutine;
};

}  // namespace SW
