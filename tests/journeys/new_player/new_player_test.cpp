// A new player's first session, by touches alone and on the shipped songs and tables. `owed` is the wallet that the
// screens have promised so far; the saved player and every widget on show must agree with it after each step.
#include <algorithm>
#include <functional>

#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "engine/resources.h"
#include "frame/utility/global_value_utility.h"
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/wallet/top_bar.h"
#include "play/result/ingame_result_ui.h"
#include "play/sound/sound_manager.h"
#include "support/driving/ads.h"
#include "support/fixtures/play_test.h"
#include "support/reading/listed_songs.h"
#include "support/reading/wallet.h"
#include "ui/theme/art.h"

namespace {

using support::ListedSongs;
using support::Wallet;
using SW::BottomMenuType;
using SW::TabMenuType;
using SWUtility::GlobalValueUtility;
using testing::IsEmpty;

constexpr int kFirstSpecialSong = 19;
// The price of starting a song, written as a change to add to the wallet.
constexpr Wallet kOneSong{.ap = -1};
constexpr Wallet kFreeRubies{.ruby = 3};

// "X 40", "+40" and "1,040" alike.
int NumberIn(Ref<engine::Text> text) {
    // Dropping all but the digits also drops a minus sign, so this suits only counters and rewards
    // that cannot be negative.
    std::string digits = text->GetText();
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return base::Parse<int>(digits);
}

// Tells the currency by the picture beside the number. A ruby icon next to "X 5" gives {0, 0, 5},
// and an icon that is none of the three gives an empty wallet.
Wallet RewardOnShow(Ref<engine::Image> icon, Ref<SW::TextCountAnimation> count) {
    const auto amountOf = [&](std::string_view art) {
        return icon->sprite == engine::LoadSprite(art) ? NumberIn(count->_animationText) : 0;
    };
    return {amountOf(ui::art::kHeart), amountOf(ui::art::kGold), amountOf(ui::art::kRuby)};
}

bool IsBoxFalling() {
    return std::ranges::count(playtest::ShownTiles(), "BonusBox", &playtest::ShownTile::type) > 0;
}

// So that no AP comes by itself between two steps.
void SlowDownRefill() {
    const std::string path = "CSVData/KeyValueInfo";
    const std::string table = engine::LoadResource<engine::TextResource>(path)->text;
    // Puts the digits 10 in front of whatever value the table holds, so that 15, for example,
    // would become 1015. The override has to be in place before the game reads its tables, hence
    // its use as prepare.
    Global<engine::Resources>().OverrideText(path, base::Replace(table, "AP_CHARGE_MIN,", "AP_CHARGE_MIN,10"));
}

// Each step starts on the screen where the one before it ended and relies on the songs, level and
// sums won so far. The steps therefore cannot be reordered or run alone.
class NewPlayer : public support::PlayTest {
protected:
    NewPlayer() {
        setup.options.network = platform::NetworkMode::On;
        prepare = SlowDownRefill;
    }

    // Adds the change to owed first and then compares both the saved player and the top bar with
    // the sum. Called without a change, it checks that nothing moved, or that rewards already
    // added to owed have arrived. A mismatch does not end the test, so one wrong sum also shows up
    // in the checks after it.
    void ExpectWallet(std::string_view after, Wallet change = {}) {
        owed = owed + change;
        const Wallet shown{NumberIn(Find<SW::MyAP>()->_countTxt), NumberIn(Find<SW::MyGold>()->_countTxt),
                           NumberIn(Find<SW::MyRuby>()->_countTxt)};
        EXPECT_EQ(Wallet::Now(), owed) << "held after " << after;
        EXPECT_EQ(shown, owed) << "shown after " << after;
    }

    // The extra half second lets the popup finish opening, so that its numbers can be read and its
    // buttons pressed.
    void AwaitButton(std::string_view button) {
        StepUntilButton(button);
        StepSeconds(0.5f);
    }
    // The advertisement has to be loaded before the press, or there would be no video to watch.
    void ClickAndWatch(std::string_view button) {
        AwaitButton(button);
        support::WaitForAds(Game());
        Click(button);
        support::WatchAd(Game());
    }
    void GoBack() {
        Game().Back();
        StepSeconds(0.4f);
    }

