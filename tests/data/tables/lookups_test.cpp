/*
 * Checks the questions the game asks of its tables and its player: song order, default song,
 * prices, levels, shop rows, theme art and the minimum version. The Lookups fixture fills a small
 * song table and two groups in the shared CSVDataManager and keeps a reference to the shared
 * player. Each test then changes one of the two and calls the lookup, which reads both from those
 * shared objects.
 */
#include "data/csv/csv_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/music_thema_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "data/lookups/preference_data_utility.h"
#include "data/lookups/shop_info_utility.h"
#include "data/player/data_manager.h"
#include "engine/animation/skeleton_data.h"
#include "engine/resources.h"
#include "support/fixtures/engine_test.h"

namespace SWUtility {
namespace {

class Lookups : public support::EngineTest {
protected:
    Lookups() {
        // Rows may stop early, and the columns left out keep their defaults. Songs 2 and 3 share
        // stage number 2 to force a tie, song 3 is the secret one, and song 6 costs 0 but is not
        // in use.
        tables.MUSICINFO = CSVUtility::DeserializeList<SW::MusicInfoCSVData>(
            "Index,Use,StageType,StageNum,OptionType,UnlockType,UnlockCount,SpecialFeatured\n"
            "i,b,i,i,i,i,i,i\n"
            "1,TRUE,1,1,1\n"
            "2,TRUE,1,2,1\n"
            "3,TRUE,1,2,2,1,4\n"
            "4,TRUE,1,3,1\n"
            "5,TRUE,2,1,3,3,100,1\n"
            "6,FALSE,2,2,3,4,0,1\n");
        tables.MUSICGROUPINFO = {{1, true, {1, 2, 3}}, {2, true, {4}}};
        player.Level = 1;
    }

    void Earn(int song, int stars, int crowns) { player.MusicInfo.SetMusicInfo(song, stars, crowns, 0, false, false); }

