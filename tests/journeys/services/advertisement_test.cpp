/*
 * Shows rewarded ads and interstitials in the lobby against a local ad service whose behaviour
 * each test can set, and checks what the player gets, how failures are told and that the next ad
 * still works. The callbacks append words to one string, and Take hands it over and empties it, so
 * each comparison covers just the calls since the last one. Most tests end with ExpectRecovery,
 * which plays a whole rewarded ad to show that nothing stayed blocked.
 */
#include "app/developer/lobby_ad_test.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "journeys/services/services_fixture.h"
#include "play/notes/skin_utility.h"
#include "sdk/ads/local_advertisements.h"
#include "services/ads/rewarded_offer.h"
#include "support/driving/ads.h"

namespace SW {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Behaviour = sdk::LocalAdvertisements::Behaviour;

class Advertisement : public ServicesJourney {
protected:
    static sdk::LocalAdvertisements& Sdk() { return engine::Service<sdk::LocalAdvertisements>(); }
    static ADManager& Ads() { return *ADManager::Instance(); }

    void EnterLobbyWithAds() {
        EnterLobby();
        support::WaitForAds(Game());
    }
    bool Offer() {
        return OfferRewardedAd(
            SceneBase::Current(), RewardAdType::GetFreeRuby, [this] { heard += "rewarded;"; },
            [this] { heard += "declined;"; });
    }
    bool Show(AdFormat format) {
        const auto onClosed = [this](bool result, RewardAdType) { heard += result ? "closed true;" : "closed false;"; };
        return Ads().ShowAd(
            format, RewardAdType::GamePlayCount, {}, onClosed, [this](auto&) { heard += "error;"; }, true);
    }
    // Because the string is emptied, a callback that ran twice would read "rewarded;rewarded;" and
    // one that never ran would read as nothing.
    std::string Take() { return std::exchange(heard, {}); }

    // The half second lets the box open. It must cover the lobby, which is how the test knows that
    // the player was told, and going back closes it.
    void DismissErrorBox() {
        StepSeconds(0.5f);
        EXPECT_FALSE(IsLobbyUsable()) << "the player is told";
        Game().Back();
        StepSeconds(0.5f);
    }
    // Needs a lobby with no ad or box open and nothing left in heard. It leaves the behaviour at
    // Fill, so a test that wants another failure has to set it again.
    void ExpectRecovery() {
        EXPECT_TRUE(IsLobbyUsable());
        Sdk().behaviour = Behaviour::Fill;
        support::WaitForAds(Game());
        ASSERT_TRUE(Offer());
        support::WatchAd(Game());
        EXPECT_EQ(Take(), "rewarded;");
    }