    void Clear(int song) {
        PickMode();
        // Makes sure that the screens led to the expected song before a whole run is spent on it.
        EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), song);
        Player().PlayToTheEnd();
        StepUntilResult();
    }
    // A song given up still costs its AP, which GiveUpSongsAndBuyAp relies on to bring the number
    // down.
    void GiveUp() {
        Click("IngameMenu::MenuOpen");
        Click("IngameMenu::ClickHomeBtn");
        Click("IngameMenu::ClickHomeOk");
        AwaitLobby();
        ExpectWallet("a song given up", kOneSong);
    }
    void LeaveResult() {
        Click("IngameResultUI::OnClickLobby");
        AwaitLobby();
    }
    void CollectBonusGold(bool tripled) {
        AwaitButton("IngameResultUI::OnClickClearBonusAdClose");
        // The amount is read while the popup still shows it, since the press below closes it. An
        // offer of 20 adds 60 to owed when tripled. Whether it was paid comes out at the caller's
        // next ExpectWallet.
        owed.gold += NumberIn(Find<SW::IngameResultUI>()->_bonusRewardText) * (tripled ? 3 : 1);
        if (tripled) return ClickAndWatch("IngameResultUI::OnClickClearBounusAD");
        Click("IngameResultUI::OnClickClearBonusAdClose");
    }
    void OpenBonusBox() {
        Click("BonusBoxOpenPopupUI::OnClickBonusBox");
        AwaitButton("BonusBoxOpenPopupUI::OnClickClose");
        // The rewards count up as they appear, and a number read too early would be too small.
        StepSeconds(1);
        for (const auto& line : Find<SW::BonusBoxOpenPopupUI>()->_centerRewardObjectGroups) {
            // Only the lines in use count, for the others may hold text that belongs to no reward.
            if (line._group->IsActive()) owed = owed + RewardOnShow(line._iconImage, line._textCountAnimation);
        }
        Click("BonusBoxOpenPopupUI::OnClickClose");
    }

    void PlayFirstSong() {
        AwaitButton("StartMusicPop::OnClickPlay");
        // The wallet starts from nothing, so these are the full gifts: 20 AP, 100 gold and 15
        // rubies.
        ExpectWallet("the first start", {20, 100, 15});
        Click("StartMusicPop::OnClickPlay");
        ExpectWallet("paying for the first song", kOneSong);
        Clear(1);
        CollectBonusGold(/*tripled=*/false);
        LeaveResult();
        ExpectWallet("the first song");
    }

    // Boxes fall only in the endless mode, from its second pass on.
    void WinBoxAndLevelUp() {
        OpenPage(BottomMenuType::BM_Music);
        Click("MusicListScrollItem::OnClickPlay", 0);
        ExpectWallet("paying for an endless run", kOneSong);
        PickMode(kEndlessMode);
        Player().PlayUntil(IsBoxFalling);
        // Playing on until no box is left falling gives the player time to catch it. After that
        // nobody touches the tiles, so the run is lost and the offer to continue comes up.
        Player().PlayUntil(std::not_fn(IsBoxFalling));
        Click("IngameContinueUI::OnClickClose");
        OpenBonusBox();

        ClickAndWatch("LevelUpPopupUI::OnClickAD");
        AwaitButton("LevelUpPopupUI::OnClickNext");
        EXPECT_EQ(ListedSongs(), "4 5 6");
        Click("LevelUpPopupUI::OnClickNext");
        AwaitButton("IngameResultUI::OnClickLobby");
        // OpenBonusBox has already added the contents of the box to owed. The change here is the
        // level reward alone, 5 AP and 150 gold, doubled by the video.
        ExpectWallet("the box and level 2, doubled", {.ap = 10, .gold = 300});
        LeaveResult();
        EXPECT_THAT(Popups(), testing::ElementsAre("MessageBox")) << "the advice to back up";
        GoBack();
    }

    void PlaySecondSong() {
        Click("MusicListScrollItem::OnClickPlay", 1);
        Clear(2);
        CollectBonusGold(/*tripled=*/true);
        AwaitButton("IngameResultUI::OnClickNextStage");
        // One check covers both the price of the song and the tripled gold, which CollectBonusGold
        // added to owed.
        ExpectWallet("the second song", kOneSong);
    }

    void PlaySecretSong() {
        Click("IngameResultUI::OnClickNextStage");
        ClickAndWatch("SecretMusicUnLockPop::OnClickPlay");
        // The first video neither opens the song nor costs anything. The song starts after the
        // second, and only then is the AP taken.
        ExpectWallet("the first of the secret song's two videos");
        ClickAndWatch("SecretMusicUnLockPop::OnClickPlay");
        ExpectWallet("the second", kOneSong);
        Clear(3);
        CollectBonusGold(/*tripled=*/true);
        AwaitButton("IngameResultUI::OnClickNextStage");
        ExpectWallet("the secret song");
    }

    void StartNextSong() {
        Click("IngameResultUI::OnClickNextStage");
        PickMode();
        EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), 4);
        GiveUp();
    }

    // The shop sells only below the maximum, which the level-up has passed.
    void GiveUpSongsAndBuyAp() {
        OpenPage(BottomMenuType::BM_Home);
        // Every pass costs one AP, so the loop ends one below the maximum: from two above it,
        // three songs are given up.
        while (owed.ap >= Saved().MaxAP()) {
            Click("HomeMenuItem::OnClickPlay");
            PickMode();
            GiveUp();
        }
        Click("MyAP::OnClickPlus");
        // Index 1 is the second offer, 10 AP for 3 rubies.
        Click("APChargePopupUI::OnClickBuy", 1);
        GoBack();
        ExpectWallet("buying AP", {.ap = 10, .ruby = -3});
    }

    void SpinTwice() {
        constexpr std::string_view kStart = "AttendencePopupUI::OnClickRuletStart";
        Click("HomeScrollItem::OnClickRouletStart");
        Click(kStart);
        // The first turn needs no video and its stamp brings 30 gold. The second is paid for with
        // a video and its stamp brings 3 AP.
        FollowTurn({.gold = 30});
        ClickAndWatch(kStart);
        FollowTurn({.ap = 3});
        GoBack();
    }
    void FollowTurn(Wallet stampReward) {
        const auto& roulette = *Find<SW::AttendencePopupUI>();
        StepUntil([&] { return roulette._centerRewardScaleGroup->IsActive(); });
        // Waits for the length of the counter's own animation with a margin on both sides, so that
        // the final number is read and not one on the way to it.
        StepSeconds(0.2f + roulette._centerRewardValueTxt->_animationTime + 0.2f);
        // The turn has paid the prize and the stamp's reward together as the wheel began to turn.
        ExpectWallet("a prize and its stamp",
                     RewardOnShow(roulette._centerRewardIconImg, roulette._centerRewardValueTxt) + stampReward);
        AwaitButton("AttendencePopupUI::OnClickClose");
        // Nothing may be added when the stamp itself is shown, since its reward came with the
        // prize.
        ExpectWallet("the stamp");
    }

    void TakeFreeRubies() {
        OpenPage(BottomMenuType::BM_Shop);
        ClickAndWatch("ShopItemUI::OnClickAdVideoPlay");
        ExpectWallet("free rubies", kFreeRubies);
    }

    void TryAndUnlockSpecialSong() {
        OpenPage(BottomMenuType::BM_Music);
        OpenTab(TabMenuType::Special);
        Click("MusicSpecialScrollItem::OnClickPreviewMusicPlay");
        StepUntil([] { return SW::SoundManager::Instance()->GlobalBGM()->IsPlaying(); }, 1);

        ClickAndWatch("MusicSpecialScrollItem::OnClickAdVideoPlay");
        Clear(kFirstSpecialSong);
        LeaveResult();
        ExpectWallet("a highlight, which neither costs nor pays");

        Click("MusicSpecialScrollItem::OnClickUnlock");
        ExpectWallet("unlocking", {.gold = -500});
    }

    void LikeAndSort() {
        Click("MusicSpecialScrollItem::OnClickLikeOn");
        OpenTab(TabMenuType::Stage);
        // Rows count from 0, so these are songs 4, 1 and 3. Liking them out of order keeps the
        // order of the likes from passing for a sorted list.
        for (const int row : {3, 0, 2}) Click("MusicListScrollItem::OnClickBookMark", row);
        OpenTab(TabMenuType::Like);
        // Each order is read before the press that leads to the next. The fourth press wraps round
        // to the first order, which is the one found again after the restart.
        for (const char* order : {"S1 1 3 4", "4 3 S1 1", "S1 4 3 1", "1 3 S1 4"}) {
            EXPECT_EQ(ListedSongs(), order);
            Click("MusicLikeScrollController::OnClickSort");
        }
    }

    void ChooseGerman() {
        OpenPage(BottomMenuType::BM_Option);
        Click("OptionMenuItem::OnClickChangeLanguage");
        Click("LanguageChangePopupUI::ToggleValueChanged", static_cast<int>(SW::LanguageType::German));
        Click("LanguageChangePopupUI::OnClickConfirm");
        StepUntilScene("Loading");
        AwaitLobby();
        ExpectWallet("a change of language");
    }

    void UploadAndDownload() {
        const auto pressInCloudPopup = [this](std::string_view button) {
            OpenPage(BottomMenuType::BM_Option);
            Click("OptionMenuItem::OnClickDataSync");
            Click(button);
            Confirm();
        };
        pressInCloudPopup("DataSyncPop::OnClickUpLoad");
        GoBack();
        // Kept before the free rubies are taken, so that the wallet differs from the uploaded one
        // and the download has something to undo.
        const Wallet uploaded = owed;
        TakeFreeRubies();

        pressInCloudPopup("DataSyncPop::OnClickDownLoad");
        StepUntilScene("Title");
        AwaitLobby();
        // The download replaces the saved player, so the 3 rubies taken since the upload are no
        // longer owed.
        owed = uploaded;
        ExpectWallet("the download");
    }

    Wallet owed;
};

