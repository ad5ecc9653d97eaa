// The roulette's waits, counted from the moments at which a turn really reaches them: the cool-down from the end of
// the board reward's display, the next day's spins and their reminder from the stamp.
#include <optional>
#include <regex>

#include "journeys/reward_popups/reward_popups_fixture.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "playtest/look.h"
#include "support/driving/prepared_tables.h"
#include "support/reading/notifications.h"

namespace roulette_waits {
namespace {

using SW::AttendencePopupUI;

constexpr std::string_view kSpin = "AttendencePopupUI::OnClickRuletStart";
constexpr std::string_view kCloseRoulette = "AttendencePopupUI::OnClickClose";
constexpr int kSpinsADay = 5;
constexpr int kCoolDown = 2 * 60;
constexpr int kNextDay = 6 * 3600;

class RouletteWaits : public RewardJourney {
protected:
    RouletteWaits() {
        prepare = [] { support::OverrideKeyValue("ROULETTET_RETRY_MINUITE", kCoolDown / 60); };
    }

    // With `left` of the day's spins and nothing to wait for.
    void EnterWithSpinsLeft(int left) {
        EnterLobby([left](SW::GameData::PlayerInfoData& player) {
            player.AttendenceUseCount = left;
            player.SetNextAttendenceUseTime(base::DateTime::Now().AddMinutes(-1));
            player.SetNextRouletUseTime(base::DateTime::Now());
            SW::DataManager::MissionsInfo().FindByCategory(4)->ProcessStep = kSpinsADay - left;
        });
    }
    void OpenRoulette() {
        popup = AttendencePopupUI::CreatePopup();
        popup->OpenPop(AttendencePopupUI::OpenType::LobbyHome);
        StepSeconds(0.3f);
    }
    // Presses the start button, with the advertisement that a paid spin needs, and lets the wheel turn a second.
    void Spin(bool isPaid = true) {
        stampsBefore = std::ranges::count(Events(), "Attandence_Roulet");
        support::WaitForAds(Game());
        Click(kSpin);
        if (isPaid) support::WatchAd(Game());
        StepSeconds(1);
    }
    void GoAway(double seconds) {
        Game().Background();
        Game().AdvanceClock(seconds);
        Game().Foreground();
    }
    // Until the way out is offered again, or the popup has closed after the day's last spin. Gives the wall time at
    // which the turn's stamp came.
    base::DateTime FinishTurn() {
        std::optional<base::DateTime> stamped;
        StepUntil([&] {
            if (!stamped && std::ranges::count(Events(), "Attandence_Roulet") > stampsBefore) stamped = Game().Now();
            return stamped && (!popup || Offers(kCloseRoulette));
        });
        return *stamped;
    }

    // The seconds of a count-down that reads "MM:SS" or "HH:MM:SS" within the start button, or on the home page.
    static std::optional<int> CountedSeconds(const std::string& text) {
        static const std::regex count(R"((?:(\d\d):)?(\d\d):(\d\d))");
        std::smatch parts;
        if (!std::regex_match(text, parts, count)) return std::nullopt;
        return (parts[1].matched ? std::stoi(parts[1]) * 3600 : 0) + std::stoi(parts[2]) * 60 + std::stoi(parts[3]);
    }
    static std::optional<int> ButtonCountDown() {
        const auto buttons = playtest::ShownButtons();
        const auto start = std::ranges::find(buttons, kSpin, &playtest::ShownButton::name);
        if (start == buttons.end()) return std::nullopt;
        for (const playtest::ShownText& shown : playtest::ShownTexts()) {
            const auto seconds = CountedSeconds(shown.text);
            if (seconds && start->rect.Contains(shown.rect.Center())) return seconds;
        }
        return std::nullopt;
    }
    static std::optional<int> HomeCountDown() {
        for (const std::string& text : Texts()) {
            if (const auto seconds = CountedSeconds(text); seconds && text.size() == 8) return seconds;
        }
        return std::nullopt;
    }
    // The next day's spins and their reminder wait six hours from the stamp: on the home page, once the popup has
    // gone, the count-down has run only since then.
    void ExpectNextDayFrom(base::DateTime stamped) {
        StepUntil([this] { return !popup && HomeCountDown(); });
        const double sinceStamp = (Game().Now() - stamped).TotalSeconds();
        EXPECT_NEAR(*HomeCountDown(), kNextDay - sinceStamp, 1.5);
        const auto reminder = support::ScheduledNotifications().at("AttandecneReward").due.UtcDateTime();
        EXPECT_NEAR((reminder - stamped).TotalSeconds(), kNextDay, 1);
    }

    Ref<AttendencePopupUI> popup;
    std::ptrdiff_t stampsBefore = 0;
};

// The day's first spin is free and has no cool-down; each later one is away for a while as its wheel turns.
TEST_F(RouletteWaits, EachWaitOfADayIsWholeHoweverLongItsTurnWasAway) {
    EnterWithSpinsLeft(kSpinsADay);
    OpenRoulette();
    Spin(/*isPaid=*/false);
    FinishTurn();
    EXPECT_TRUE(Shows("Spin again"));

    for (const double away : {60.0, 180.0, 600.0}) {
        SCOPED_TRACE(away);
        Spin();
        GoAway(away);
        FinishTurn();
        const std::optional<int> countDown = ButtonCountDown();
        ASSERT_TRUE(countDown) << "the cool-down was skipped";
        EXPECT_GE(*countDown, kCoolDown - 2);
        EXPECT_LE(*countDown, kCoolDown);
        Game().AdvanceClock(kCoolDown);
        StepSeconds(1.1f);
        EXPECT_TRUE(Shows("Spin again"));
    }

    Spin();
    GoAway(60);
    ExpectNextDayFrom(FinishTurn());
}

TEST_F(RouletteWaits, TheNextDayCountsFromTheStampOfTheDaysOnlySpin) {
    prepare = [] { support::OverrideKeyValue("ROULETTET_DAYLIMIT_COUNT", 1); };
    EnterWithSpinsLeft(1);
    OpenRoulette();
    Spin(/*isPaid=*/false);
    ExpectNextDayFrom(FinishTurn());
}

// The turn is paid and its spin used up at the press, with its waits as planned; a turn that came late has saved its
// cool-down again by its end, which then runs on from the kill.
TEST_F(RouletteWaits, AKillAfterThePressKeepsWhatWasSaved) {
    const struct {
        const char* killed;
        bool turnEnded;
    } cases[] = {{"away, as the wheel turns", false}, {"once the late turn has ended", true}};
    EnterWithSpinsLeft(kSpinsADay - 1);
    for (int used = 1; const auto& [killed, turnEnded] : cases) {
        SCOPED_TRACE(killed);
        KillAt([this, turnEnded] {
            Restart();
            OpenRoulette();
            Spin();
            GoAway(60);
            if (turnEnded) FinishTurn();
        });
        const base::DateTime killedAt = setup.clock;
        Restart();
        EXPECT_EQ(Saved().AttendenceUseCount, kSpinsADay - ++used);
        EXPECT_NE(Wallet::Now(), before) << "the turn was paid";
        OpenRoulette();
        const std::optional<int> countDown = ButtonCountDown();
        ASSERT_TRUE(countDown) << "no cool-down was saved";
        if (turnEnded) EXPECT_NEAR(*countDown, kCoolDown - (Game().Now() - killedAt).TotalSeconds(), 1.5);
        Game().AdvanceClock(kCoolDown);
        before = Wallet::Now();
    }
}

}  // namespace
}  // namespace roulette_waits