    std::string heard;
};

TEST_F(Advertisement, WatchedToItsEndItRewardsOnce) {
    EnterLobbyWithAds();
    ASSERT_TRUE(Offer());
    Step(2);
    // Going back must not close a running ad: its close button is still the only one, and no
    // callback has been heard.
    Game().Back();
    EXPECT_THAT(Buttons(), ElementsAre("AdCard::Close"));
    EXPECT_TRUE(Game().Host().keptAwake);
    EXPECT_EQ(engine::time::Scale(), 1);
    EXPECT_FALSE(Show(AdFormat::INTERSTITIAL)) << "one at a time";

    support::WatchAd(Game());
    EXPECT_EQ(Take(), "rewarded;");
    EXPECT_FALSE(Game().Host().keptAwake);
    EXPECT_THAT(Events(), Contains("ad_rewarded ad_type=GetFreeRuby"));
    StepSeconds(9.5f);
    EXPECT_FALSE(Ads().IsValidAd(AdFormat::REWARDED_VIDEO));
    ExpectRecovery();
}

TEST_F(Advertisement, ClosedEarlyItEarnsNothingEvenAfterOneThatDid) {
    EnterLobbyWithAds();
    // An ad that does earn goes first, so that a reward left over from it would show up in the one
    // closed early.
    ExpectRecovery();
    support::WaitForAds(Game());
    Offer();
    StepSeconds(4.7f);
    support::SkipAd(Game());
    EXPECT_EQ(Take(), "declined;");
    // The ad watched in ExpectRecovery and the one closed early both count.
    EXPECT_EQ(Ads()._playAdCount, 2);
    ExpectRecovery();
}

TEST_F(Advertisement, WithoutFillTheLoadsBackOffUntilOneSucceeds) {
    std::vector<float> failures;
    // Set before the lobby is entered, so that the very first load already fails.
    prepare = [&] {
        Sdk().behaviour = Behaviour::NoFill;
        Sdk().reported.Add([&](const std::string& unit, sdk::AdReport report) {
            // All ad units report through the same signal; mixing them would spoil the distances
            // between failures.
            const bool isRewarded = unit == engine::application::Settings().adRewardedUnit;
            if (isRewarded && report == sdk::AdReport::LoadFailed) failures.push_back(engine::time::Scaled());
        });
    };
    // Seven waits need eight failures, as each wait is the distance between two. Rounding absorbs
    // the length of a frame: failures at 0, 2.1 and 6.2 seconds give 2 and 4. The list is cleared
    // so that the next call measures afresh.
    const auto waitsAfter = [&](std::size_t count) {
        StepUntil([&] { return failures.size() > count; }, 300);
        std::vector<long> waits;
        for (std::size_t i = 0; i < count; ++i) waits.push_back(std::lround(failures[i + 1] - failures[i]));
        failures.clear();
        return waits;
    };
    EnterLobby();
    // Long frames: minutes of waiting have to pass.
    Game().Host().frameSeconds = 0.1f;
    // The wait doubles up to 64 seconds and then stays there. Together that is 190 seconds, or
    // 1900 of the long frames instead of 11400 at the usual rate.
    EXPECT_THAT(waitsAfter(7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    Game().Host().frameSeconds = 1.0f / 60;

    EXPECT_FALSE(Show(AdFormat::INTERSTITIAL));
    EXPECT_THAT(Events(), Contains("NO FILL : INTERSTITIAL"));
    EXPECT_FALSE(Offer());
    // The error comes from the interstitial, the refusal from the rewarded offer.
    EXPECT_EQ(Take(), "error;declined;");
    DismissErrorBox();
    ExpectRecovery();

    Sdk().behaviour = Behaviour::NoFill;
    // A load that succeeded has reset the wait to 2 seconds; otherwise it would go on at 64.
    EXPECT_THAT(waitsAfter(1), ElementsAre(2));
}

TEST_F(Advertisement, OneThatNeverAppearsReleasesTheScreen) {
    EnterLobbyWithAds();
    // With FailToDisplay the call reports a start and the failure follows; with Decline it returns
    // false. The player has to end up with the same callbacks in both cases.
    for (const auto [behaviour, isStarted] : {std::pair{Behaviour::FailToDisplay, true}, {Behaviour::Decline, false}}) {
        // Ads are loaded before the behaviour changes, so that showing fails and not loading.
        support::WaitForAds(Game());
        Sdk().behaviour = behaviour;
        EXPECT_EQ(Show(AdFormat::INTERSTITIAL), isStarted);
        Step(3);
        EXPECT_TRUE(IsLobbyUsable());
        EXPECT_EQ(Offer(), isStarted);
        DismissErrorBox();
        EXPECT_EQ(Take(), "error;declined;");
        ExpectRecovery();
    }
}

TEST_F(Advertisement, AnInterstitialAlwaysSucceedsAndIsSkippedForAnAdFreePlayer) {
    EnterLobbyWithAds();
    ASSERT_TRUE(Show(AdFormat::INTERSTITIAL));
    support::SkipAd(Game());
    // Closing an interstitial early still counts as success, unlike a rewarded ad.
    EXPECT_EQ(Take(), "closed true;");

    DataManager::PlayerInfo().IsAdFree = true;
    EXPECT_TRUE(Show(AdFormat::INTERSTITIAL));
    // The callback has come although no frame was stepped and no ad was shown. The single event
    // checked below belongs to the first call.
    EXPECT_EQ(Take(), "closed true;");
    EXPECT_EQ(Ads()._playAdCount, 0);
    EXPECT_THAT(Events(), Contains("ad_interstitial").Times(1));
    ExpectRecovery();
}

TEST_F(Advertisement, TheLobbyMusicStartsAgainAfterAClose) {
    EnterLobbyWithAds();
    // Gives the position of each looping source that plays the lobby music. Matching against one
    // element also proves that exactly one is playing.
    const auto musicTimes = [music = SoundManagerEntryExtension::GetAudioClip(FXSound::Default_BGM)] {
        std::vector<float> times;
        for (const auto& source : engine::SceneRoot().GetAllInChildren<engine::AudioSource>()) {
            if (source->Clip() == music && source->Loop() && source->IsPlaying()) times.push_back(source->Time());
        }
        return times;
    };
    EXPECT_THAT(musicTimes(), ElementsAre(testing::Gt(2)));
    Offer();
    support::SkipAd(Game());
    // A position under one second means that the music began anew, as it was beyond two before the
    // ad.
    EXPECT_THAT(musicTimes(), ElementsAre(testing::Lt(1)));
}

TEST_F(Advertisement, TheTrialComponentShowsOneFromTheNextLoadAndPicksSkins) {
    EnterLobby();
    auto& trial = engine::NewObject("Trial").Add<LobbyAdTest>();
    Step(2);
    Click("LobbyAdTest::SelectSkin", 1);
    EXPECT_EQ(SkinUtility::SelectSkinIndex(), 2);

    // The lobby was entered without waiting for ads, so the click comes before there is one to
    // show, and it appears once the load is done.
    ASSERT_FALSE(Ads().IsValidAd(AdFormat::INTERSTITIAL));
    trial.OnClickInterstitialAd();
    StepUntil([] { return Ads().IsPlayAD(); }, 12);
    support::SkipAd(Game());
    trial.OnClickRewardedAd();
    support::WatchAd(Game());
    EXPECT_THAT(Events(), testing::IsSupersetOf({"ad_interstitial", "ad_rewarded ad_type=Continue"}));
}

TEST_F(Advertisement, AFaultInTheScreensCloseCallbackCostsNoLaterOne) {
    EnterLobbyWithAds();
    const auto faulty = [](bool, RewardAdType) { throw std::runtime_error("a screen's fault"); };
    Ads().ShowAd(AdFormat::REWARDED_VIDEO, RewardAdType::None, {}, faulty, {}, true);
    support::SkipAd(Game());
    // The exception is reported once, and the recovery after it shows that the manager still let
    // go of the closed ad.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    ExpectRecovery();
}

}  // namespace
}  // namespace SW
