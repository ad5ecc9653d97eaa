/*
 * Draws a reward, pays it into the wallet and saves, all before the popup shows; the animation
 * afterwards only presents the stored totals. Close then gives those totals as the answer.
 */
#include "lobby/boxes/lucky_box_popup_ui.h"

#include <algorithm>

#include "data/lookups/row_lookups.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"

namespace SW {

engine::Answer<LuckyBoxPopupUI::Outcome> LuckyBoxPopupUI::Open() {
    _closed = {};
    Init();
    Show(Tie(this, [this] { StartRoutine(OpenAnimation()); }));
    return _closed;
}

void LuckyBoxPopupUI::Init() {
    ShutBox();
    SetReward();
}

void LuckyBoxPopupUI::SetReward() {
    const LuckyBoxRewardCSVData* row = SWUtility::LuckyBoxUtility::GetLuckyBoxRandom();
    // Without a row nothing is granted or saved, though the animation still runs.
    if (!row) return;
    // A negative amount in the table counts as 0, so a box cannot take from the wallet.
    _totalGetAp = std::max(0, row->RewardAP);
    _totalGetGold = std::max(0, row->RewardGold);
    _totalGetRuby = std::max(0, row->RewardRuby);

    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    player.ChangeWallet(Currency::Ap, _totalGetAp);
    player.ChangeWallet(Currency::Gold, _totalGetGold);
    player.ChangeWallet(Currency::Ruby, _totalGetRuby);
    OffLineDataManager::Instance().SaveGameData();
    if (WonRewards().empty()) CommonDebug::Log("보상이 없다 테이블 확인");
}

BoxStage::Rewards LuckyBoxPopupUI::WonRewards() const {
    Rewards rewards{{BonusBoxRewardType::Ap, _totalGetAp},
                    {BonusBoxRewardType::Gold, _totalGetGold},
                    {BonusBoxRewardType::Ruby, _totalGetRuby}};
    // Totals of 5 AP, 0 gold and 2 rubies leave two lines, AP and rubies.
    std::erase_if(rewards, [](const auto& reward) { return reward.second == 0; });
    return rewards;
}

// With the default delays the popup closes after about 4 s: 1 before the box opens, 2 for the
// opening and 1 for the rewards.
Routine LuckyBoxPopupUI::OpenAnimation() {
    co_await Seconds(_boxAutoOpenDelay);
    co_await OpenBox();
    RevealRewards(WonRewards());
    co_await Seconds(_closePopupDelay);
    Close();
}

void LuckyBoxPopupUI::Close() {
    _closed.Give({.ap = _totalGetAp, .gold = _totalGetGold, .ruby = _totalGetRuby});
    Hide();
}

}  // namespace SW
