/*
 * Ends short runs in different ways and checks the result screen that follows: its offers, the
 * popups it waits for, its wallet and where its buttons lead. A test sets up the saved player with
 * Begin, ends a run through one of the fixture's helpers or by hand, and then steps until a popup
 * or button appears. Two wallets are compared throughout: the saved one, which has a gain as soon
 * as it is granted, and the one drawn on the screen, which follows as the gain comes in. The free
 * ruby button serves in many tests as the sign that the sequence of offers and popups is over.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "base/files.h"
#include "base/text/format.h"
#include "data/lookups/player_level_utility.h"
#include "engine/core/build.h"
#include "engine/core/service.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/screen/screen.h"
#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/boxes/lucky_box_popup_ui.h"
#include "lobby/level_up/level_up_popup_ui.h"
#include "lobby/wallet/top_bar.h"
#include "play/result/ingame_result_ui.h"
#include "play/result/next_song.h"
#include "sdk/games/game_services.h"
#include "services/ads/ad_manager.h"
#include "support/driving/prepared_tables.h"
#include "support/reading/wallet.h"

namespace support {
namespace {

class ResultScreen : public RunScreensTest {
protected:
    static constexpr std::string_view kTriple = "IngameResultUI::OnClickClearBounusAD";
    static constexpr std::string_view kLuckyBox = "IngameResultUI::OnClickLuckyBoxAd";
    static constexpr std::string_view kFreeRuby = "IngameResultUI::OnClickFreeAdReward";
    static constexpr std::string_view kRetry = "IngameResultUI::OnClickRestart";
    static constexpr std::string_view kNextSong = "IngameResultUI::OnClickNextStage";

    // Returns as soon as the result popup is open, while its sequence still plays, so a caller has
    // to step on to the button or popup it needs. The advertisements are made ready before the
    // run, because the offers follow right after it.
    void ClearSong(int song = kSong) {
        WaitForAds(Game());
        StartRun(song);
        Player().PlayToTheEnd();
        StepUntilPopup("IngameResultUI");
    }
    // Boxes 2 and 3 of FixBoxRewards, hit in a run that ends at once.
    void EndAnEndlessRunWithTwoBoxes() {
        StartRun(kSong);
        // The result is written by hand in place of playing, and has to be there before GameEnd
        // closes the run.
        SW::PlayDataManager::Ingame().InGameResult({.musicIndex = kSong,
                                                    .score = 50,
                                                    .getBonusBoxList = {2, 3},
                                                    .gameMode = SW::Mode::Guitar::GameModeType::EndlessTileMode});
        Mode().GameEnd();
    }
    // Begins at an open song panel and not in the lobby, so that it can follow OpenSong as well as
    // a click on retry, which loads the panel again. The player needs free rubies left, or the
    // button awaited at the end does not come.
    void FinishWithOneStar() {
        PickMode();
        LoseWithOneStar();
        Click("IngameContinueUI::OnClickClose");
        StepUntilButton(kFreeRuby);
    }

    static SW::IngameResultUI& Screen() { return *Mode()._resultUI; }
    // A reference into the live manager, so that a test can set the count as well as read it.
    static int& PlayCount() { return SW::ADManager::Instance()->_playAdCount; }
    // In the pixels of playtest's look, from the top left.
    static base::Rect OnScreen(const Object& object) {
        base::Rect rect = engine::ScreenRect(object);
        // ScreenRect measures y from the bottom, to the lower edge. On a screen 1000 high, a rect
        // with y 100 and height 50 has its top edge at 1000 - 100 - 50 = 850 from the top.
        rect.y = engine::screen::kHeight - rect.y - rect.height;
        return rect;
    }
    // For `prepare`: box 2 then holds 10 gold and 1 AP, box 3 10 gold and 2 rubies.
    static void FixBoxRewards() {
        OverrideTable("BonusBoxReward",
                      "Index,RewardType,Value,Min,Max\n"
                      "int,BonusBoxRewardType,int,int,int\n"
                      "2,Gold,10,0,0\n3,Ap,1,0,0\n4,Ruby,2,0,0\n");
    }
    // The counts that the widgets draw, in the order hearts, gold, rubies; they lag behind the
    // saved wallet while gains are still to come in.
    static Wallet Shown() {
        return {Screen()._myAp->ShownCount(), Screen()._myGold->ShownCount(), Screen()._myRuby->ShownCount()};
    }
    // Holds once the gains have come in, so step to the end of the sequence before calling it.
    static void ExpectWalletShown() {
        EXPECT_EQ(Screen()._myAp->ShownCount(), Saved().Ap);
        EXPECT_EQ(Screen()._myGold->ShownCount(), Saved().Gold());
        EXPECT_EQ(Screen()._myRuby->ShownCount(), Saved().Ruby());
    }
};

TEST_F(ResultScreen, AFirstClearTriplesItsGoldAndLeadsToTheNextSong) {
    Begin();
    const int gold = Saved().Gold(), ap = Saved().Ap;
    ClearSong();
    // The plain bonus is saved before the offer is answered, so the difference gives its size.
    // With a bonus of 20, the advertisement makes it 60 in all and not 60 on top.
    const int bonus = Saved().Gold() - gold;
    ASSERT_GT(bonus, 0);
    Click(kTriple);
    EXPECT_TRUE(Shows("New record"));
    WatchAd(Game());
    EXPECT_TRUE(Shows("X " + std::to_string(3 * bonus)));
    // The tripled gold is announced here but has not flown in, so the widget still has the count
    // from before the run.
    EXPECT_EQ(Screen()._myGold->ShownCount(), gold);

    StepUntilButton(kFreeRuby);
    EXPECT_EQ(Saved().Gold(), gold + 3 * bonus);
    ExpectWalletShown();
    EXPECT_TRUE(Shows("Endless mode is open"));
    EXPECT_THAT(Buttons(), Not(Contains(testing::AnyOf(kLuckyBox, kRetry))));

    // The rewarded advertisement spares the player the interstitial.
    PlayCount() = 100;
    WaitForAds(Game());
    // Three choices fall together and the first has to win: the next song loads, and one heart is
    // paid instead of two or three. The calls go straight to the screen, past any check that the
    // buttons can still be pressed.
    Click(kNextSong);
    Screen().OnClickLobby();
    Screen().OnClickRestart();
    StepUntilNextPanel();
    EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), kSong + 1);
    EXPECT_EQ(Saved().Ap, ap - 1);
    // An interstitial would have started the count over, so 101 proves that none came.
    EXPECT_EQ(PlayCount(), 101);
    EXPECT_THAT(Events(), Contains("PlayMusic_Start PlayStart_Location=ResultPop_NextStage MusicIndex=5"));
}

TEST_F(ResultScreen, TheTripleOfferOutlastsASkippedAdvertisementButNotTheBackKey) {
    Begin();
    ClearSong();
    // Read after the clear, so it includes the plain bonus, which declining the offer must neither
    // raise nor take back.
    const int gold = Saved().Gold();
    Click(kTriple);
    SkipAd(Game());
    StepSeconds(5);
    EXPECT_THAT(Buttons(), ElementsAre(kTriple, "IngameResultUI::OnClickClearBonusAdClose"));
    Game().Back();
    StepUntilButton(kFreeRuby);
    EXPECT_EQ(Saved().Gold(), gold);
    ExpectWalletShown();
}

TEST_F(ResultScreen, ARepeatedClearOffersTheLuckyBox) {
    Begin(Cleared);
    ClearSong();
    Click(kLuckyBox);
    WatchAd(Game());
    StepUntilPopup("LuckyBoxPopupUI");
    StepUntilButton(kFreeRuby);
    StepSeconds(2);
    ExpectWalletShown();
    EXPECT_THAT(Buttons(), Not(Contains(kLuckyBox)));
}

TEST_F(ResultScreen, AScoreThatOnlyEqualsTheBestStillReachesTheLeaderboard) {
    // The saved best is 6, and a full run over the six tiles scores 6 too: a tie, which is no new
    // record but must still be sent.
    Begin([](auto& player) { player.MusicInfo.SetMusicInfo(kSong, 3, 0, 6, false, false); });
    engine::Service<sdk::GameServices>().SignIn();
    ClearSong();
    StepUntilButton(kLuckyBox);
    EXPECT_FALSE(Shows("New record"));
    EXPECT_THAT(base::ReadFile(dataFolder.Path() / "game_services.json").value_or(""),
                testing::ContainsRegex("\"score\": ?6"));
}

TEST_F(ResultScreen, NeitherABrokenAdvertisementNorAMissingPopupHoldsUpTheSequence) {
    Begin(Cleared);
    ClearSong();
    MakeAds(AdBehaviour::FailToDisplay);
    Click(kLuckyBox);
    Click(kConfirmBox);
    StepUntilButton(kFreeRuby);

    MakeAds(AdBehaviour::Fill);
    // An empty template under the popup's path keeps it from opening. The watched advertisement
    // then has no popup to lead to, and the sequence must go on without one.
    engine::RegisterTemplate(std::string(SW::LuckyBoxPopupUI::RESOURCES_PATH), {});
    ClearSong();
    Click(kLuckyBox);
    WatchAd(Game());
    StepUntilButton(kFreeRuby);
}

TEST_F(ResultScreen, BoxesAndThenTheLevelUpReachTheWalletWidgets) {
    prepare = FixBoxRewards;
    Begin([](auto& player) {
        Cleared(player);
        player.Exp = player.MaxExp() - 1;
        // Below the maximum of level 3 before the gains, and not after them.
        player.Ap = SWUtility::PlayerLevelUtility::GetMaxAp(3) - 2;
    });
    EndAnEndlessRunWithTwoBoxes();
    // Hearts, gold, rubies: 10 gold from each box make 20, box 2 adds the heart and box 3 the 2
    // rubies.
    const Wallet boxes{1, 20, 2};
    const Wallet levelTwo{SWUtility::PlayerLevelUtility::GetRewardAp(2),
                          SWUtility::PlayerLevelUtility::GetRewardCoin(2)};
    // What is still to come in shrinks from popup to popup: at the boxes both gains are missing
    // from the widgets, at the level-up only that of the level.
    for (const auto& [popup, toCome] :
         {std::pair("BonusBoxOpenPopupUI", boxes + levelTwo), std::pair("LevelUpPopupUI", levelTwo)}) {
        StepUntilPopup(popup);
        EXPECT_EQ(Shown() + toCome, Wallet::Now()) << "granted, and still to come in, at " << popup;
        // The drawn count may be below the maximum, but the saved one has passed it, so a
        // countdown to the next heart would be wrong.
        EXPECT_FALSE(Screen()._myAp->_remainTimeGroup->IsActive()) << "no heart is due, at " << popup;
        // The condition also acts: on each frame that the popup is still there it presses Back,
        // and taps the middle of the screen for the boxes, which do not close on Back alone.
        StepUntil([&] {
            if (std::ranges::count(Popups(), popup) == 0) return true;
            Game().Back();
            if (Popups().front() == "BonusBoxOpenPopupUI") Game().Tap({360, 640});
            return false;
        });
    }
    StepUntilButton(kFreeRuby);
    EXPECT_EQ(Saved().Level, 3);
    EXPECT_TRUE(GlobalValueUtility::IsLevelUp());
    ExpectWalletShown();
}

// A popup closed from outside gives no answer, and one whose template is missing never opens: the screen goes on
// all the same, and its wallet comes to what the run granted.
TEST_F(ResultScreen, ThePopupsThatGiveNoAnswerLeaveTheGainsAsGranted) {
    // Each act runs straight after the end of the run, before the popups have opened. The way with
    // the empty templates stands last, because nothing here puts the real ones back.
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        {"closed from outside",
         [this] {
             StepUntilPopup("BonusBoxOpenPopupUI");
             Find<SW::BonusBoxOpenPopupUI>()->Owner().Destroy();
             StepUntilPopup("LevelUpPopupUI");
             Find<SW::LevelUpPopupUI>()->Owner().Destroy();
         }},
        {"missing",
         [] {
             for (const std::string_view path :
                  {SW::BonusBoxOpenPopupUI::RESOURCES_PATH, SW::LevelUpPopupUI::RESOURCES_PATH}) {
                 engine::RegisterTemplate(std::string(path), {});
             }
         }},
    };
    prepare = FixBoxRewards;
    for (const auto& [way, act] : ways) {
        SCOPED_TRACE(way);
        Begin([](auto& player) {
            Cleared(player);
            player.Exp = player.MaxExp() - 1;
        });
        EndAnEndlessRunWithTwoBoxes();
        act();
        StepUntilButton(kFreeRuby);
        EXPECT_EQ(Saved().Level, 3);
        ExpectWalletShown();
    }
}

TEST_F(ResultScreen, TheHeartsOfALevelAreKeptWhenTheGameIsKilledOnItsPopup) {
    constexpr int kAp = 10, kLevelTwosHearts = 5;
    KillAt([this] {
        Begin([](auto& player) {
            Cleared(player);
            player.Exp = player.MaxExp() - 1;
            player.Ap = kAp;
        });
        ClearSong();
        // The picture that names the reward is the moment of the kill, so the hearts must be in
        // the save before the popup is answered.
        StepUntil([] { return Shows("x " + std::to_string(kLevelTwosHearts)); });
    });
    // Start and not Begin, which would put the player back to level 2 and hide what was saved. The
    // same holds for the test of the boxes below.
    Start();
    AwaitLobby();
    EXPECT_EQ(Saved().Level, 3);
    EXPECT_EQ(Saved().Ap, kAp + kLevelTwosHearts) << "the run was opened without spending any";
}

// From the level-up popup's first picture on, its wallet is without the level's rewards, which then fly in.
TEST_F(ResultScreen, TheLevelUpsWalletNeverShowsItsRewardsBeforeTheyComeIn) {
    Begin([](auto& player) {
        Cleared(player);
        player.Exp = player.MaxExp() - 1;
    });
    ClearSong();
    StepUntil([] { return static_cast<bool>(Find<SW::LevelUpPopupUI>()); });
    const Ref<SW::LevelUpPopupUI> popup = Find<SW::LevelUpPopupUI>();
    // The first pass looks at the popup before any further step. Saved hearts of 15 with a reward
    // of 5 must read 10 here.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(popup->_myAP->_countTxt->GetText(),
                  std::to_string(Saved().Ap - SWUtility::PlayerLevelUtility::GetRewardAp(2)))
            << "at frame " << frame;
        EXPECT_EQ(popup->_myGold->_countTxt->GetText(),
                  base::ToString(Saved().Gold() - SWUtility::PlayerLevelUtility::GetRewardCoin(2), "n0"))
            << "at frame " << frame;
        Step();
    }
}

TEST_F(ResultScreen, TheBoxesOfARunAreKeptWhenTheGameIsKilledOnTheirPopup) {
    constexpr int kGold = 100, kRuby = 15;
    prepare = FixBoxRewards;
    KillAt([this] {
        Begin([](auto& player) {
            Cleared(player);
            player.SetRealGold(kGold);
            player.SetRealRuby(kRuby);
        });
        SongRow(kSong).BonusBoxList = {3};
        WaitForAds(Game());
        StartRun(kSong, kEndlessMode);
        // Once the box is hit nobody plays on, so the run is lost and the continue offer comes up
        // to be declined.
        Player().PlayUntil([] { return !Mode().BoxesHit().empty(); });
        Click("IngameContinueUI::OnClickClose");
        StepUntilPopup("BonusBoxOpenPopupUI");
    });
    Start();
    AwaitLobby();
    // Box 3 alone was hit: 100 + 10 gold and 15 + 2 rubies.
    EXPECT_EQ(std::pair(Saved().Gold(), Saved().Ruby()), std::pair(kGold + 10, kRuby + 2));
}

// At 6 the count is not above the rate, so the retry goes through and leaves 7. The next retry
// finds 7, brings the advertisement and leaves 1, as it starts another play. Leaving for the lobby
// also brings it at 7, but leaves 0.
TEST_F(ResultScreen, AnInterstitialComesOnceMorePlaysAreCountedThanTheRate) {
    constexpr int kRate = 6;
    Begin();
    WaitForAds(Game());
    PlayCount() = kRate;
    OpenSong(Game(), kSong);
    FinishWithOneStar();
    Click(kRetry);
    EXPECT_EQ(PlayCount(), kRate + 1);

    FinishWithOneStar();
    Click(kRetry);
    WatchAd(Game());
    EXPECT_EQ(PlayCount(), 1);

    FinishWithOneStar();
    PlayCount() = kRate + 1;
    WaitForAds(Game());
    Game().Back();
    WatchAd(Game());
    StepUntilScene("Lobby");
    EXPECT_EQ(PlayCount(), 0);

    // A run without a star is spared.
    PlayCount() = kRate + 1;
    WaitForAds(Game());
    StartRun(kSong);
    Click(kToLobby);
    StepUntilScene("Lobby");
    EXPECT_EQ(PlayCount(), kRate + 2);
}

TEST_F(ResultScreen, LikesAndFreeRubiesAreStoredAndARetryWithoutHeartsLeadsToTheShop) {
    Begin([](auto& player) {
        player.Ap = 0;
        player.ADFreeRubyCount = 1;
    });
    const int rubies = Saved().Ruby();
    WaitForAds(Game());
    StartRun(kSong);
    Click("IngameResultUI::OnClickLike");
    EXPECT_TRUE(Saved().MusicInfo.GetMusicInfo(kSong)->IsLike);
    Click("IngameResultUI::OnClickMusicRanking");
    Click("MusicRankingPop::OnClickClose");

    Click(kFreeRuby);
    WatchAd(Game());
    StepSeconds(1);
    EXPECT_GT(Saved().Ruby(), rubies);
    ExpectWalletShown();
    EXPECT_THAT(Buttons(), Not(Contains(kFreeRuby)));

    // Without hearts the retry asks first, then opens the shop popup; closing that must leave the
    // result usable, so that its lobby button still works.
    Click(kRetry);
    Click(kConfirmBox);
    Click("APChargePopupUI::OnClickClose");
    Click(kToLobby);
    StepUntilScene("Lobby");
}

// With the free rubies while they are offered, and alone when not.
TEST_F(ResultScreen, TheRoundButtonsStandCentredAsOneRow) {
    for (const int freeRubies : {1, 0}) {
        Begin([freeRubies](auto& player) { player.ADFreeRubyCount = freeRubies; });
        WaitForAds(Game());
        OpenSong(Game(), kSong);
        PickMode();
        LoseWithOneStar();
        Click("IngameContinueUI::OnClickClose");
        StepUntilButton(kToLobby);
        StepSeconds(1);
        const base::Rect like = OnScreen(*Screen()._LikeButtonObj);
        // The extremes start at the wrong ends, so the first button found replaces both. A button
        // belongs to the row if its centre is less than half the like button's height above or
        // below that button's centre. A row from 100 to 620 has its middle at 360.
        float left = engine::screen::kWidth, right = 0;
        for (const playtest::ShownButton& button : playtest::ShownButtons()) {
            if (std::abs(button.rect.Center().y - like.Center().y) < like.height / 2) {
                left = std::min(left, button.rect.x);
                right = std::max(right, button.rect.x + button.rect.width);
            }
        }
        EXPECT_NEAR((left + right) / 2, engine::screen::kWidth / 2.0f, 1) << freeRubies << " free rubies";
    }
}

TEST_F(ResultScreen, TheNextSongFollowsTheOpenStagesAndASecretOneAsksFirst) {
    // Song 5 counts as cleared already, and song 6 is turned into a secret one, so the next song
    // after clearing 5 has to be unlocked.
    Begin([](auto& player) { player.MusicInfo.SetMusicInfo(kSong + 1, 3, 0, 5, false, false); });
    SongRow(kSong + 2).OptionType = SWUtility::MusicOptionType::Stage_Secret;
    EXPECT_EQ(SW::GetNextStageMusicIndex(3), 4);
    EXPECT_EQ(SW::GetNextStageMusicIndex(6), -1) << "song 7 opens at level 3";
    EXPECT_GT(SW::ChooseNextSong(6), 0);

    const int ap = Saved().Ap;
    ClearSong(kSong + 1);
    Click(kNextSong);
    StepUntilPopup("SecretMusicUnLockPop");
    // The question comes before the payment, so no heart is gone while it is open.
    EXPECT_EQ(Saved().Ap, ap);
}

TEST_F(ResultScreen, AHighlightPlaysAgainForAnAdvertisementInsteadOfAHeart) {
    Begin();
    const int ap = Saved().Ap;
    WaitForAds(Game());
    GlobalValueUtility::IsHighLightPlay() = true;
    StartRun(kSong);
    StepUntilButton(kFreeRuby);
    EXPECT_THAT(Buttons(), Not(Contains("IngameResultUI::OnClickLike")));

    // The seconds after each switch give the game time to notice the change of network before the
    // next retry.
    Game().Host().online = false;
    StepSeconds(2);
    Click(kRetry);
    StepUntil([] { return Shows("This needs an internet connection"); });
    Game().Host().online = true;
    StepSeconds(2);
    Click(kRetry);
    WatchAd(Game());
    StepUntil([] { return Shows("Tap to play"); });
    Click("IngameMusicInfo::OnClickReturnToHome");
    StepUntilScene("Lobby");
    // The replay was paid for by the advertisement, so going back must neither take a heart nor
    // refund one.
    EXPECT_EQ(Saved().Ap, ap);
}

TEST_F(ResultScreen, TheCardNeverShowsAnEmptyBestAndTheExperienceRisesFromItsBar) {
    Begin();
    WaitForAds(Game());
    StartRun(kSong);
    Player().PlayToTheEnd();
    // Every frame up to the offer is looked at, since an empty best could flash for a single one.
    // The limit on frames ends the test if the card never opens.
    while (!Offers(kTriple)) {
        ASSERT_LT(Game().Frame(), 20'000) << "the card did not open";
        Step();
        ASSERT_THAT(Texts(), Not(Contains("-"))) << "at frame " << Game().Frame();
    }
    Click("IngameResultUI::OnClickClearBonusAdClose");
    const Ref<SW::UI::CommonText> exp = Screen()._getExpText;
    StepUntil([exp] { return exp->Owner().IsActive(); });
    const auto texts = playtest::ShownTexts();
    const auto gain = std::ranges::find(texts, exp->GetText(), &playtest::ShownText::text);
    ASSERT_NE(gain, texts.end());
    const base::Rect bar = OnScreen(Screen()._myLevels.front()->_gaugeImg->Owner());
    EXPECT_NEAR(gain->rect.Center().y, bar.Center().y, gain->rect.height / 2) << "beside the bar, not the score above";
    // With a bar from x 100 that is 200 wide, the text must start at 300 or further right.
    EXPECT_GE(gain->rect.x, bar.x + bar.width) << "not over the bar";
}

TEST_F(ResultScreen, TheGoldRowFadesAwayInsideTheCardAndUncoversTheWholeBestScore) {
    Begin();
    ClearSong();
    Click("IngameResultUI::OnClickClearBonusAdClose");
    const Ref<Object> row = Screen()._bonusRewardGroup;
    const base::Rect slot = OnScreen(*row->Parent());
    const auto texts = playtest::ShownTexts();
    const auto label = std::ranges::find(texts, "Best score", &playtest::ShownText::text);
    ASSERT_NE(label, texts.end());
    // True while the row is active, fully opaque and covers the whole text. As soon as it starts
    // to fade it no longer counts as hiding anything.
    const auto hides = [row](const base::Rect& text) {
        const base::Rect place = OnScreen(*row);
        return row->IsActive() && row->Get<engine::CanvasGroup>()->alpha >= 1 && place.Intersection(text) == text;
    };
    while (row->IsActive()) {
        ASSERT_LT(Game().Frame(), 20'000) << "the gold row stayed";
        const base::Rect place = OnScreen(*row);
        // The part of the row inside its slot equals the whole row just when nothing sticks out.
        EXPECT_EQ(slot.Intersection(place), place) << "cut at the card's edge at frame " << Game().Frame();
        // Label and score must be hidden together or uncovered together; a difference means that
        // the row covers one without the other.
        EXPECT_EQ(hides(label->rect), hides(OnScreen(Screen()._bestScoreText->Owner())))
            << "the best score in part at frame " << Game().Frame();
        Step();
    }
}

}  // namespace
}  // namespace support
