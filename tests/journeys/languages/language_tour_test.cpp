// Visits every screen and popup in every language. With STRUMWELL_TOUR_SHOTS=FOLDER it also takes their pictures.
#include <cstdlib>
#include <filesystem>

#include "app/gallery/pages.h"
#include "base/text/enum_names.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/core/scenes.h"
#include "engine/resources.h"
#include "engine/text/text.h"
#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/boxes/lucky_box_popup_ui.h"
#include "lobby/cloud/conflict_ui.h"
#include "lobby/level_up/level_up_popup_ui.h"
#include "lobby/song_popups/secret_music_unlock_pop.h"
#include "lobby/song_popups/speed_up_challenge_unlock_popup_ui.h"
#include "services/games/game_service_manager.h"
#include "services/promotion/cross_promo_config.h"
#include "services/promotion/cross_promo_manager.h"
#include "support/surroundings/gif_bytes.h"
#include "support/surroundings/loopback_server.h"

namespace support {
namespace {

using SW::LanguageType;

// The account chooser closes as it opens, for no sign-in leads to a conflict; this shows it as it would stand.
struct ChooserOpener : SW::ConflictUI {
    // Naming the member through the derived struct satisfies the access check, and the pointer
    // still applies to a plain ConflictUI, which is no ChooserOpener.
    static void Open(SW::ConflictUI& chooser) { (chooser.*&ChooserOpener::ShowAtOnce)(); }
};

// Runs each journey once per language index. The tests walk from screen to screen with the helpers
// below, and Inspect judges the texts on show at every stop. A fault is recorded without ending
// the journey, so a single run lists them all.
class LanguageTour : public RunScreensTest, public testing::WithParamInterface<std::size_t> {
protected:
    // A text that shrinks to under both of these is too small beside its neighbours.
    static constexpr float kSmallestShare = 0.7f;
    static constexpr float kComfortableSize = 24;

    LanguageTour() {
        setup.options.network = platform::NetworkMode::On;
        // The settings are applied when prepare runs, not here, so a test can still change
        // hasAgreed or replace prepare before it starts the game.
        prepare = [this] {
            SW::OptionDataManager::Instance().SetLanguageType(Language());
            SW::OptionDataManager::Instance().SetCheckPolicy(hasAgreed);
        };
    }

    static LanguageType Language() { return static_cast<LanguageType>(GetParam()); }

    // The wait lets a screen finish opening before its texts are read. Callers pass a longer one
    // for slow animations and a shorter one for screens that soon pass.
    void Inspect(const std::string& screen, float afterSeconds = 0.6f) {
        StepSeconds(afterSeconds);
        for (const playtest::ShownText& shown : playtest::ShownTexts()) {
            if (const std::string fault = FaultOf(shown); !fault.empty())
                ADD_FAILURE() << screen << ": \"" << shown.text << "\" " << fault;
        }
        // Pictures are named like Korean_title.png. The tests of one language share the folder, so
        // two stops need different screen names to keep separate pictures.
        if (const char* folder = std::getenv("STRUMWELL_TOUR_SHOTS"))
            Game().Shot(std::filesystem::path(folder) / (base::EnumName(Language()) + "_" + screen + ".png"));
    }
    void Visit(std::string_view button, const std::string& screen, int index = 0) {
        Click(button, index);
        Inspect(screen);
    }
    // For screens that come up by themselves: the button serves as the sign that the screen has
    // arrived, and it is not pressed.
    void InspectWith(std::string_view button, const std::string& screen) {
        StepUntilButton(button);
        Inspect(screen);
    }
    // The back key closes exactly the newest popup.
    void Leave() {
        // The newest popup stands first in the list. What should remain is settled before the key
        // is pressed, so if none or two of them close, the wait below runs into its 2 second
        // limit.
        std::vector<std::string> rest = Popups();
        // Erasing from an empty list would be undefined behaviour. The assertion leaves only this
        // helper, and the calling test goes on.
        ASSERT_THAT(rest, Not(IsEmpty()));
        rest.erase(rest.begin());
        Game().Back();
        StepUntil([&] { return Popups() == rest; }, 2);
        StepSeconds(0.4f);
    }
    void VisitPopup(std::string_view button, const std::string& screen, int index = 0) {
        Visit(button, screen, index);
        Leave();
    }
    // A page at a time, to the end of a list of that many.
    void ScrollThrough(const std::string& screen, int pages) {
        // Counts from 2 because the caller has already inspected the first page under the plain
        // name: "songs" with 4 pages adds songs2, songs3 and songs4.
        for (int page = 2; page <= pages; ++page) {
            Game().Down(0, {400, 1100});
            // Nine moves, one per frame, carry the finger up by 800 in all, so the list sees a
            // drag and not a single jump.
            for (float y = 1100; y >= 300; y -= 100) {
                Game().Move(0, {400, y});
                Step();
            }
            // The finger rests before it lifts, so that the drag does not end in a fling past the
            // page.
            StepSeconds(0.3f);
            Game().Up(0);
            Inspect(screen + std::to_string(page));
        }
    }
    void EnterLobby() {
        // A saved player with two played songs goes to the lobby without the welcome of a first
        // start, and gives the lists some records to show.
        Begin([](auto& player) {
            player.Level = 3;
            player.MusicInfo.SetMusicInfo(1, 3, 2, 412, false, false);
            player.MusicInfo.SetMusicInfo(2, 2, 0, 96, true, true);
        });
        StepUntilScene("Lobby");
        // Buttons that offer a video depend on a loaded advertisement, so the tour waits for that
        // before it looks at any page.
        WaitForAds(Game());
    }

