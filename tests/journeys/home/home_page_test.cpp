/*
 * Exercises the lobby's home page: the offered song, the featured special song, and the rows for
 * free rubies, roulette, other games and ranking. Choices that the page makes while loading are
 * arranged beforehand, through the prepare hook or the edited player. The tests then click, wait
 * for a popup or the Ingame scene, and compare the saved player, the global values and the logged
 * events.
 */
#include "data/lookups/music_info_utility.h"
#include "engine/ui/scroll_view.h"
#include "journeys/home/home_fixture.h"
#include "lobby/home/home_menu_item.h"
#include "support/driving/ads.h"
#include "ui/overlay/loading_block_utility.h"

namespace {

using SW::HomeListType;
using SWUtility::GlobalValueUtility;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class HomePage : public HomeJourney {
protected:
    // It costs 500 gold, and has a highlight.
    static constexpr int kArirang = 19;

    // Must come before the lobby is entered, as it merely stores the hook that sets the featured
    // song.
    void FeatureArirang() {
        prepare = [] { GlobalValueUtility::HomeFeturedMusicIndex() = kArirang; };
    }
    static Ref<SW::HomeScrollController> List() { return Find<SW::HomeScrollController>(); }
    static std::vector<HomeListType> Rows() {
        std::vector<HomeListType> rows;
        for (const SW::HomeScrollItemInfo& row : List()->_tableData) rows.push_back(row.Type);
        return rows;
    }
    // Of the two advertisement buttons, the free rubies' is the lower.
    void ClickFreeRuby() {
        // An offer can be clicked once advertisements are ready. Scrolling to 0, the bottom of the
        // list, brings the free rubies' row into view, and the frames let the rows settle.
        support::WaitForAds(Game());
        List()->CachedScrollRect()->SetVerticalPosition(0);
        Step(2);
        const auto offers = Count("HomeScrollItem::OnClickAdVideoPlay");
        // The count is one more than the last index: with two buttons shown, index 1 is clicked,
        // and with one, index 0.
        Click("HomeScrollItem::OnClickAdVideoPlay", static_cast<int>(offers) - 1);
    }
};

TEST_F(HomePage, ItOffersTheWeakestSongWithItsOwnMusician) {
    EnterLobby([](auto& player) {
        // Songs 1 and 3 have a result and song 2 has none, which makes song 2 the weakest.
        for (const int song : {1, 3}) player.MusicInfo.SetMusicInfo(song, 3, 0, 200, false, false);
    });
    const Ref<SW::HomeMenuItem> home = Find<SW::HomeMenuItem>();
    EXPECT_TRUE(Shows("2. Twinkle"));
    EXPECT_EQ(home->_topCharSkeleton->Data(), engine::LoadSkeleton("musicians/pianist"));
    // The musician may begin with another animation, so idle is awaited rather than expected at
    // once.
    StepUntil([home] { return home->_topCharSkeleton->Current() == "idle"; }, 2);
}

TEST_F(HomePage, OneStartSpendsOneApWhateverElseIsTappedBeforeTheSceneGoes) {
    FeatureArirang();
    // Unlocked so that the featured row has a play button of its own, which is the rival tap
    // below.
    EnterLobby([](auto& player) { player.SpecialMusicInfo.SetUnlockSpecialMusic(kArirang); });
    Click("HomeMenuItem::OnClickPlay");
    // The second tap on the same button and the tap on another song both come after the start, so
    // they must not spend a point or change the song.
    Game().Click("HomeMenuItem::OnClickPlay");
    Game().Click("HomeScrollItem::OnClickPlay");
    EXPECT_EQ(Saved().Ap, 19);
    // Dropping from 20 to 19 starts a new period of 3 minutes. A second may have passed before the
    // text is read.
    EXPECT_TRUE(Shows("03:00") || Shows("02:59"));
    StepUntilScene("Ingame");
    EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), 1);
    // Counts the starts of any song, so a start of the featured one would show here as well.
    EXPECT_THAT(Events(), Contains(testing::StartsWith("PlayMusic_Start")).Times(1));
    EXPECT_THAT(Events(), Contains("PlayMusic_Start PlayStart_Location=Home MusicIndex=1"));
}