TEST_F(NewPlayer, PlaysThroughTheWholeGameAndFindsItAllAfterARestart) {
    Start();
    PlayFirstSong();
    WinBoxAndLevelUp();
    PlaySecondSong();
    PlaySecretSong();
    StartNextSong();
    GiveUpSongsAndBuyAp();
    SpinTwice();
    TakeFreeRubies();
    TryAndUnlockSpecialSong();
    LikeAndSort();
    ChooseGerman();
    UploadAndDownload();

    // The second start finds only what was saved, and goes to the lobby without the welcome popup.
    Start();
    AwaitLobby();
    EXPECT_THAT(Popups(), IsEmpty());
    ExpectWallet("the restart");
    EXPECT_EQ(NumberIn(Find<SW::MyLevel>()->_lvTxt), 2);
    EXPECT_EQ(Saved().AttendenceUseCount, 3);
    EXPECT_EQ(Saved().ADFreeRubyCount, 4);
    EXPECT_EQ(Saved().SpecialMusicInfo.GetSpecialMusicInfo(kFirstSpecialSong)->HighlightPlayCount, 2);
    for (const int song : {1, 2, 3}) EXPECT_EQ(Saved().MusicInfo.GetMusicInfo(song)->GetStar, 3) << song;

    OpenPage(BottomMenuType::BM_Music);
    OpenTab(TabMenuType::Like);
    EXPECT_EQ(ListedSongs(), "S1 1 3 4");
    // The German title shows that the chosen language was kept as well.
    EXPECT_TRUE(Shows("Ode an die Freude"));
    EXPECT_EQ(Count("MusicLikeScrollItem::OnClickPlay"), 4) << "the secret song stays open";
    OpenTab(TabMenuType::Special);
    EXPECT_TRUE(Offers("MusicSpecialScrollItem::OnClickPlay"));
}

}  // namespace
