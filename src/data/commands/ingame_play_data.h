// The commands that apply a run to the player state: its result, its bonus boxes and its paid continues.
#pragma once

#include <cstdint>
#include <vector>

#include "data/commands/play_data_manager.h"
#include "data/records/bonus_box_info.h"
#include "frame/utility/global_value_utility.h"

namespace SW {

// What the play mode hands in when a run ends.
struct FinishedRun {
    int musicIndex = 0;
    int score = 0;
    int getStar = 0;
    int getCrown = 0;
    // In gold.
    int getBonus = 0;
    bool isTutorial = false;
    std::vector<int> getBonusBoxList;
    Mode::Guitar::GameModeType gameMode = Mode::Guitar::GameModeType::None;
    int speedUpStep = 0;
    bool isHighLightPlay = false;
};

// What the methods bound to INGAME::GAME_RESULT receive.
struct IngameResultValues {
    int musicIndex = 0;
    int score = 0;
    int getStar = 0;
    int getCrown = 0;
    int getBonusPoint = 0;
    bool isTutorial = false;
    bool isNewRecord = false;
    bool isLevelUp = false;
    // The rewards of the levels left behind, both granted already; the level-up screen shows them coming in.
    int levelUpRewardGold = 0;
    int levelUpRewardAp = 0;
    std::vector<int> getBonusBoxList;
    // Those boxes in groups, their rewards drawn and granted already; the bonus-box popup shows them coming in.
    std::vector<BonusBoxInfo> bonusBoxGroups;
    // Reported at the last level too, where none is added.
    int getExp = 0;
    int preLevel = 0;
    std::int64_t preExp = 0;
    int curLevel = 0;
    std::int64_t curExp = 0;
    bool isHighLightPlay = false;
};

class IngamePlayData : public BasePlayData {
public:
    IngamePlayData() : BasePlayData(PlayData::Protocol::MAJOR::INGAME) {}

    void InGameStart(int musicIndex);
    // A highlight play is reported but changes nothing. Refused for an unknown song.
    short InGameResult(const FinishedRun& run);
    // The run's result granted the group once; this adds the second share of a group that an advertisement doubled.
    // Refused for null.
    short InGameBonusBoxOpen(const BonusBoxInfo* boxInfo);
    // `continueCount` continues are already used in this run. Refused when the rubies do not cover the price.
    short InGameUseGoodsContinue(int continueCount);
};

}  // namespace SW
