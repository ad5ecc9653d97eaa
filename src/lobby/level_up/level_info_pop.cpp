/*
 * Fills the level popup from the player's data each time it opens. Below the highest level it
 * shows the experience, the reward and the songs of the next level; at the highest it shows a
 * closing text instead.
 */
#include "lobby/level_up/level_info_pop.h"

#include <string>

#include "base/text/format.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "data/player/data_manager.h"
#include "lobby/wallet/my_level.h"

namespace SW {

void LevelInfoPop::OpenPop() {
    Owner().SetActive(true);
    Init();
    Show();
}

void LevelInfoPop::Init() {
    namespace levels = SWUtility::PlayerLevelUtility;
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    const int nextExp = levels::GetNextExp(player.Level);
    const bool isMax = player.Level >= levels::GetMaxLV();

    _levelText->SetText(std::to_string(player.Level));
    _expText->SetText(base::Format("EXP: {0}/{1}", player.Exp, nextExp));
    _rewardText->SetText(base::Format("x {0}", levels::GetRewardCoin(player.Level)));
    // At the highest level the gauge is simply full, whatever the experience.
    _expGaugeImage->fillAmount = isMax ? 1 : MyLevel::GetGaugeRate(player.Exp, nextExp);
    _bottomGroup->SetActive(!isMax);
    _expGroup->SetActive(!isMax);
    _maxLevelDescription->SetActive(isMax);

    const SWUtility::MusicRows songs = SWUtility::MusicInfoUtility::GetNormalMusicInfoListByLevel(player.Level + 1);
    // With two songs and three slots, the third slot is hidden. Songs beyond the last slot are not
    // listed.
    for (std::size_t slot = 0; slot < _musicTitleSlots.size(); ++slot) {
        _musicTitleSlots[slot]->SetActive(slot < songs.size());
        if (slot < songs.size()) _musicTitleTexts[slot]->SetText(songs[slot]->Title());
    }
}

}  // namespace SW
