// A toast over every screen that can raise one stands still while it shows, and covers none of the texts and buttons
// that a player reads or presses there, but for the rows of a list, which scroll on under it. With
// STRUMWELL_TOAST_SHOTS=FOLDER it also takes a picture of each screen with its toast.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/navigation/bottom_menu.h"
#include "playtest/look.h"
#include "ui/message/instance_message_utility.h"

namespace support {
namespace {

class ToastPlace : public RunScreensTest {
protected:
    // Raises the tallest of the game's toasts once the one before has gone, and follows it frame by frame until it
    // has gone too; `step` moves the game on a frame.
    void ExpectUncovered(const std::string& screen, const std::function<void()>& step = {}) {
        const std::function<void()> next = step ? step : [this] { Step(); };
        RaiseToast(next);
        std::set<std::string> covered;
        int moves = 0;
        std::optional<float> foot;
        for (int frame = 0; const auto toast = playtest::CurrentToast(); ++frame) {
            moves += foot && *foot != FootOf(*toast) ? 1 : 0;
            foot = FootOf(*toast);
            covered.merge(Covered(*toast));
            if (frame == kFullyGrown) TakePicture(screen);
            next();
        }
        EXPECT_THAT(covered, IsEmpty()) << "on " << screen;
        EXPECT_EQ(moves, 0) << "on " << screen;
    }

    void RaiseToast(const std::function<void()>& next) {
        while (playtest::CurrentToast()) next();
        SWUtility::InstanceMessageUtility::Toast("SAVE_FAILED_NOT_WRITABLE_MSG");
        while (!playtest::CurrentToast()) next();
    }
    // The texts and buttons that it covers.
    static std::set<std::string> Covered(const playtest::ShownToast& toast) {
        std::set<std::string> covered;
        for (const playtest::ShownText& text : playtest::ShownTexts()) {
            const bool isRead = text.text != toast.text && !text.scrolls && !text.dimmed;
            if (isRead && text.rect.Overlaps(toast.rect)) covered.insert('"' + text.text + '"');
        }
        for (const playtest::ShownButton& button : playtest::ShownButtons()) {
            if (!button.scrolls && button.rect.Overlaps(toast.rect)) covered.insert(button.name);
        }
        return covered;
    }
    // It unfolds upwards from there.
    static float FootOf(const playtest::ShownToast& toast) { return std::round(toast.rect.y + toast.rect.height); }

    static constexpr int kFullyGrown = 30;

private:
    void TakePicture(const std::string& screen) {
        if (const char* folder = std::getenv("STRUMWELL_TOAST_SHOTS"))
            Game().Shot(std::filesystem::path(folder) / (screen + ".png"));
    }
};

TEST_F(ToastPlace, APopupThatOpensUnderItMovesItOnceWhenItHasOpened) {
    Begin();
    AwaitLobby();
    WaitForAds(Game());
    RaiseToast([this] { Step(); });
    Step(kFullyGrown);
    std::vector<float> feet{FootOf(*playtest::CurrentToast())};
    Game().Click("MyLevel::OnClickLevel");
    ASSERT_THAT(Popups(), Not(IsEmpty()));
    std::set<std::string> covered;
    while (const auto toast = playtest::CurrentToast()) {
        if (FootOf(*toast) != feet.back()) feet.push_back(FootOf(*toast));
        if (feet.size() > 1) covered.merge(Covered(*toast));
        Step();
    }
    EXPECT_THAT(feet, testing::SizeIs(2));
    EXPECT_THAT(covered, IsEmpty());
}

TEST_F(ToastPlace, ItCoversNoTextAndNoButtonOnAnyScreen) {
    Launch([](auto& player) { player.Exp = player.MaxExp() - 1; });
    StepUntilScene("Title");
    ExpectUncovered("title");

    AwaitLobby();
    ShortenSongs();
    WaitForAds(Game());
    ExpectUncovered("home");
    Click("MyLevel::OnClickLevel");
    ExpectUncovered("level popup");
    Game().Back();
    Click("HomeScrollItem::OnClickRouletStart");
    StepSeconds(0.5f);
    ExpectUncovered("roulette");
    // The wheel turns under it.
    Click("AttendencePopupUI::OnClickRuletStart");
    ExpectUncovered("turning roulette");
    StepUntilButton("AttendencePopupUI::OnClickClose");
    Click("AttendencePopupUI::OnClickClose");
    for (const auto [page, screen] :
         {std::pair(SW::BottomMenuType::BM_Music, "music"), std::pair(SW::BottomMenuType::BM_Shop, "shop"),
          std::pair(SW::BottomMenuType::BM_Option, "options")}) {
        OpenPage(page);
        ExpectUncovered(screen);
    }
    Click("OptionMenuItem::OnClickChangeLanguage");
    ExpectUncovered("language popup");
    Game().Back();
    Game().Back();
    ExpectUncovered("message box");
    Click("MessageBox::ClickCancelBtn");

    OpenSong(Game(), kSong);
    StepUntilNextPanel();
    ExpectUncovered("song panel");
    PickMode();
    ExpectUncovered("run", [this] {
        Player().Move();
        Step();
    });
    Player().PlayToTheEnd();
    StepUntilButton("IngameResultUI::OnClickClearBonusAdClose");
    ExpectUncovered("gold offer");
    Click("IngameResultUI::OnClickClearBonusAdClose");
    StepUntilButton("RateAppPopupUI::OnClickClose");
    ExpectUncovered("rating popup");
    Click("RateAppPopupUI::OnClickClose");
    StepUntilButton("LevelUpPopupUI::OnClickClose");
    ExpectUncovered("level up");
    Click("LevelUpPopupUI::OnClickClose");
    StepUntilButton("LevelUpPopupUI::OnClickNext");
    ExpectUncovered("new songs");
    Click("LevelUpPopupUI::OnClickNext");
    StepUntilButton("IngameResultUI::OnClickFreeAdReward");
    ExpectUncovered("result");
    Click("IngameResultUI::OnClickMusicRanking");
    StepUntilButton("MusicRankingPop::OnClickClose");
    ExpectUncovered("ranking");
}

}  // namespace
}  // namespace support
