// The in-game scene's one voice for counting rewards, so that widgets that count together sound once.
#pragma once

#include "frame/behaviour/common_behaviour.h"

namespace SW {

class MyGoods : public CommonBehaviour {
public:
    // Silent outside the in-game scene, which alone has a MyGoods.
    static void SoundCount();

    void PlayGoodsCountSound();

    // Ends once the start-up process has succeeded.
    static Routine SetGoodsInfo();
    // The widgets draw themselves, so these have nothing to do.
    void RefreshGoods() {}
    void RefreshRuby() {}
    void RefreshGold() {}
    void RefreshLevel() {}

    void OnWake() override;
    void OnFirstFrame() override;

private:
    float _goodSoundLength = 0.1f;
    bool _isgoodsCountAni = false;
};

}  // namespace SW