TEST_F(HomePage, WithoutApPlayLeadsToTheShopInstead) {
    EnterLobby([](auto& player) { player.Ap = 0; });
    Click("HomeMenuItem::OnClickPlay");
    Click(kConfirmBox);
    StepSeconds(1);
    EXPECT_THAT(Popups(), ElementsAre("APChargePopupUI"));
    EXPECT_EQ(Saved().Ap, 0);
    EXPECT_EQ(Game().Scene(), "Lobby");
}

TEST_F(HomePage, TheFeaturedSongIsPreviewedBoughtLikedAndPlayed) {
    FeatureArirang();
    // With the 100 a player starts with this makes 550, so the price of 500 leaves the 50 expected
    // below.
    EnterLobby([](auto& player) { player.ChangeWallet(SW::Currency::Gold, 450); });
    Click("HomeScrollItem::OnClickPreviewMusicPlay");
    // The featured song is row 1. Its preview has to begin within a second and then end without
    // another click.
    StepUntil([] { return List()->_tableData[1].isPrevPlay; }, 1);
    StepUntil([] { return !List()->_tableData[1].isPrevPlay; });

    Click("HomeScrollItem::OnClickUnlock");
    EXPECT_THAT(Texts(), Contains("50"));
    Click("HomeScrollItem::OnClickBookMark");
    EXPECT_TRUE(Saved().MusicInfo.GetMusicInfo(kArirang)->IsLike);

    // Leaving the page and returning must keep the row, although the song is no longer locked. Its
    // play button has now taken the place of the unlock button.
    OpenPage(SW::BottomMenuType::BM_Option);
    OpenPage(SW::BottomMenuType::BM_Home);
    Click("HomeScrollItem::OnClickPlay");
    StepUntilScene("Ingame");
    EXPECT_THAT(Events(), Contains("PlayMusic_Start PlayStart_Location=MusicList_Special_HomeFetured MusicIndex=19"));
}

TEST_F(HomePage, AHighlightCostsAnAdvertisementAndNoAp) {
    FeatureArirang();
    // Advertisements need the network, which has to be switched on before the start.
    setup.options.network = platform::NetworkMode::On;
    EnterLobby();
    support::WaitForAds(Game());
    Click("HomeScrollItem::OnClickAdVideoPlay");
    support::WatchAd(Game());
    StepUntilScene("Ingame");
    EXPECT_TRUE(GlobalValueUtility::IsHighLightPlay());
    EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), kArirang);
    // The player starts with 20 and still has them, while an ordinary start costs one.
    EXPECT_EQ(Saved().Ap, 20);
}

TEST_F(HomePage, OnlyALockedSongIsFeatured) {
    // Leaves one special song locked. An index that no song has, such as the 0 below, unlocks them
    // all, and the list then has no row for a song.
    const auto unlockAllBut = [](int locked) {
        return [locked](auto& player) {
            for (const auto* song : SWUtility::MusicInfoUtility::SpecialMusicList()) {
                if (song->Index != locked) player.SpecialMusicInfo.SetUnlockSpecialMusic(song->Index);
            }
        };
    };
    EnterLobby(unlockAllBut(20));
    EXPECT_TRUE(Shows("S2. Prelude in C"));
    EnterLobby(unlockAllBut(0));
    EXPECT_THAT(Rows(), ElementsAre(HomeListType::Roulet, HomeListType::MoreGame, HomeListType::ADRuby));
}

TEST_F(HomePage, FreeRubiesArePaidOnlyForAWatchedAdvertisementAndThenCountDown) {
    setup.options.network = platform::NetworkMode::On;
    // One free gift is left, so the watched advertisement uses it up and the countdown appears.
    EnterLobby([](auto& player) { player.ADFreeRubyCount = 1; });
    ClickFreeRuby();
    support::SkipAd(Game());
    // The skipped advertisement pays nothing and does not use up the gift, as the offer can be
    // clicked again.
    EXPECT_EQ(Saved().Ruby(), 15);

    ClickFreeRuby();
    support::WatchAd(Game());
    EXPECT_GT(Saved().Ruby(), 15);
    EXPECT_THAT(Texts(), Contains(std::to_string(Saved().Ruby())));
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("..:..:..")));
}

