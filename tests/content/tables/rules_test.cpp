// What the game takes for granted of its tables.
#include <algorithm>
#include <cmath>
#include <span>

#include "content/tables/shipped_tables.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/music_thema_info_utility.h"
#include "data/lookups/row_lookups.h"
#include "data/tables/find_row.h"

namespace SWUtility {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;

int Tuning(std::string_view key) {
    return KeyValueInfoUtility::GetValue<int>(key);
}

// Looks for a neighbour pair that stays level or falls, so {100, 120, 120} fails. An empty or
// single-valued list passes.
bool RisesStrictly(const std::vector<float>& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

// Index must run 1, 2, 3 without a gap or a repeat, which is what allows a row to be found by its
// position.
void ExpectNumberedByPosition(const auto& table) {
    int position = 0;
    for (const auto& row : table) EXPECT_EQ(row.Index, ++position);
}

TEST_F(ShippedTables, SongsArePlayable) {
    ExpectNumberedByPosition(tables.MUSICINFO);
    for (const auto& song : tables.MUSICINFO) {
        SCOPED_TRACE(song.MusicFileName);
        EXPECT_GE(song.BpmStep.size(), 4U);
        EXPECT_TRUE(RisesStrictly(song.BpmStep));
        // Whole numbers only: 120 passes and 120.5 does not.
        for (const float bpm : song.BpmStep) EXPECT_EQ(bpm, std::round(bpm));
        EXPECT_TRUE(song.AddBpm > 0 && song.ExpLimit > 0 && song.BonusTiles > 0);
        EXPECT_EQ(song.MusicFileName.find('.'), std::string::npos);
        EXPECT_THAT(static_cast<int>(song.MirrorOption), AnyOf(0, 1, 2));
        EXPECT_THAT(song.instrumentType, AnyOf(SW::InstrumentType::CLASSIC_GUITAR, SW::InstrumentType::PIANO));
        const bool isInAGroup = MusicGroupInfoUtility::GetMusicGroupInfoData(song.Level) != nullptr;
        // The stage type has to follow from the level: a song whose level has a music group is a
        // Stage song, and one whose level has none is Special.
        EXPECT_EQ(song.StageType, isInAGroup ? StageType::Stage : StageType::Special);
        EXPECT_TRUE(SW::MusicThemaInfoUtility::GetThemaData(song.ThemaIndex));
        for (const int box : song.BonusBoxList) EXPECT_TRUE(BonusBoxUtility::GetBonusBox(box));
    }
}

TEST_F(ShippedTables, EachLevelOpensAGroupAndEachStageSongIsInOne) {
    ExpectNumberedByPosition(tables.MUSICGROUPINFO);
    // The loop takes the level row at each group's position and dereferences it unchecked, so the
    // tables must be equally long before it starts.
    ASSERT_EQ(tables.PLAYERLEVELINFO.size(), tables.MUSICGROUPINFO.size());
    for (const auto& group : tables.MUSICGROUPINFO) {
        SCOPED_TRACE(group.Index);
        const auto& level = *SW::RowAtPosition(tables.PLAYERLEVELINFO, group.Index);
        EXPECT_EQ(level.Level, group.Index);
        // A maximum below the starting AP would put a new player over the limit.
        EXPECT_TRUE(level.NextLevelUpExp > 0 && level.MaxAp >= Tuning("FIRST_AP"));
        EXPECT_FALSE(MusicInfoUtility::GetNormalMusicInfoListByLevel(group.Index).empty());
        std::vector<int> stageSongs;
        for (const auto* song : MusicInfoUtility::GetMusicInfoListByLevel(group.Index)) {
            if (song->StageType != StageType::Stage) continue;
            stageSongs.push_back(song->Index);
            EXPECT_THAT(song->OptionType, AnyOf(MusicOptionType::Stage_Normal, MusicOptionType::Stage_Secret));
        }
        // Checks both directions in any order: a group that lacks a stage song of its level, lists
        // a foreign one or lists one twice fails.
        EXPECT_THAT(group.MusicIndex, testing::UnorderedElementsAreArray(stageSongs));
    }
    // Compares addresses, so the lookup has to return pointers into the table itself and not to
    // copies.
    EXPECT_THAT(MusicInfoUtility::GetNormalMusicInfoListByLevel(1), testing::Contains(&tables.MUSICINFO.front()));
}

TEST_F(ShippedTables, SpecialSongsAreForSaleInBothCurrencies) {
    std::vector<UnLockType> currencies;
    for (const auto* song : MusicInfoUtility::SpecialMusicList()) {
        // An ordered comparison of enumerators: it depends on the Special options being declared
        // after the Stage ones, so reordering the enum changes its meaning.
        EXPECT_GE(song->OptionType, MusicOptionType::Special_Highlight_Inactive) << song->MusicFileName;
        EXPECT_GT(song->UnlockCount, 0) << song->MusicFileName;
        currencies.push_back(song->UnlockType);
    }
    // The first matcher asks that both currencies occur, the second that no other does. Each alone
    // would let an empty list through.
    EXPECT_THAT(currencies, AllOf(testing::IsSupersetOf({UnLockType::Gold, UnLockType::Ruby}),
                                  testing::Each(AnyOf(UnLockType::Gold, UnLockType::Ruby))));
    EXPECT_TRUE(MusicInfoUtility::IsADPreviewMusic());
    EXPECT_GT(MusicInfoUtility::GetSpecialFeaturedMusicIndex(), 0);
}

TEST_F(ShippedTables, TheWheelStopsByItselfInsideTheWinningSector) {
    // Degrees; kFrameError is kept free at both edges of a sector, for a wheel that stops a little
    // early or late.
    constexpr float kTurn = 360, kFrameError = 12;
    const auto slots = SW::RowsWhere(
        tables.ATTENDENCEINFO, [](const auto& row) { return row.rewardFormat == SW::AttendanceFormat::Roulette; });
    ASSERT_FALSE(slots.empty());
    for (const auto* slot : slots) {
        SCOPED_TRACE(slot->Index);
        // A sector that crosses 0 degrees has its minimum above its maximum, as 330 to 30 does.
        // Only slot 1 may do so.
        const bool wraps = slot->RouletMinDegree > slot->RouletMaxDegree;
        EXPECT_EQ(wraps, slot->Index == 1);
        EXPECT_EQ(slot->RouletRate, slots.front()->RouletRate);
        // Moves the start of the wrapping sector below zero, so 330 to 30 becomes -30 to 30 and
        // plain comparisons work.
        const float start = slot->RouletMinDegree - (wraps ? kTurn : 0);
        // Both delays lose the whole turns of the maximum. For 2.97 to 3.03 turns that is 3, which
        // leaves -10.8 to 10.8 degrees, or -22.8 to 22.8 with the margin, inside -30 to 30. Taking
        // the floor of the minimum by itself would put its end near 349 degrees.
        const float turns = std::floor(slot->rouletRotationDelayMax);
        EXPECT_GE((slot->rouletRotationDelayMin - turns) * kTurn - kFrameError, start);
        EXPECT_LE((slot->rouletRotationDelayMax - turns) * kTurn + kFrameError, slot->RouletMaxDegree);
    }
}

TEST_F(ShippedTables, TheBoardHasAStampForEachSpin) {
    const int spins = Tuning("ROULETTET_DAYLIMIT_COUNT");
    EXPECT_GE(spins, 3);
    EXPECT_EQ(std::ranges::count(tables.ATTENDENCEINFO, SW::AttendanceFormat::Attendance,
                                 &SW::AttendanceInfoCSVData::rewardFormat),
              spins);
    for (const auto& mission : tables.MISSIONINFO) EXPECT_EQ(mission.Index, mission.Category);
    EXPECT_GE(tables.MISSIONINFO.at(2).MaxCount, 1);
    // Tied to the same tuning value as the stamps, so a new daily limit means changing this row
    // and the attendance rows together.
    EXPECT_EQ(tables.MISSIONINFO.at(3).MaxCount, spins);
}

TEST_F(ShippedTables, EveryRewardGivesSomething) {
    for (const auto& row : tables.ATTENDENCEINFO)
        EXPECT_TRUE(row.rewardType != SW::AttendanceRewardType::None && row.rewardValue > 0) << row.Index;
    // The sum lets a row give just one of the three.
    for (const auto& row : tables.LUCKYBOX_REWARDINFO) EXPECT_GT(row.RewardAP + row.RewardGold + row.RewardRuby, 0);
    // A reward has either a fixed Value or a range. A range of 5 to 5 is fine, but one that starts
    // at 0 is not, since it could give nothing.
    for (const auto& row : tables.BONUSBOX_REWARDINFO)
        EXPECT_TRUE(row.Value > 0 || (row.Min > 0 && row.Min <= row.Max)) << row.Index;
    for (const auto& box : tables.BONUSBOXINFO) {
        for (const int reward : box.RewardList) EXPECT_TRUE(BonusBoxUtility::GetRewardData(reward)) << box.Index;
    }
}

TEST_F(ShippedTables, OnlyTheTwoAdvertisementItemsAreFree) {
    ExpectNumberedByPosition(tables.SHOPINFO);
    // Collects the advertisement items with their shop, so that the exact match at the end notices
    // a third one, a missing one or one in the wrong shop.
    std::vector<std::pair<std::string, SW::ShopLocationType>> free;
    for (const auto& item : tables.SHOPINFO) {
        SCOPED_TRACE(item.ItemCodeName);
        EXPECT_TRUE(item.Count > 0 && tables.LANGUAGE.contains(item.ItemCodeName));
        if (item.PurchaseType == SW::ShopPurchaseType::Ad) {
            free.emplace_back(item.ItemCodeName, item.ShopType);
        } else {
            // Whatever is not paid for with an advertisement must cost rubies, at a price above
            // zero.
            EXPECT_TRUE(item.PurchaseType == SW::ShopPurchaseType::Ruby && item.Price > 0);
        }
    }
    EXPECT_THAT(free, testing::UnorderedElementsAre(testing::Pair("SHOP_ITEM_AD_RUBY", SW::ShopLocationType::RubyShop),
                                                    testing::Pair("SHOP_ITEM_1_AP", SW::ShopLocationType::APShop)));
    for (const int format : {1, 2}) EXPECT_NE(ADInfoUtility::GetADID(format), "");
}

TEST_F(ShippedTables, TuningFitsTheCountDownsThatShowIt) {
    // Each key with the largest value it may have; the smallest is 1 for all. A charge time of 59
    // minutes passes and 60 fails.
    const std::pair<const char*, int> limits[] = {
        {"AP_CHARGE_MIN", 59},      {"ROULETTET_RETRY_MINUITE", 59}, {"ROULETTET_RESET_HOUR", 23},
        {"SECRET_BOX_AD_COUNT", 3}, {"FREE_RUBY_AD_COUNT", 99},      {"SPECIAL_HIGHLIGHT_COUNT", 99},
        {"BONUSBOX_MAX_COUNT", 99}, {"INGAME_CONTINUE_RUBY", 99},    {"RESULT_INTERSTITIAL_AD_RATE", 99}};
    for (const auto& [key, most] : limits) EXPECT_THAT(Tuning(key), AllOf(Ge(1), Le(most))) << key;
    for (const char* key : {"FIRST_AP", "FIRST_GOLD", "FIRST_RUBY"}) EXPECT_GT(Tuning(key), 0) << key;
    for (const char* key : {"CROSS_PROMOTION_URL", "PRIVACY_POLICY", "TERMS_OF_SERVICE"}) {
        EXPECT_THAT(KeyValueInfoUtility::GetValue<std::string>(key),
                    testing::MatchesRegex(R"(https://[a-z.]+\.example/.*)"));
    }
}

TEST_F(ShippedTables, EveryLanguageHasALogoAndEveryAchievementIsWithinReach) {
    constexpr int kStarsOrCrownsOfASong = 3;
    // The cast needs the language enumerators to run from 0 without gaps.
    for (std::size_t i = 0; i < SW::kLanguageCount; ++i) {
        EXPECT_NE(TitleBIInfoUtility::GetBIFileName(static_cast<SW::LanguageType>(i)), "") << "language " << i;
    }
    for (const auto& row : tables.GAMESERVICEINFO) {
        // Three per song bound every goal: with 40 songs, one of 120 steps can be reached and one
        // of 121 cannot.
        EXPECT_THAT(row.NumberofSteps, AllOf(Ge(1), Le(kStarsOrCrownsOfASong * std::ssize(tables.MUSICINFO))))
            << row.GlobalID;
    }
}

TEST_F(ShippedTables, ThemeGradientsSpanTheScreen) {
    for (const auto& theme : tables.MUSIC_THEMAINFO) {
        SCOPED_TRACE(theme.FileName);
        const auto& positions = theme._gradientPos;
        // Asserted because front and back need a value, and because this count also sets how many
        // colors are read below.
        ASSERT_THAT(positions.size(), AllOf(Ge(2U), Le(4U)));
        // Positions are percentages: {0, 40, 100} passes, while {0, 100, 100} and {10, 100} fail.
        EXPECT_TRUE(RisesStrictly(positions) && positions.front() == 0 && positions.back() == 100);
        EXPECT_EQ(theme.BundleName, tables.MUSIC_THEMAINFO.front().BundleName);
        for (const auto& step : theme._gradientColor) {
            // Every step needs at least as many colors as there are positions. Colors beyond that
            // count are not looked at.
            for (const auto& color : std::span(step).first(positions.size())) {
                EXPECT_THAT(color, AllOf(testing::SizeIs(Ge(3U)), testing::Each(AllOf(Ge(0), Le(255)))));
            }
        }
    }
}

}  // namespace
}  // namespace SWUtility
