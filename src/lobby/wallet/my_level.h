// The level widget: the player's level inside a gauge of the experience towards the next.
#pragma once

#include <cstdint>

#include "engine/draw/images/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class LevelInfoPop;

class MyLevel : public CommonBehaviour {
public:
    // Both change only what is shown.
    void SetLvUI(int Lv, std::int64_t exp);
    void AddExp(int addExp, bool isAnimation);
    void OnClickLevel();

    static void GaugeUpdate(Ref<engine::Image> gaugeImage, std::int64_t curCount, std::int64_t maxCount);
    static float GetGaugeRate(std::int64_t curCount, std::int64_t maxCount);

    void OnFirstFrame() override;

    Ref<engine::Text> _lvTxt;
    // Also where flying experience lands.
    Ref<Object> _scaleGroup;
    Ref<engine::Image> _gaugeImg;
    // Absent outside the lobby.
    Ref<LevelInfoPop> _levelInfoPop;
    float _countAnimationScaleValue = 1.1f;
    float _countAnimationTime = 0.3f;

private:
    void Draw(int level, std::int64_t exp) const;
    void StopGauge();

    // What is shown once the gauge has come to rest. Levels count from 1.
    int _level = 0;
    std::int64_t _exp = 0;
    engine::Tween _gaugeTween;
};

}  // namespace SW