TEST_F(HomePage, TheRouletteRowOpensAgainByItselfWhenItsWaitIsOver) {
    EnterLobby([](auto& player) {
        player.AttendenceUseCount = 0;
        // No spins are left and the next are 90 minutes away. Entering the lobby takes a few
        // seconds of that, hence the prefix "01:29:5".
        player.NextAttendenceUseTime = base::DateTime::Now().AddMinutes(90);
    });
    EXPECT_TRUE(Shows("01:29:5"));
    EXPECT_THAT(Buttons(), Not(Contains("HomeScrollItem::OnClickRouletStart")));

    // The page is not reopened after the clock has moved, so the row must notice by itself that
    // the wait is over.
    Game().AdvanceClock(90 * 60);
    Click("HomeScrollItem::OnClickRouletStart", 0, 4);
    EXPECT_THAT(Popups(), ElementsAre("AttendencePopupUI"));
    // The wait brings back a full set of 5 spins, not a single one.
    EXPECT_EQ(Saved().AttendenceUseCount, 5);
}

TEST_F(HomePage, TheServiceMenuAndTheOtherGamesAreReached) {
    EnterLobby();
    Click("HomeScrollItem::OnClickMoreGame");
    EXPECT_THAT(Game().Host().openedAddresses, ElementsAre("https://strumwell.example/more-games"));

    const auto entries =
        testing::IsSupersetOf({"HomeMenuItem::OnClickAchievements", "HomeMenuItem::OnClickLeaderBoard"});
    // One button opens and closes the menu in turn. The last round leaves it open, so that the
    // change of tab afterwards has something to close.
    for (const bool opens : {true, false, true}) {
        Click("HomeMenuItem::OnClickPlayService");
        StepSeconds(0.5f);
        EXPECT_EQ(testing::Value(Buttons(), entries), opens);
    }
    OpenPage(SW::BottomMenuType::BM_Option);
    OpenPage(SW::BottomMenuType::BM_Home);
    EXPECT_THAT(Buttons(), Not(entries));
}

TEST_F(HomePage, TheRankingRowShowsTheFriendsAroundThePlayerAndTheLastReplyLiftsTheBlock) {
    EnterLobby();
    SW::GameData::RankingInfoData& ranking = SW::DataManager::RankingInfo();
    ranking.SetRankingInfo({.starCount = 41, .playerUID = Saved().UserID});
    // The most crowns but the fewest stars: the player's 41 stars still give rank 1, so crowns do
    // not outweigh stars.
    ranking.SetRankingInfo({.starCount = 17, .crownCount = 33, .playerUID = 701});
    ranking.SetRankingInfo({.starCount = 29, .playerUID = 702});
    // The rows are planted directly, and UpdateContents draws them without the list choosing its
    // own.
    List()->_tableData = {{HomeListType::FBLogin}, {HomeListType::Ranking}};
    List()->UpdateContents();
    Step(2);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Sign in and get rubies", "+20", "33", "17", "41", "29", "-"}));
    EXPECT_EQ(ranking.GetMyRankingInfo()->rank, 1);

    // The condition never comes true, so the block can be lifted by the reply alone.
    SWUtility::LoadingBlockUtility::Loading(List()->Owner(), LoadingConditions{[] { return false; }});
    Reply(SW::PacketProtocol::LEADERBOARD::GET_SIMPLE_MUSIC_RANKING, SW::kResultDone);
    Step(2);
    EXPECT_FALSE(SWUtility::LoadingBlockUtility::IsLoading());
    // The reply has also rebuilt the list, which replaces the planted rows with the usual ones.
    EXPECT_EQ(Rows().front(), HomeListType::Roulet);
}

}  // namespace
