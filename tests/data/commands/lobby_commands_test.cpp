/*
 * Drives the lobby commands for unlocks, advertisements, shop charges and network changes, and
 * checks what they take, save and report. Commands act on the player in memory; those that save
 * announce it with 0.10 before their own code, so the report string also tells whether the file
 * was written. Daily limits are tested by moving the game's clock over midnight.
 */
#include "../player/player_fixture.h"
#include "services/analytics/analytics_manager.h"

namespace SW {
namespace {

class LobbyCommands : public PlayerFixture {
protected:
    static LobbyPlayData& Lobby() { return PlayDataManager::Lobby(); }
    // The first midnight after the clock's start. Going forward 14 hours from the start is enough
    // to pass it.
    static base::DateTime Midnight() { return {2026, 3, 6}; }
};

TEST_F(LobbyCommands, ARefusalChangesSavesAndReportsNothing) {
    // The first row is the advertisement ruby, so AdFreeRuby finds nothing to give. Seven rubies
    // are too few for both the ruby song (10) and the "AP" item (8), and 100 gold are too few for
    // the gold song (150).
    Tables().SHOPINFO.erase(Tables().SHOPINFO.begin());
    Player().RealRuby = 7;
    // The whole list is evaluated before the first check, so the state tested after the loop has
    // been through all nine calls.
    for (const short result : {Lobby().UpdateMusicIsLike(kUnknown, true), Lobby().SecretBoxAdsPlay(0),
                               Lobby().HighlightAdPlay(kUnknown), Lobby().UnlockSpecialMusic(kUnknown),
                               Lobby().UnlockSpecialMusic(kForGold), Lobby().UnlockSpecialMusic(kForRubies),
                               Lobby().AdFreeRuby(), Lobby().ChargeAP("none"), Lobby().ChargeAP("AP")}) {
        EXPECT_EQ(result, kResultRefused);
    }
    EXPECT_EQ(std::tuple(Player().Ap, Player().Gold(), Player().Ruby(), Player().ADFreeRubyCount),
              std::tuple(4, 100, 7, 2));
    EXPECT_EQ(reports->Take(), "");
    EXPECT_EQ(SaveBytes(), "");
}

TEST_F(LobbyCommands, AnUnlockIsPaidFromTheRealPartEvenWhenTheEventPartCoversIt) {
    Player().EventGold = 60;
    EXPECT_EQ(Lobby().UnlockSpecialMusic(kForGold), kResultDone);
    // The price of 150 is compared with the whole balance, 100 + 60, but taken from RealGold
    // alone: 100 - 150 = -50, which leaves 10 in total.
    EXPECT_EQ(std::tuple(Stored().RealGold, Stored().EventGold, Player().Gold()), std::tuple(-50, 60, 10));
    EXPECT_EQ(reports->Take(), "0.10 0.3");

    EXPECT_EQ(Lobby().UnlockSpecialMusic(kForRubies), kResultDone);
    EXPECT_EQ(Lobby().UnlockSpecialMusic(kForStars), kResultDone);
    EXPECT_EQ(std::tuple(Player().Ruby(), Player().Gold()), std::tuple(0, 10));
    EXPECT_EQ(Player().SpecialMusicInfo.UnLockSpecialMusicInfoList().size(), 3U);
}

TEST_F(LobbyCommands, OnlyPaidUnlocksAndPurchasesReachTheAnalytics) {
    AnalyticsManager::Instance()->Init();
    // Init does not finish at once, so the commands wait until the analytics are ready to take
    // events.
    StepUntil([] { return AnalyticsManager::Instance()->IsInit(); });
    Player().EventGold = 60;
    for (const Song song : {kForGold, kForRubies, kForStars}) Lobby().UnlockSpecialMusic(song);
    Lobby().AdFreeRuby();
    Lobby().ChargeAP("AP_BY_AD");
    // CurGold and CurRuby are the balances before the payment. The star unlock sends no event, and
    // the numbers in the last two names are the Count of the shop rows.
    EXPECT_THAT(Events(),
                testing::ElementsAre("UnLock_Special_Music UnLock_Type=Gold MusicIndex=3 CurGold=160 UseGold=150",
                                     "UnLock_Special_Music UnLock_Type=Ruby MusicIndex=4 CurRuby=10 UseRuby=10",
                                     "RubyBuy_3", "APCharge_5"));
}

TEST_F(LobbyCommands, ASecretSongCountsItsAdvertisementsDownToZero) {
    // The 9 is brought down to SECRET_BOX_AD_COUNT, 2, so the first play leaves 1. A play at zero
    // is still saved and reported.
    Player().MusicInfo.SetRemainAdCount(kSecret, 9);
    for (const int remaining : {1, 0, 0}) {
        Lobby().SecretBoxAdsPlay(kSecret);
        EXPECT_EQ(Stored().MusicInfo._musicInfos.at(0).RemainAdCount, remaining);
        EXPECT_EQ(reports->Take(), "0.10 0.2");
    }
}

TEST_F(LobbyCommands, HighlightPlaysRunOutUntilMidnight) {
    auto& songs = Player().SpecialMusicInfo;
    for (const bool left : {true, false, false}) {
        Lobby().HighlightAdPlay(kForGold);
        EXPECT_EQ(songs.IsValidHighlightPlay(kForGold), left);
    }
    EXPECT_EQ(songs.GetSpecialMusicInfo(kForGold)->NextHighlightPlayTime, Midnight());

    Game().AdvanceClock(14 * 3600);
    Lobby().HighlightAdPlay(kForGold);
    // The two plays are back after midnight, and this one has used the first.
    EXPECT_EQ(songs.GetSpecialMusicInfo(kForGold)->HighlightPlayCount, 1);
}

TEST_F(LobbyCommands, FreeRubiesRunOutUntilMidnight) {
    Player().EventRuby = 5;
    for (const bool left : {true, false}) {
        Lobby().AdFreeRuby();
        EXPECT_EQ(Player().IsValidADFreeRuby(), left);
    }
    EXPECT_EQ(std::tuple(Stored().RealRuby, Stored().EventRuby), std::tuple(16, 5));
    EXPECT_EQ(Player().NextADFreeRubyTime, Midnight());

    Game().AdvanceClock(14 * 3600);
    // No lobby command is needed for the refill; it shows as soon as the player is asked.
    EXPECT_TRUE(Player().IsValidADFreeRuby());
    EXPECT_EQ(Player().ADFreeRubyCount, 2);
}

TEST_F(LobbyCommands, ApIsSpentWithoutASaveAndBoughtBeyondTheMaximum) {
    Player().Ap = 0;
    Lobby().PlayGameUseAP();
    EXPECT_EQ(reports->Take(), "0.6");
    EXPECT_EQ(SaveBytes(), "");

    Lobby().ChargeAP("AP");
    Lobby().ChargeAP("AP_BY_AD");
    // 0 - 1 + 20 + 5 = 24, well over the level's maximum of 10; the unsaved spend reaches the file
    // with the next save. The advertisement item's Price of 99 is not charged, so just 8 rubies
    // go.
    EXPECT_EQ(std::tuple(Stored().Ap, Stored().RealRuby), std::tuple(24, 2));
    EXPECT_EQ(reports->Take(), "0.10 0.7 0.10 0.7");
}

TEST_F(LobbyCommands, OnlyALostNetworkIsReportedAsARefusal) {
    Lobby().ChangeNetworkState(platform::Reachability::NotReachable);
    Lobby().ChangeNetworkState(platform::Reachability::ViaCarrier);
    EXPECT_EQ(reports->Take(), "0.0 refused 0.0");
}

}  // namespace
}  // namespace SW
