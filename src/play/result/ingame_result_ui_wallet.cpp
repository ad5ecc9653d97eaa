// How the result screen's gains reach its wallet widgets.
#include <string>
#include <utility>
#include <vector>

#include "data/player/data_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/tween/tween.h"
#include "lobby/wallet/top_bar.h"
#include "play/result/ingame_result_ui.h"

namespace SW {

// The run has granted its gains already; they come in as the screen plays them out.
void IngameResultUI::ShowWalletBeforeRun() {
    // The amounts are kept in _boxGains, as OpenAnimation needs the same figures to add them back
    // later.
    const std::vector<BonusBoxInfo>& boxes = _run.bonusBoxGroups;
    _boxGains = {.ap = GetGrantedReward(boxes, BonusBoxRewardType::Ap),
                 .gold = GetGrantedReward(boxes, BonusBoxRewardType::Gold),
                 .ruby = GetGrantedReward(boxes, BonusBoxRewardType::Ruby)};
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    for (const Ref<MyLevel>& level : _myLevels) level->SetLvUI(_run.preLevel, _run.preExp);
    // With 1000 gold in the state, a bonus of 40, 100 for the level and 60 from boxes, the widget
    // starts at 800. The bonus is taken off once, so this must run before TripleBonusGold pays
    // more.
    _myGold->SetUI(player.Gold() - _run.getBonusPoint - _run.levelUpRewardGold - _boxGains.gold, false);
    _myAp->SetUI(player.Ap - _run.levelUpRewardAp - _boxGains.ap, false);
    _myRuby->SetUI(player.Ruby() - _boxGains.ruby, false);
}

void IngameResultUI::ShowHeartMaximumBeforeRun() {
    if (_run.isLevelUp) _myAp->ShowMaximumOf(_run.preLevel);
}

// The gains come by value, so the coroutine keeps its own copy across the waits. With the default
// times it lasts 0.5 + 0.1 + 0.5 = 1.1 s, even when no amount is above zero.
Routine IngameResultUI::GetPointAnimation(Gains gains) {
    std::vector<Ref<Object>> counters;
    for (const auto& [amount, text] : {std::pair(gains.exp, _getExpText), std::pair(gains.ap, _getApText),
                                       std::pair(gains.gold, _getGoldText), std::pair(gains.ruby, _getRubyText)}) {
        if (amount <= 0) continue;
        Object& counter = text->Owner();
        counter.SetActive(true);
        // An earlier call leaves the counter at _goodsEndPosY. Gold can rise twice, first the
        // bonus and then the boxes.
        counter.SetLocalPosition(Vec3(0));
        text->SetText("+" + std::to_string(amount));
        text->SetAlpha(0);
        engine::tween::Fade(counter, 1, _goodsAlphaTime);
        counters.emplace_back(counter);
    }
    co_await Seconds(_goodsAlphaTime);
    for (const Ref<Object>& counter : counters) {
        engine::tween::MoveLocal(counter, engine::Axis::Y, _goodsEndPosY, _goodsAlphaTime);
        // The waits below, 0.1 + 0.5 s, outlast this fade of 0.5 s. With shorter ones the late
        // switch-off could hide a counter that the next call has just shown.
        engine::tween::Fade(counter, 0, _goodsAlphaTime).From(1.0f).Then(BIND(counter, Object::SetActive, false));
    }
    co_await Seconds(_goodsAlphaEndWaitTime);
    AddToWallet(gains, true);
    co_await Seconds(_goodsCountWaitTime);
}

void IngameResultUI::AddToWallet(const Gains& gains, bool isAnimation) const {
    // The ring and the gauge show the same level, so both get the full experience.
    for (const Ref<MyLevel>& level : _myLevels) {
        if (gains.exp > 0) level->AddExp(gains.exp, isAnimation);
    }
    if (gains.ap > 0) _myAp->AddAp(gains.ap, isAnimation);
    if (gains.gold > 0) _myGold->AddGold(gains.gold, isAnimation);
    if (gains.ruby > 0) _myRuby->AddRuby(gains.ruby, isAnimation);
}

}  // namespace SW
