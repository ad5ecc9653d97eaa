/*
 * Checks the player's record apart from the commands: Ap that grows with time, the song and
 * ranking lists, the merge with the server's copy, the sync requests and the options. Most tests
 * set fields on the player directly and ask the record for its answer. Some of those questions
 * also change it, as both Ap functions move the time of the next point, so the order of the calls
 * is part of what is tested. A second Launch stands for a restart.
 */
#include "data/options/option_data_manager.h"
#include "data/player/sync_requests.h"
#include "engine/application.h"
#include "player_fixture.h"

namespace SW {
namespace {

using base::DateTime;
using PlayerRecord = PlayerFixture;

TEST_F(PlayerRecord, CatchesUpOnTheApOfAnAbsence) {
    // A new player's update time is still the zero date, so the absence is longer than filling up
    // takes.
    EXPECT_GT(Player().GetChargedAPCount(), Player().MaxAP()) << "a new player is filled up";

    Player().LastApUpdateTime = DateTime::Now().AddSeconds(-(12 * 60 + 30));
    // At 5 minutes a point, 12 whole minutes give 2 points and leave 2 minutes over. The next
    // point is then 5 - 2 = 3 minutes away, the 180 seconds below; the odd 30 seconds are not
    // counted.
    EXPECT_EQ(Player().GetChargedAPCount(), 2);
    EXPECT_NEAR((Player().LastApUpdateTime - DateTime::Now()).TotalSeconds(), 180, 0.01);
    // The call before moved the time into the future, so the same absence is not paid twice.
    EXPECT_EQ(Player().GetChargedAPCount(), 0);

    Tune("AP_CHARGE_MIN", 0);
    Player().LastApUpdateTime = DateTime::Now().AddSeconds(-70);
    // A setting of zero neither divides by zero nor charges at once: after 70 seconds there is no
    // point and 80 seconds are left to wait.
    EXPECT_EQ(Player().GetChargedAPCount(), 0);
    EXPECT_NEAR((Player().LastApUpdateTime - DateTime::Now()).TotalSeconds(), 80, 0.01);
}

TEST_F(PlayerRecord, ChargesOnePointAtATimeUpToTheMaximum) {
    int charges = 0;
    const auto remaining = [&] { return Player().NextAPRemaindTime([&] { ++charges; }).TotalMinutes(); };
    Player().Ap = 8;
    // Zero has two meanings here: a point was charged by this very call, or the player is full.
    EXPECT_EQ(remaining(), 0);
    EXPECT_NEAR(remaining(), 5, 0.01);
    EXPECT_EQ(Player().Ap, 9);
    for (int hour = 0; hour < 2; ++hour) {
        Game().AdvanceClock(3600);
        // An hour would be worth twelve points, but a call adds one at most. The first hour brings
        // 9 to 10, and the second finds the player full and does not run the callback.
        EXPECT_EQ(remaining(), 0);
    }
    EXPECT_EQ(Player().Ap, 10);
    EXPECT_EQ(charges, 2);
    EXPECT_EQ(Player().GetChargedAPCount(), 0);
}

TEST_F(PlayerRecord, TheHomePageOffersTheLatestOpenSongWithTheFewestPoints) {
    auto& songs = Player().MusicInfo;
    EXPECT_EQ(songs.GetHomeDefaultPlayMusicIndex(), 1);
    songs.SetMusicInfo(5, 3, 2, 0, false, false);
    songs.SetMusicInfo(3, 2, 0, 0, false, false);
    songs.SetMusicInfo(4, 2, 0, 0, false, false);
    songs.SetMusicLike(kSecret, true);
    // Songs 3 and 4 tie at two stars, and the later one wins. The secret song has fewer but is not
    // open while it has advertisements left; at zero it is chosen.
    EXPECT_EQ(songs.GetHomeDefaultPlayMusicIndex(), 4);
    EXPECT_TRUE(songs.IsADRemainCountMusicGift());
    songs.SetRemainAdCount(kSecret, 0);
    EXPECT_EQ(songs.GetHomeDefaultPlayMusicIndex(), kSecret);
}

TEST_F(PlayerRecord, ANewBestScoreMovesThePlayerUpTheSongsRanking) {
    auto& songs = Player().MusicInfo;
    // The entry with playerUID 0 is the player's own. It starts last with a score of 0, so nobody
    // stands under it.
    for (const int uid : {3, 2, 1, 0}) songs.SetRankingInfo(kPlain, {.highScore = uid * 100, .playerUID = uid});
    EXPECT_EQ(songs.GetUnderMyRankingInfo(kPlain), nullptr);

    songs.SetMusicInfo(kPlain, 3, 1, 250, false, false);
    songs.UpdateMyRankingInfo(kPlain);
    // Ranks count from 0 here: 250 falls between 300 and 200, which is the second place.
    EXPECT_EQ(songs.GetMusicInfo(kPlain)->MyRank, 1);
    EXPECT_TRUE(songs.GetMusicInfo(kPlain)->IsRankUp);
    EXPECT_EQ(songs.GetMyRankingInfo(kPlain)->starCount, 3);
    EXPECT_EQ(songs.GetUnderMyRankingInfo(kPlain)->playerUID, 2);
    songs.UpdateMyRankingInfo(kPlain);
    // The flag tells of a rise in the latest update, so an update without one clears it.
    EXPECT_FALSE(songs.GetMusicInfo(kPlain)->IsRankUp);
}

TEST_F(PlayerRecord, TheShortRankingSurroundsThePlayer) {
    using Ids = std::vector<int>;
    const struct {
        Ids all, shown;
        const char* position;
    } cases[] = {{{0, 1, 2, 3}, {0, 1, 2}, "1"},
                 {{1, 2, 0, 3, 4}, {2, 0, 3}, "3"},
                 {{1, 2, 3, 0}, {2, 3, 0}, "4"},
                 {{1, 0, 1}, {1, 0}, "2"},
                 {{1, 2}, {}, "0"}};
    for (const auto& [all, shown, position] : cases) {
        GameData::RankingInfoData ranking;
        for (const int uid : all) ranking.SetRankingInfo({.playerUID = uid});
        ranking.UpdateShortRankingInfo();
        Ids ids;
        for (const auto& row : ranking.ShortRankingList) ids.push_back(static_cast<int>(row->playerUID));
        EXPECT_EQ(ids, shown);
        EXPECT_EQ(ranking.GetMyGlobalRanking(), position);
    }
}

TEST_F(PlayerRecord, TheServersCopyIsMergedOnlyWhereItIsAhead) {
    auto& server = DataManager::PlayerInfo_Sync();
    Player().Level = 2;
    server.Level = 1;
    server.Exp = 90;
    server.RealRuby = 77;
    server.RealGold = 1;
    server.MusicInfo.SetMusicLike(kPlain, true);
    DataManager::Instance().SyncDataProc(false);
    // The server's level is lower, so its experience of 90 is left out. Each purse is judged by
    // itself: 77 rubies beat 10, while 1 gold loses to 100.
    EXPECT_EQ(std::tuple(Stored().Level, Stored().Exp, Stored().RealRuby, Stored().RealGold),
              std::tuple(2, 0, 77, 100));
    EXPECT_TRUE(Player().MusicInfo.ContainsMusicInfo(kPlain));

    server.Level = 2;
    DataManager::Instance().SyncDataProc(false);
    // At equal levels the higher experience wins.
    EXPECT_EQ(Player().Exp, 90);

    server.UserID = 9;
    DataManager::Instance().SyncDataProc(false);
    // For another user id nothing is merged: the server's object itself becomes the player. A
    // reference taken from Player() before this point no longer names the current player.
    EXPECT_EQ(&Player(), &server);
    EXPECT_EQ(Stored().UserId, 9);
}

TEST_F(PlayerRecord, SyncRequestsCarryTheWalletAndOnlyKnownSongs) {
    EXPECT_EQ(WalletSyncPatch(Player()),
              R"([{"op":"replace","path":"RealGold","value":100},{"op":"replace","path":"EventGold","value":0}])");
    EXPECT_THAT(PlayerSyncPatch(Player()),
                testing::EndsWith(R"("ApLastUpdate","value":"0001-01-01T00:00:00.0000000"}])"));
    // There is nothing to send without a song record. Later, a record without a row in MUSICINFO
    // makes the answer false although the known song is still there.
    EXPECT_FALSE(DataManager::Instance().SendMusicSyncData());
    Player().MusicInfo.SetMusicLike(kPlain, true);
    EXPECT_TRUE(DataManager::Instance().SendMusicSyncData());
    Player().MusicInfo.SetMusicLike(kUnknown, true);
    EXPECT_FALSE(DataManager::Instance().SendMusicSyncData());
}

TEST_F(PlayerRecord, OptionsAndTheStageListsPositionSurviveARestart) {
    // Holds the function, not the object, so each options() asks for the current instance, also
    // after the restart.
    const auto options = OptionDataManager::Instance;
    EXPECT_EQ(engine::application::Preferences().GetInt("LanguageType", -1), 1) << "the device's language is stored";
    options().SetLanguageType(LanguageType::Thai);
    options().SetLocalPush(false);
    options().SetRateApp(true);
    options().SetCheckPolicy(true);
    DataManager::Instance().MusicScrollPos = {0.25f, 0.5f, 0.75f};

    Launch();
    const auto switches = [&] {
        return std::tuple(options().LocalPush(), options().RateApp(), options().CheckPolicy());
    };
    EXPECT_EQ(options().LanguageType(), LanguageType::Thai);
    EXPECT_EQ(switches(), std::tuple(false, true, true));
    // Just the first of the three positions is kept; the others start again at 1.
    EXPECT_THAT(DataManager::Instance().MusicScrollPos, testing::ElementsAre(0.25f, 1, 1));

    options().Clear();
    Launch();
    EXPECT_EQ(options().LanguageType(), LanguageType::English);
    EXPECT_EQ(switches(), std::tuple(true, false, false));
}

TEST_F(PlayerRecord, AStoredLanguageThatIsNoneOfOursGivesWayToTheDevicesLanguage) {
    // Max is the count's end and no language itself, so it is out of range like -1 and 1000. The
    // replacement is also written back, as the last check shows.
    for (const int stored : {static_cast<int>(LanguageType::Max), -1, 1000}) {
        engine::application::Preferences().SetInt("LanguageType", stored);
        Launch();
        EXPECT_EQ(OptionDataManager::Instance().LanguageType(), LanguageType::English) << stored;
        EXPECT_EQ(engine::application::Preferences().GetInt("LanguageType", -1), 1) << stored;
    }
}

}  // namespace
}  // namespace SW