    bool hasAgreed = true;

private:
    // Gives the first fault found, or an empty string for a text in order.
    static std::string FaultOf(const playtest::ShownText& shown) {
        // An untranslated key such as HUD_BONUS_TIME has an underscore, an unfilled "{0}" has a
        // brace, and a backslash is an escape left as it was. No proper text may therefore contain
        // any of the three.
        if (shown.text.find_first_of("_{\\") != std::string::npos) return "is a key, or was not formatted";
        if (shown.clipped) return "is clipped";
        if (shown.lacksGlyphs) return "lacks a glyph";
        // The smaller of the two limits counts. A text of full size 30 may shrink to 21, which is
        // 0.7 of it, while one of 60 may go down to 24 although 0.7 of it would be 42.
        if (shown.fittedSize < std::min(shown.fullSize * kSmallestShare, kComfortableSize))
            return base::Format("shrank from {0} to {1}", shown.fullSize, shown.fittedSize);
        return {};
    }
};

TEST_P(LanguageTour, FirstStart) {
    // Has to come before Start, since prepare reads it as the game starts.
    hasAgreed = false;
    Start();
    Inspect("logo");
    StepUntilScene("Title");
    Inspect("title", 1);
    // Only Korean is asked about the policy here. In another language the wait for its button
    // would run out.
    if (Language() == LanguageType::Korean) {
        InspectWith("PublisherPolicyUI::OnClickPrivacySummary", "policy");
        Click("PublisherPolicyUI::OnClickPrivacySummary");
    }
    InspectWith("StartMusicPop::OnClickPlay", "welcome");
    Click("StartMusicPop::OnClickPlay");
    InspectWith(kClearMode, "first_panel");
    PickMode();
    // The trip to the background comes in the middle of a run, and the last stop shows what the
    // player finds on return.
    Game().Background();
    Game().Foreground();
    Inspect("interrupted");
}

TEST_P(LanguageTour, LobbyPages) {
    constexpr std::string_view kPage = "BottomMenu::OnClickMenu", kTab = "MusicMenuItem::OnClickTab";
    EnterLobby();
    Inspect("home");
    VisitPopup("MyLevel::OnClickLevel", "level");
    VisitPopup("MyAP::OnClickPlus", "hearts");
    Visit("HomeMenuItem::OnClickPlayService", "home_services");
    VisitPopup("HomeMenuItem::OnClickAchievements", "achievements");
    VisitPopup("HomeMenuItem::OnClickLeaderBoard", "leaderboard_empty");
    // The leaderboard is looked at twice, before any score was sent and again with this one in it.
    SW::GameServiceManager::Instance()->UpdateLeaderBoard(1234);
    VisitPopup("HomeMenuItem::OnClickLeaderBoard", "leaderboard");
    Visit("HomeScrollItem::OnClickRouletStart", "roulette");
    Click("AttendencePopupUI::OnClickRuletStart");
    // The long wait covers the turn of the wheel, up to the prize.
    Inspect("roulette_prize", 6);
    InspectWith("AttendencePopupUI::OnClickClose", "roulette_again");
    Leave();
    Inspect("home_after_spin");
    ScrollThrough("home", 2);

    Visit(kPage, "songs", 1);
    ScrollThrough("songs", 4);
    Visit(kTab, "special", 1);
    Visit(kTab, "liked", 2);
    Visit("MusicLikeScrollItem::OnClickLikeOff", "liked_none");

    Visit(kPage, "shop", 2);
    Visit("ShopItemUI::OnClickAdVideoPlay", "advertisement");
    WatchAd(Game());
    Inspect("shop_reward");
    StepSeconds(2);

    Visit(kPage, "options", 3);
    VisitPopup("OptionMenuItem::OnClickChangeLanguage", "language");
    Click("OptionMenuItem::OnClickDataSync");
    Visit("DataSyncPop::OnClickUpLoad", "cloud_question");
    Visit(kConfirmBox, "cloud");
    Leave();
    const auto chooser = SW::ConflictUI::CreatePopup();
    ChooserOpener::Open(*chooser);
    Inspect("account_conflict");
    chooser->Close();
    // No popup is open at this point, so the back key asks whether to quit. The one pressed in
    // Leave then closes that question.
    Game().Back();
    Inspect("quit");
    Leave();

    // The connection stays off from here on, so the pages that need it have all been visited
    // above.
    Game().Host().online = false;
    Click(kPage, 2);
    Inspect("shop_offline", 2);
    VisitPopup("MyAP::OnClickPlus", "hearts_offline");
    // With a heart left, pressing play would open a song. At zero it brings up the popup inspected
    // last.
    Saved().Ap = 0;
    Visit(kPage, "home_offline", 0);
    Visit("HomeMenuItem::OnClickPlay", "no_hearts");
}

TEST_P(LanguageTour, RewardPopups) {
    EnterLobby();
    SW::BonusBoxOpenPopupUI::CreatePopup()->Open(1, SW::DrawBonusBoxes({1, 2, 3}));
    Inspect("box");
    Click("BonusBoxOpenPopupUI::OnClickBonusBox");
    InspectWith("BonusBoxOpenPopupUI::OnClickClose", "box_open");
    Leave();

    SW::LuckyBoxPopupUI::CreatePopup()->OpenTest();
    Inspect("lucky_box", 3.5f);
    // This popup closes without a press. The next one waits for that, so that Leave finds only the
    // popups opened below.
    StepUntil([] { return Popups().empty(); });

    SW::LevelUpPopupUI::CreatePopup()->Open(100, 5);
    // The rating request comes up over the level-up popup after a moment. Leave closes just the
    // request, which uncovers the popup under it.
    Inspect("rating", 1.3f);
    Leave();
    Inspect("level_up");
    Click("LevelUpPopupUI::OnClickClose");
    InspectWith("LevelUpPopupUI::OnClickNext", "new_songs");
    Leave();

    SW::SecretMusicUnLockPop::CreatePopup()->OpenPop(3);
    Inspect("secret_song");
    Leave();
    SW::SpeedUpChallengeUnlockPopupUI::CreatePopup()->Open(50, nullptr);
    Inspect("speed_up", 1.5f);
}

TEST_P(LanguageTour, RunScreens) {
    EnterLobby();
    StartRun(kSong);
    Visit("IngameMenu::MenuOpen", "pause");
    Visit("IngameMenu::ClickHomeBtn", "pause_question");
    Click("IngameMenu::ClickHomeCancel");
    Click("IngameMenu::ClickContinueBtn");
    LoseWithOneStar();
    InspectWith("IngameContinueUI::OnClickClose", "continue");
    Click("IngameContinueUI::OnClickClose");
    InspectWith("IngameResultUI::OnClickFreeAdReward", "result_lost");

    Click("IngameResultUI::OnClickRestart");
    PickMode();
    // Looking the text up by its key finds the bonus time in whichever language is being toured.
    Player().PlayUntil([] { return Shows(SWUtility::LanguageUtility::GetDescription("HUD_BONUS_TIME")); });
    Inspect("bonus_time", 0.3f);
    Player().PlayToTheEnd();
    InspectWith("IngameResultUI::OnClickClearBounusAD", "result_gold");
    // The back key turns down the offer of more gold without a video and so leads on to the
    // result.
    Game().Back();
    InspectWith("IngameResultUI::OnClickFreeAdReward", "result");

    OpenSong(Game(), kSong);
    InspectWith(kEndlessMode, "panel");
    PickMode();
    Player().PlayToTheEnd();
    InspectWith("IngameResultUI::OnClickLuckyBoxAd", "result_lucky");

    // The flag has to be set before the song opens. It is global and would also mark later songs,
    // so this stop comes last.
    GlobalValueUtility::IsHighLightPlay() = true;
    OpenSong(Game(), kSong);
    InspectWith(kClearMode, "highlight_panel");
}

TEST_P(LanguageTour, EndlessRun) {
    Begin(Cleared);
    StartRun(kSong, kEndlessMode);
    Player().PlayUntil([] { return Record().GetCrown > 0; });
    Inspect("endless", 0.3f);
    // Nobody plays on once the crown is won, so the run is lost by itself and the offer to
    // continue appears.
    InspectWith("IngameContinueUI::OnClickClose", "endless_continue");
    Click("IngameContinueUI::OnClickClose");
    InspectWith(kToLobby, "endless_result");
}

// The loading scene stands between the language that was and the one chosen.
TEST_P(LanguageTour, LanguageChange) {
    // Takes the next language, and index 0 for the last one, so the game starts in a language
    // other than the one chosen below.
    const auto before = static_cast<LanguageType>((GetParam() + 1) % SW::kLanguageCount);
    prepare = [before] {
        SW::OptionDataManager::Instance().SetLanguageType(before);
        SW::OptionDataManager::Instance().SetCheckPolicy(true);
    };
    EnterLobby();
    Click("BottomMenu::OnClickMenu", 3);
    Click("OptionMenuItem::OnClickChangeLanguage");
    // The toggles stand in the order of the language indices, so the parameter picks its own.
    Click("LanguageChangePopupUI::ToggleValueChanged", static_cast<int>(GetParam()));
    Click("LanguageChangePopupUI::OnClickConfirm");
    StepUntilScene("Loading");
    // It stands for a few frames only.
    Inspect("loading", 0.05f);
    // Had the scene already moved on, the inspection above would have judged the wrong screen
    // unnoticed.
    ASSERT_EQ(Game().Scene(), "Loading");
    StepUntilScene("Lobby");
    Inspect("changed", 1);
}

TEST_P(LanguageTour, Promotion) {
    // Every request gets the same picture of two frames, red and then blue.
    support::LoopbackServer server{[](const support::ServerRequest&) -> support::ServerResponse {
        return {.body = support::GifBytes({{support::GifColor::Red}, {support::GifColor::Blue}})};
    }};
    CrossPromoConfig config;
    config.isEnabled = true;
    config.counterMode = CrossPromoConfig::CounterMode::PerSession;
    config.showAt = {0, 1};
    config.gifData = {{{.BundleID = "harp", .GifURLs = {server.Url("/harp.gif")}}}};
    // A copy of the old function. Calling prepare from inside its own replacement would recurse
    // without end.
    const auto choose = prepare;
    prepare = [&] {
        choose();
        Global<engine::Resources>().OverrideText("Config/LiveTuningSettings",
                                                 R"({"crossPromo":[)" + base::ToJson(config) + "]}");
    };
    EnterLobby();
    using KestrelGames::GifCrossPromo::CrossPromoManager;
    // The manager has to be ready before the lobby loads again, or that second request would have
    // nothing to show.
    StepUntil([] { return CrossPromoManager::Instance()->IsReady; });
    // The first request of an install never shows.
    Global<engine::Scenes>().Load("Lobby");
    InspectWith("CrossPromoManager::OnNegativeButtonClicked", "promotion");
}

// The gallery has the rankings that only a server could fill.
TEST_P(LanguageTour, Rankings) {
    setup.options.developer = true;
    setup.launch.scene = "Gallery";
    Start();
    // Presses Next once for each page before "Online", so pages may be added or moved without a
    // change here.
    for (const auto& page : app::gallery::Pages()) {
        if (std::string_view(page.title) == "Online") break;
        Click("Gallery::Next");
    }
    VisitPopup("OnlineDemo::OpenSongRanking", "song_ranking");
    VisitPopup("OnlineDemo::OpenSongRanking", "no_ranking", 1);
    VisitPopup("OnlineDemo::OpenFriendRanking", "friend_ranking");
    Visit("OnlineDemo::OpenCard", "share_card");
}

// Those of rare messages too, which no tour meets.
TEST_P(LanguageTour, EveryTextHasItsGlyphs) {
    Begin();
    std::string texts;
    // Current() gives only the language in use, so each run of this test checks one language and
    // together they cover the table.
    for (const auto& [key, row] : SW::CSVDataManager::Instance().LANGUAGE) texts += row.Texts.Current() + "\n";
    for (const auto& song : SW::CSVDataManager::Instance().MUSICINFO) texts += song.Title() + song.Artist() + "\n";
    const auto label = engine::SceneRoot().GetInChildren<engine::Text>(/*includeInactive=*/true);
    // Without a smallest size the huge text can shrink as far as the label needs, rather than
    // being held at a size that cannot fit.
    label->style.minSize = 0;
    label->SetText(texts);
    EXPECT_FALSE(label->LacksGlyphs());
    // Proves that the check can fail at all. A LacksGlyphs that returned false for everything
    // would pass the line above.
    label->SetText("\u12A0");
    EXPECT_TRUE(label->LacksGlyphs()) << "no Ethiopic font is packaged";
}

// The end of the range is exclusive, so the indices run up to kLanguageCount - 1. The language's
// name ends the test's name, as in All/LanguageTour.LobbyPages/Korean.
INSTANTIATE_TEST_SUITE_P(All, LanguageTour, testing::Range<std::size_t>(0, SW::kLanguageCount),
                         [](const auto& info) { return base::EnumName(static_cast<LanguageType>(info.param)); });

}  // namespace
}  // namespace support
