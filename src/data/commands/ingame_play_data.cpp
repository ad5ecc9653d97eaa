/*
 * Applies a run to the player and tells the listeners. A finished run is snapshotted into
 * IngameResultValues, which the helpers then fill in as they change the player's level, records
 * and wallet; one save follows, then the values go out, then the result code. Opening a bonus box
 * and paying for a continue are separate commands that change the wallet, save and report in the
 * same order. A command that refuses does so before it saves or reports.
 */
#include "data/commands/ingame_play_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text/format.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/reward_rows.h"
#include "play/sound/guitar_game_mode_utililty.h"

namespace SW {
namespace {

namespace levels = SWUtility::PlayerLevelUtility;
using Mode::Guitar::GameModeType;

constexpr float kExpPerPoint = 0.04f;
constexpr int kAllStars = 3;
constexpr std::pair<BonusBoxRewardType, Currency> kBoxCurrencies[] = {{BonusBoxRewardType::Ap, Currency::Ap},
                                                                      {BonusBoxRewardType::Gold, Currency::Gold},
                                                                      {BonusBoxRewardType::Ruby, Currency::Ruby}};

// The values of a run that changed nothing.
IngameResultValues ValuesBefore(const FinishedRun& run, const GameData::PlayerInfoData& player) {
    // The cur fields start equal to the pre fields, so a highlight play or a player at the last
    // level shows no progress unless AddExperience overwrites them.
    return {.musicIndex = run.musicIndex,
            .score = run.score,
            .getStar = run.getStar,
            .getCrown = run.getCrown,
            .getBonusPoint = run.getBonus,
            .isTutorial = run.isTutorial,
            .getBonusBoxList = run.getBonusBoxList,
            .preLevel = player.Level,
            .preExp = player.Exp,
            .curLevel = player.Level,
            .curExp = player.Exp,
            .isHighLightPlay = run.isHighLightPlay};
}

// Works out the new level and experience in `values` first and writes them to the player at the
// end. The level rewards are only summed here; InGameResult pays them into the wallet.
void AddExperience(GameData::PlayerInfoData& player, IngameResultValues& values) {
    if (levels::IsMaxLevel(player.Level)) return;
    values.curExp = values.preExp + values.getExp;
    // Needs MaxExp of the old level, so it must come before SetLevel. Reaching the maximum exactly
    // counts as a level-up.
    values.isLevelUp = values.curExp >= player.MaxExp();
    if (values.isLevelUp) {
        const levels::LevelProgress reached = levels::AddExp(values.preLevel, values.preExp, values.getExp);
        values.curLevel = reached.level;
        values.curExp = reached.exp;
        CommonDebug::Logf("레벨업! Level : {0} / Exp : {1}", values.curLevel, values.curExp);
    }
    // Covers the levels left behind, not the one reached: going from 3 to 5 adds the rewards of 3
    // and 4. Without a level-up the loop does not run.
    for (int levelLeft = values.preLevel; levelLeft < values.curLevel; ++levelLeft) {
        values.levelUpRewardAp += levels::GetRewardAp(levelLeft);
        values.levelUpRewardGold += levels::GetRewardCoin(levelLeft);
    }
    player.SetLevel(values.curLevel);
    player.SetExp(values.curExp);
}

// Gives whether the score is a new record.
bool RecordRun(GameData::MusicInfoData& records, const FinishedRun& run) {
    const GameData::MusicInfo& record = records.GetOrAddMusicInfo(run.musicIndex);
    // Compared before SetMusicInfo stores this run. A score equal to the old best is not a new
    // record.
    const bool isNewRecord = run.score > record.MaxScore;
    // Takes the better of this run's stars and the stored ones: 2 stars now after 3 earlier gives
    // 3, so the flag is false.
    const bool keepsBonusTime =
        run.gameMode == GameModeType::ClearMode && std::max(run.getStar, record.GetStar) < kAllStars;
    if (run.gameMode == GameModeType::SpeedUpChallengeMode) records.SetSpeedUpStep(run.musicIndex, run.speedUpStep);
    records.SetMusicInfo(run.musicIndex, run.getStar, run.getCrown, run.score, record.IsLike, keepsBonusTime);
    return isNewRecord;
}

// Adds `shares` times the group's total of each reward; AP may pass the level's maximum.
void AddBoxRewards(GameData::PlayerInfoData& player, const BonusBoxInfo& group, int shares) {
    for (const auto [type, currency] : kBoxCurrencies) {
        // A negative total counts as 0, so a box cannot take anything away. With 0 shares the
        // wallet changes by 0.
        player.ChangeWallet(currency, shares * std::max(0, group.GetTotalReward(type)));
    }
}

}  // namespace

void IngamePlayData::InGameStart(int /*musicIndex*/) {
    PlayDataResultProcess(INGAME::GAME_START);
}

short IngamePlayData::InGameResult(const FinishedRun& run) {
    // Looked up before anything changes, so an unknown song leaves the player as it was.
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(run.musicIndex);
    if (!song) return kResultRefused;

    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    IngameResultValues values = ValuesBefore(run, player);
    // Kept for the log below, because AddExperience may raise the level and with it the maximum.
    const int maxExp = player.MaxExp();
    if (!run.isHighLightPlay) {
        // Rounds up, then caps at the song's limit: a score of 1010 gives 40.4, so 41, and a limit
        // of 30 would make it 30.
        const int earned = static_cast<int>(std::ceil(static_cast<float>(run.score) * kExpPerPoint));
        values.getExp = std::min(song->ExpLimit, earned);
        AddExperience(player, values);
    }
    CommonDebug::Logf("플레이어 데이터 Lv {0} / CurExp : {1} / maxExp : {2} / Get Exp : {3}", values.preLevel,
                      values.preExp, maxExp, values.getExp);
    if (!run.isHighLightPlay) {
        values.isNewRecord = RecordRun(player.MusicInfo, run);
        // The levels' rewards and the boxes are saved with the run, so that no kill can part them.
        player.ChangeWallet(Currency::Gold, run.getBonus + values.levelUpRewardGold);
        player.ChangeWallet(Currency::Ap, values.levelUpRewardAp);
        values.bonusBoxGroups = DrawBonusBoxes(run.getBonusBoxList);
        for (const BonusBoxInfo& group : values.bonusBoxGroups) AddBoxRewards(player, group, 1);
        OffLineDataManager::Instance().SaveGameData();
    }
    // Moves `values` away, so nothing may read it after this call.
    SendParameterCallback(INGAME::GAME_RESULT, std::move(values));
    return PlayDataResultProcess(INGAME::GAME_RESULT);
}

short IngamePlayData::InGameBonusBoxOpen(const BonusBoxInfo* boxInfo) {
    if (!boxInfo) return kResultRefused;
    // A group without the advertisement gets 0 shares: nothing is added, yet the command still
    // saves and reports success.
    const int shares = boxInfo->isAdReward ? 1 : 0;
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    CommonDebug::Log(base::Format(
        "IngamePlayData.InGameBonusBoxOpen 광고 : {0} / getAp : {1} / getGold : {2} / getRuby : {3} / curAp : {4} / "
        "curGold : {5} / curRuby : {6}",
        boxInfo->isAdReward, shares * boxInfo->GetTotalReward(BonusBoxRewardType::Ap),
        shares * boxInfo->GetTotalReward(BonusBoxRewardType::Gold),
        shares * boxInfo->GetTotalReward(BonusBoxRewardType::Ruby), player.Ap, player.Gold(), player.Ruby()));
    AddBoxRewards(player, *boxInfo, shares);
    OffLineDataManager::Instance().SaveGameData();
    return PlayDataResultProcess(INGAME::BONUSBOX_OPEN);
}

short IngamePlayData::InGameUseGoodsContinue(int continueCount) {
    const int price = Mode::Guitar::GuitarGameModeUtililty::ContinueNeedGoods(continueCount);
    // The price is tested first, so a price of 0 or less is refused before TryPay is called.
    if (price <= 0 || !DataManager::PlayerInfo().TryPay(Currency::Ruby, price)) return kResultRefused;
    OffLineDataManager::Instance().SaveGameData();
    return PlayDataResultProcess(INGAME::GAME_CONTINUE_USE_GOODS);
}

}  // namespace SW