    SW::CSVDataManager& tables = SW::CSVDataManager::Instance();
    SW::GameData::PlayerInfoData& player = SW::DataManager::PlayerInfo();
};

TEST_F(Lookups, SortBreaksTiesByNumberAndThenPutsSecretSongsFirst) {
    Earn(1, 2, 0);
    Earn(4, 1, 1);
    using enum MusicSortType;
    const std::vector source = {4, 2, 0, 3, 1, 99};
    // Songs 0 and 99 have no row and are dropped, except under Max, which returns the source as it
    // is. Songs 1 and 4 tie on points, 2 + 0 against 1 + 1, so 1 stays ahead in both directions.
    // Songs 2 and 3 tie as well, and the secret 3 goes first.
    const std::pair<MusicSortType, std::vector<int>> cases[] = {{StageNumberAsc, {1, 3, 2, 4}},
                                                                {StageNumberDesc, {4, 3, 2, 1}},
                                                                {PointAsc, {3, 2, 1, 4}},
                                                                {PointDesc, {1, 4, 3, 2}},
                                                                {Max, source}};
    for (const auto& [order, expected] : cases)
        EXPECT_EQ(MusicInfoUtility::Sort(source, order), expected) << base::EnumName(order);
}

TEST_F(Lookups, TheDefaultSongIsTheWeakestOpenOneUntilAllHaveTheirCrowns) {
    using MusicGroupInfoUtility::GetDefaultMusicIndex;
    // The secret song needs a count of 4: the three from song 1 fall short, and song 2 brings them
    // to six.
    Earn(1, 3, 3);
    EXPECT_EQ(GetDefaultMusicIndex(), 2);
    EXPECT_FALSE(MusicGroupInfoUtility::IsOpenGroupSecretMusic(1, 3));
    Earn(2, 3, 3);
    EXPECT_TRUE(MusicGroupInfoUtility::IsOpenGroupSecretMusic(1, 3));
    // With both normal songs complete either may be chosen. The open secret song joins the choice
    // only when its remaining ad count is 0.
    EXPECT_THAT(GetDefaultMusicIndex(), testing::AnyOf(1, 2));
    player.MusicInfo.SetRemainAdCount(3, 0);
    EXPECT_EQ(GetDefaultMusicIndex(), 3);

    Earn(3, 3, 3);
    Earn(4, 3, 3);
    // The level picks the group, so level 2 leads to song 4, and level 3 has no group and gives
    // -1.
    player.Level = 2;
    EXPECT_EQ(GetDefaultMusicIndex(), 4);
    player.Level = 3;
    EXPECT_EQ(GetDefaultMusicIndex(), -1);
}

TEST_F(Lookups, OnlyLockedSpecialSongsOnOfferAreAffordableOrFeatured) {
    // Song 5 costs 100 gold, so 99 is one short. Song 6 would be free for rubies but is out of
    // use, which keeps the ruby answer false.
    player.ChangeWallet(SW::Currency::Gold, 99);
    EXPECT_FALSE(MusicInfoUtility::CanUnlockSpecialMusicWithGold());
    player.ChangeWallet(SW::Currency::Gold, 1);
    EXPECT_TRUE(MusicInfoUtility::CanUnlockSpecialMusicWithGold());
    EXPECT_FALSE(MusicInfoUtility::CanUnlockSpecialMusicWithRuby());
    EXPECT_EQ(MusicInfoUtility::GetSpecialFeaturedMusicIndex(), 5);

    player.SpecialMusicInfo.SetUnlockSpecialMusic(5);
    EXPECT_FALSE(MusicInfoUtility::CanUnlockSpecialMusicWithGold());
    EXPECT_EQ(MusicInfoUtility::GetSpecialFeaturedMusicIndex(), -1);
}

TEST_F(Lookups, ExperienceClimbsLevelsAndStopsAtAGapOrAtTheTop) {
    tables.PLAYERLEVELINFO = {{1, 100}, {2, 200}, {3, 50}, {5, 10}, {6, 10}};
    using PlayerLevelUtility::AddExp;
    using testing::FieldsAre;
    // Level 1 needs 100, so 90 + 30 leaves 20 at level 2. From 0, 300 pays for levels 1 and 2
    // exactly. Level 4 has no row and level 6 is the last, and there the surplus is dropped.
    EXPECT_THAT(AddExp(1, 90, 30), FieldsAre(2, 20));
    EXPECT_THAT(AddExp(1, 0, 300), FieldsAre(3, 0));
    EXPECT_THAT(AddExp(3, 0, 999), FieldsAre(4, 0));
    EXPECT_THAT(AddExp(5, 0, 999), FieldsAre(6, 0));
}

TEST_F(Lookups, AnUnknownShopLocationIsEmpty) {
    using enum SW::ShopLocationType;
    EXPECT_TRUE(ShopInfoUtility::GetShopInfoByShopLocationType(APShop).empty());
    tables.SHOPINFO = {{.Index = 1, .ShopType = None}, {.Index = 2, .ShopType = APShop}};
    // The result points into the table itself, so it must not be used after SHOPINFO is replaced.
    EXPECT_THAT(ShopInfoUtility::GetShopInfoByShopLocationType(APShop), testing::ElementsAre(&tables.SHOPINFO[1]));
    for (const auto location : {None, Max})
        EXPECT_TRUE(ShopInfoUtility::GetShopInfoByShopLocationType(location).empty());
}

TEST_F(Lookups, ThemeArtFallsBackAndAMissIsKeptUntilCleared) {
    const auto fallback = std::make_shared<engine::SkeletonData>();
    engine::Global<engine::Resources>().Override("Thema/IngameBg/Set/DefaultBG_01_01/Skeleton/DefaultBG_01_01",
                                                 fallback);
    auto& themes = SW::MusicThemaInfoUtility::Instance();
    EXPECT_EQ(themes.GetIngameThema(7), nullptr);
    tables.MUSIC_THEMAINFO = {{.Index = 7, .BundleName = "Set", .FileName = "WithoutArt"}};
    // The row exists by now, but the earlier miss is remembered. After a table changes,
    // ClearAllThemaData has to run before the new row is seen; the art named there is absent, so
    // the default of the same bundle is used.
    EXPECT_EQ(themes.GetIngameThema(7), nullptr);
    themes.ClearAllThemaData();
    EXPECT_EQ(themes.GetIngameThema(7), fallback);
}

TEST_F(Lookups, VersionsCompareAsNumbers) {
    // As texts, "02" would come before this build's 1 and "1.0.0.0" after it.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"0.99", false}, {"1.0.0.0", false}, {"02", true}, {"1.999", true}};
    for (const auto& [minimum, tooOld] : cases) {
        PreferenceDataUtility::PreferenceData()["MIN_VERSION"].Value = minimum;
        EXPECT_EQ(PreferenceDataUtility::IsUnderVersion(), tooOld) << minimum;
    }
}

}  // namespace
}  // namespace SWUtility
