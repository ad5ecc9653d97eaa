/*
 * Plays the level-up reward page from the lobby and compares three records of the same reward: the
 * saved wallet, the counters drawn on the page and the answer the popup gives as it closes. A test
 * enters the lobby at a chosen level, which sets `before`, then grants the reward and opens the
 * popup through one helper. Button presses, the back key, advertisements or a restart then end the
 * page. Since the grant is saved before the popup opens, the tests expect it to survive however
 * the page ends, and a watched advertisement to add the same amount once more.
 */
#include <optional>
#include <utility>

#include "data/lookups/music_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/core/answer.h"
#include "engine/core/service.h"
#include "journeys/reward_popups/reward_popups_fixture.h"
#include "lobby/level_up/level_up_popup_ui.h"
#include "lobby/wallet/my_ap.h"
#include "lobby/wallet/my_gold.h"
#include "sdk/ads/local_advertisements.h"
#include "sdk/common/error.h"
#include "services/ads/ad_manager.h"

namespace {

using SWUtility::MusicInfoUtility::GetMusicInfoData;
using testing::ElementsAre;

// Buttons are found by the name of their handler. The collect and advertisement buttons belong to
// the first page; the leave button is waited for, as it comes once the rewards have been counted
// in.
constexpr std::string_view kDoubleLevel = "LevelUpPopupUI::OnClickAD";
constexpr std::string_view kCollectLevel = "LevelUpPopupUI::OnClickClose";
constexpr std::string_view kLeaveLevel = "LevelUpPopupUI::OnClickNext";
constexpr std::string_view kPlayNewSong = "LevelUpNewMusicInfoItem::OnClickPlay";

class LevelUpJourney : public RewardJourney {
protected:
    // The level is set in the player's data before the game starts, so the lobby already opens
    // with it.
    void EnterAtLevel(int level) {
        EnterLobby([level](auto& player) {
            player.Level = level;
            player.Ap = 40;
        });
    }
    // As a run's result does, which grants the level's rewards before the popup shows them.
    void OpenLevelUp() {
        // Both amounts are added and saved before the popup exists. A test that compares wallets
        // must therefore take `before` ahead of this call, or the grant is already in it.
        Saved().ChangeWallet(SW::Currency::Ap, kGranted.ap);
        Saved().ChangeWallet(SW::Currency::Gold, kGranted.gold);
        SW::OffLineDataManager::Instance().SaveGameData();
        popup = SW::LevelUpPopupUI::CreatePopup();
        // The order here is gold, then hearts, the reverse of Wallet, which lists hearts first.
        // The answer of 5 hearts and 100 gold checked below depends on it.
        closed = popup->Open(100, 5);
        StepSeconds(1.3f);
    }
    // What the popup answered as it closed, and whether an advertisement doubled it.
    std::optional<std::pair<Wallet, bool>> Reported() const {
        // Before the popup has answered there is no value to read; the empty result then fails a
        // comparison with any expected pair.
        if (!closed.IsGiven()) return std::nullopt;
        return std::pair(Wallet{closed.Value().ap, closed.Value().gold}, closed.Value().isAdReward);
    }

