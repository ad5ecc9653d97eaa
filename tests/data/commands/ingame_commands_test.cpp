/*
 * Feeds finished runs, bonus boxes and continues to the ingame commands and checks the result
 * code, the stored player and the order of the reports. A run goes in through InGameResult, its
 * values come back through the Reports component, and its effect on the wallet is read from the
 * save file. The expected amounts follow from the small tables and first amounts that
 * PlayerFixture sets.
 */
#include "../player/player_fixture.h"

namespace SW {
namespace {

using Mode::Guitar::GameModeType;

class IngameCommands : public PlayerFixture {
protected:
    static IngamePlayData& Ingame() { return PlayDataManager::Ingame(); }
    // InGameResult itself returns just a code, so the values are those Reports heard last. A
    // refused run would leave an earlier run's values there, which is why refusals are tested
    // without this helper.
    IngameResultValues Finish(const FinishedRun& run) {
        EXPECT_EQ(Ingame().InGameResult(run), kResultDone);
        return reports->values;
    }
};

TEST_F(IngameCommands, ARunEarnsExperienceAndTheRewardsOfTheLevelsLeft) {
    // Level 1 needs 100 experience and level 2 needs 200, so 320 gained at level 1 end at level 3
    // with 20 over, for 10 + 20 gold. Level 4 is the last row: the surplus on reaching it is
    // dropped, and a player already there keeps the old 55. The secret song's 1000 points would
    // give 40, but its ExpLimit is 30.
    const struct {
        int song, score, level, exp;
        int getExp, curLevel, curExp, gold, ap;
    } cases[] = {
        {kPlain, 0, 1, 0, /**/ 0, 1, 0, 0, 0},        {kPlain, 1, 1, 0, /**/ 1, 1, 1, 0, 0},
        {kSecret, 1000, 1, 0, /**/ 30, 1, 30, 0, 0},  {kPlain, 250, 1, 90, /**/ 10, 2, 0, 10, 1},
        {kPlain, 8000, 1, 0, /**/ 320, 3, 20, 30, 3}, {kPlain, 9000, 3, 0, /**/ 360, 4, 0, 40, 4},
        {kPlain, 9000, 4, 55, /**/ 360, 4, 55, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(base::Format("score {0} at level {1}", c.score, c.level));
        Player().Clear();
        Player().Level = c.level;
        Player().Exp = c.exp;
        const auto got = Finish({.musicIndex = c.song, .score = c.score, .getBonus = 7});
        EXPECT_EQ(std::tuple(got.getExp, got.curLevel, got.curExp, got.levelUpRewardGold, got.levelUpRewardAp),
                  std::tuple(c.getExp, c.curLevel, c.curExp, c.gold, c.ap));
        EXPECT_EQ(got.isLevelUp, c.curLevel > c.level);
        // 107 is the first gold of 100 plus the run's bonus of 7.
        EXPECT_EQ(std::tuple(Stored().Level, Stored().Exp, Stored().RealGold, Stored().Ap),
                  std::tuple(c.curLevel, c.curExp, 107 + c.gold, 4 + c.ap));
        EXPECT_EQ(reports->Take(), "0.10 values 1.2");
    }
}

TEST_F(IngameCommands, TheRecordKeepsItsBestAndLosesBonusTimeAtThreeStars) {
    EXPECT_FALSE(Finish({.musicIndex = kPlain, .gameMode = GameModeType::ClearMode}).isNewRecord);
    PlayDataManager::Lobby().UpdateMusicIsLike(kPlain, true);
    const GameData::MusicInfo& record = *Player().MusicInfo.GetMusicInfo(kPlain);
    EXPECT_TRUE(record.IsBonus);

    EXPECT_TRUE(Finish({kPlain, 90, 3, 1, 0, false, {}, GameModeType::SpeedUpChallengeMode, 4}).isNewRecord);
    // An equal score is no new record, and step 9 does not count because the run was not in
    // SpeedUpChallengeMode.
    EXPECT_FALSE(Finish({kPlain, 90, 1, 0, 0, false, {}, GameModeType::ClearMode, 9}).isNewRecord);
    EXPECT_EQ(std::tuple(record.GetStar, record.GetCrown, record.MaxScore, record.MaxSpeedUpStep),
              std::tuple(3, 1, 90, 4));
    EXPECT_TRUE(record.IsLike);
    EXPECT_FALSE(record.IsBonus);
}

TEST_F(IngameCommands, AHighlightPlayIsReportedButChangesNothing) {
    EXPECT_EQ(Ingame().InGameResult({.musicIndex = kUnknown}), kResultRefused);
    const auto got = Finish({.musicIndex = kPlain, .score = 9000, .getBonus = 7, .isHighLightPlay = true});
    EXPECT_EQ(std::tuple(got.getExp, got.curLevel, got.getBonusPoint, got.isNewRecord), std::tuple(0, 1, 7, false));
    // No 0.10 means no save, and the refused run before left no report.
    EXPECT_EQ(reports->Take(), "values 1.2");
    EXPECT_EQ(Player().Gold(), 100);
    EXPECT_FALSE(Player().MusicInfo.ContainsMusicInfo(kPlain));
}

TEST_F(IngameCommands, ARunGrantsItsBoxesInGroupsAndAnAdvertisementAddsASecondShare) {
    Tables().BONUSBOXINFO = {{1, BonusBoxType::Normal, {1, 2, 99}}, {2, BonusBoxType::Normal, {1}}};
    Tables().BONUSBOX_REWARDINFO = {{1, BonusBoxRewardType::Gold, 25}, {2, BonusBoxRewardType::Ap, 0, 3, 3}};
    auto got = Finish({.musicIndex = kPlain, .getBonusBoxList = {1, 7, 2}});
    ASSERT_EQ(got.bonusBoxGroups.size(), 1);
    BonusBoxInfo& group = got.bonusBoxGroups.front();
    EXPECT_EQ(group.boxList, (std::vector{1, 2})) << "box 7 has no row";
    // Both boxes hold reward 1, so gold is 100 + 25 + 25; reward 2 adds 3 Ap to 4. Reward 99 has
    // no row and gives nothing.
    EXPECT_EQ(std::tuple(Stored().Ap, Stored().RealGold, Stored().RealRuby), std::tuple(7, 150, 10));
    EXPECT_EQ(reports->Take(), "0.10 values 1.2");

    EXPECT_EQ(Ingame().InGameBonusBoxOpen(nullptr), kResultRefused);
    group.isAdReward = true;
    Ingame().InGameBonusBoxOpen(&group);
    EXPECT_EQ(std::tuple(Stored().Ap, Stored().RealGold, Stored().RealRuby), std::tuple(10, 200, 10));
    EXPECT_EQ(reports->Take(), "0.10 1.3");
}

TEST_F(IngameCommands, EachContinueCostsMore) {
    // With a setting of 5, continue 1 takes all 10 rubies and continue 2 is beyond them.
    EXPECT_EQ(Ingame().InGameUseGoodsContinue(2), kResultRefused);
    EXPECT_EQ(Ingame().InGameUseGoodsContinue(1), kResultDone);
    EXPECT_EQ(Stored().RealRuby, 0);
    Tune("INGAME_CONTINUE_RUBY", 0);
    EXPECT_EQ(Ingame().InGameUseGoodsContinue(0), kResultRefused);
    EXPECT_EQ(reports->Take(), "0.10 1.4");
}

}  // namespace
}  // namespace SW
