// One of the songs that a new level opens, as a card that slides in.
#pragma once

#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class SongCard;
struct MusicInfoCSVData;

class LevelUpNewMusicInfoItem : public CommonBehaviour {
public:
    // After a rewarded advertisement (`isShowAd`) the row shows no interstitial.
    void Init(const MusicInfoCSVData& song, bool isShowAd);
    void AppearAction() { Slide(_appearStartPosition, _appearEndPosition); }
    void DisAppearAction() { Slide(_appearEndPosition, _appearStartPosition); }
    void OnClickPlay();

    Ref<SongCard> _card;
    Ref<Object> _appearGroup;
    Vec3 _appearStartPosition{0};
    Vec3 _appearEndPosition{0};
    float _appearTime = 0.1f;
    engine::Ease _appearTweenType = engine::Ease::OutQuad;

private:
    void Slide(Vec3 from, Vec3 to);
    void StartSong() const;

    int _musicindex = 0;
    bool _isShowAd = false;
    engine::Tween _appearTween;
};

}  // namespace SW
