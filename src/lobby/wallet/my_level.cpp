/*
 * Shows a level and its gauge, and animates experience as it comes in. The stored level and
 * experience are the end state, while a running tween draws the steps between. SetLvUI sets that
 * state at once, and AddExp moves it ahead and lets the tween catch up.
 */
#include "lobby/wallet/my_level.h"

#include <string>

#include "data/lookups/player_level_utility.h"
#include "data/player/data_manager.h"
#include "lobby/level_up/level_info_pop.h"
#include "lobby/wallet/my_goods.h"
#include "lobby/wallet/wallet_widget.h"

namespace SW {

namespace levels = SWUtility::PlayerLevelUtility;

void MyLevel::OnFirstFrame() {
    // A screen that opens may already have set the level from before its rewards.
    if (_level == 0) SetLvUI(DataManager::PlayerInfo().Level, DataManager::PlayerInfo().Exp);
}

void MyLevel::SetLvUI(int Lv, std::int64_t exp) {
    StopGauge();
    _level = Lv;
    _exp = exp;
    Draw(Lv, exp);
}

void MyLevel::AddExp(int addExp, bool isAnimation) {
    const levels::LevelProgress from{_level, _exp};
    const levels::LevelProgress to = levels::AddExp(_level, _exp, addExp);
    if (!isAnimation) return SetLvUI(to.level, to.exp);
    if (addExp == 0) return;

    const auto draw = [this, from, addExp](float progress) {
        // The gain is scaled and then applied from the start, so the gauge passes through each
        // level on the way. Of a gain of 50, progress 0.5 draws 25.
        const auto gained = static_cast<int>(static_cast<float>(addExp) * progress);
        const levels::LevelProgress now = levels::AddExp(from.level, from.exp, gained);
        Draw(now.level, now.exp);
        _scaleGroup->localScale = Vec3(CountPulse(addExp, progress, _countAnimationScaleValue));
    };
    StopGauge();
    // The end state is stored before the tween runs. A second gain of 20 during a first of 30
    // therefore builds on the full 30, and cutting the first tween short loses nothing.
    _level = to.level;
    _exp = to.exp;
    _gaugeTween = engine::tween::Value(Owner(), 0, 1, _countAnimationTime, Tie(this, draw))
                      .Then(BIND(this, MyLevel::SetLvUI, to.level, to.exp));
    MyGoods::SoundCount();
}

void MyLevel::OnClickLevel() {
    if (_levelInfoPop) _levelInfoPop->OpenPop();
}

void MyLevel::Draw(int level, std::int64_t exp) const {
    _lvTxt->SetText(std::to_string(level));
    GaugeUpdate(_gaugeImg, exp, levels::GetNextExp(level));
}

// A tween stopped halfway would leave the group enlarged, hence the reset of the scale.
void MyLevel::StopGauge() {
    _gaugeTween.Clear();
    _scaleGroup->localScale = Vec3(1);
}

void MyLevel::GaugeUpdate(Ref<engine::Image> gaugeImage, std::int64_t curCount, std::int64_t maxCount) {
    // A level with no next amount, 0 or less, shows a full gauge.
    if (gaugeImage) gaugeImage->fillAmount = maxCount <= 0 ? 1 : GetGaugeRate(curCount, maxCount);
}

float MyLevel::GetGaugeRate(std::int64_t curCount, std::int64_t maxCount) {
    // This test comes first, so 0 of 0 gives 0 here, though GaugeUpdate fills the gauge for it. 30
    // of 120 gives 0.25.
    if (curCount <= 0) return 0;
    return curCount >= maxCount ? 1 : static_cast<float>(curCount) / static_cast<float>(maxCount);
}

}  // namespace SW
