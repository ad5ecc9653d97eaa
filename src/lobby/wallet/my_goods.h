// The in-game scene's one voice for counting rewards, so that widgets that count together sound once.
#pragma once

#include "frame/behaviour/common_behaviour.h"

namespace SW {

class MyGoods : public CommonBehaviour {
public:
    // Silent outside the in-game scene, which alone has a MyGoods.
    static void SoundCount();

    void PlayGoodsCountSound();

    void OnWake() override;
    void OnFirstFrame() override;

private:
    float _goodSoundLength = 0.1f;
    bool _isgoodsCountAni = false;
};

}  // namespace SW