    static constexpr Wallet kGranted{5, 100};
    Ref<SW::LevelUpPopupUI> popup;
    engine::Answer<SW::LevelUpPopupUI::Outcome> closed;
};

TEST_F(LevelUpJourney, OnlyAnAdvertisementAddsToTheRewardsHoweverThePageEnds) {
    // Each case only acts on the first page; the loop does the opening, the waiting and the
    // checks. One lobby serves them all, so a case must leave the popup ready to reach its leave
    // button.
    const struct {
        const char* way;
        bool doubled;
        std::function<void()> act;
    } cases[] = {
        {"button", false, [this] { Click(kCollectLevel); }},
        {"back key", false, [this] { Game().Back(); }},
        {"skipped, then tried again", false,
         [this] {
             Click(kDoubleLevel);
             support::SkipAd(Game());
             Step(2);
             support::WaitForAds(Game());
             // Calls the handler directly, without looking for the button on the screen. The
             // second try is not expected to double anything.
             popup->OnClickAD();
         }},
        {"watched", true,
         [this] {
             Click(kDoubleLevel);
             support::WatchAd(Game());
         }},
        {"watched, then closed", true,
         [this] {
             Click(kDoubleLevel);
             support::WatchAd(Game());
             Click(kCollectLevel);
         }},
    };
    EnterAtLevel(2);
    for (const auto& [way, doubled, act] : cases) {
        SCOPED_TRACE(way);
        support::WaitForAds(Game());
        // Taken anew for each case, because the wallet keeps what the earlier cases earned.
        before = Wallet::Now();
        OpenLevelUp();
        // The page starts from the count before the grant: with 45 hearts saved and 5 granted, it
        // must still show 40.
        EXPECT_EQ(popup->_myAP->ShownCount(), Saved().Ap - kGranted.ap) << "the hearts are still to come in";
        act();
        // Once the leave button is there, the counters must have caught up with the saved wallet.
        StepUntilButton(kLeaveLevel);
        EXPECT_EQ(popup->_myGold->ShownCount(), Saved().Gold());
        EXPECT_EQ(popup->_myAP->ShownCount(), Saved().Ap);
        Click(kLeaveLevel);
        Step();
        // Doubling adds the grant a second time: 5 hearts and 100 gold become 10 and 200. The
        // popup's answer must name the same total, not just the extra part.
        EXPECT_EQ(Wallet::Now(), before + (doubled ? kGranted + kGranted : kGranted));
        EXPECT_EQ(Reported(), std::pair(doubled ? Wallet{10, 200} : Wallet{5, 100}, doubled));
    }

    before = Wallet::Now();
    OpenLevelUp();
    // Nothing was pressed on the page, so only the save made in OpenLevelUp can bring the reward
    // back.
    Restart();
    EXPECT_EQ(Wallet::Now(), before + kGranted) << "the game was quit on the reward page";
}

TEST_F(LevelUpJourney, WithoutAnAdvertisementThePageStays) {
    EnterAtLevel(2);
    // Set after entering, since EnterLobby waits for advertisements to be ready.
    engine::Service<sdk::LocalAdvertisements>().behaviour = sdk::LocalAdvertisements::Behaviour::NoFill;
    OpenLevelUp();
    Click(kDoubleLevel);
    StepSeconds(1);
    Game().Back();
    StepSeconds(2);
    // Neither the failed request nor the back key pressed soon after it may take the first page
    // away; both its buttons must still be offered.
    EXPECT_THAT(Buttons(), testing::IsSupersetOf({kDoubleLevel, kCollectLevel}));
    EXPECT_EQ(Wallet::Now(), before + kGranted);
}

TEST_F(LevelUpJourney, ANewSongStartsOnceAfterTheInterstitialThatIsDue) {
    EnterAtLevel(3);
    // Keeps the rating popup, which level 3 otherwise brings, from lying over the page.
    SW::OptionDataManager::Instance().SetRateApp(true);
    OpenLevelUp();
    Click(kCollectLevel);
    StepUntilButton(kLeaveLevel);
    EXPECT_THAT(Buttons(), ElementsAre(kPlayNewSong, kPlayNewSong, kLeaveLevel)) << "the secret song is left out";
    EXPECT_TRUE(Shows(GetMusicInfoData(7)->Title()));

    // A count this high makes the interstitial due at the next song start. After it the count must
    // read 1.
    SW::ADManager::Instance()->_playAdCount = 99;
    Click(kPlayNewSong, 1);
    support::WatchAd(Game());
    // A press on the other song after the first has been accepted. It must neither change the
    // chosen song nor take a second heart: the balance is the 5 granted less 1 for a single play.
    Click(kPlayNewSong, 0);
    EXPECT_EQ(SWUtility::GlobalValueUtility::PlayMusicIndex(), 8);
    EXPECT_EQ(Saved().Ap, before.ap + 5 - 1);
    EXPECT_EQ(SW::ADManager::Instance()->_playAdCount, 1);
    StepUntilScene("Ingame");
}

TEST_F(LevelUpJourney, LevelThreeAsksForARatingUntilOneIsGivenAndALevelWithoutSongsHasAWayOn) {
    EnterAtLevel(3);
    OpenLevelUp();
    EXPECT_THAT(Popups(), ElementsAre("RateAppPopupUI", "LevelUpPopupUI"));
    Game().Back();
    // The back key above closed the rating popup only, so the level-up popup is closed here before
    // another is opened.
    popup->ClosePopUp(true);

    SW::OptionDataManager::Instance().SetRateApp(true);
    OpenLevelUp();
    EXPECT_THAT(Popups(), ElementsAre("LevelUpPopupUI"));
    // Changed while the first page is open, so the page that follows the collecting must offer the
    // leave button even with no songs to list.
    Saved().Level = 99;
    Click(kCollectLevel);
    Click(kLeaveLevel);
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(LevelUpJourney, TheLevelWidgetTellsWhatTheNextLevelBrings) {
    EnterLobby([](auto& player) {
        player.Level = 2;
        player.Exp = 4;
    });
    Click("MyLevel::OnClickLevel");
    StepSeconds(0.3f);
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf(std::vector<std::string>{"EXP: 4/20", "x 250", GetMusicInfoData(8)->Title()}));
    // Only the next level's song may be listed, not one that comes later.
    EXPECT_FALSE(Shows(GetMusicInfoData(9)->Title()));
    Game().Back();

    // The widget was closed first, so that opening it again reads the changed level.
    Saved().Level = SWUtility::PlayerLevelUtility::GetMaxLV();
    Click("MyLevel::OnClickLevel");
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("highest level"));
    EXPECT_FALSE(Shows("EXP"));
}

}  // namespace
