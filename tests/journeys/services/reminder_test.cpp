/*
 * Checks which reminders the game leaves behind when it quits or goes to the background, and what
 * becomes of them as the clock moves on. The clock is set by the fixture and pushed forward by the
 * tests, so hours pass at once. Pending reminders are read from the file the notification service
 * keeps, delivered ones from the host's notices.
 */
#include "base/files.h"
#include "base/json/json.h"
#include "data/options/option_data_manager.h"
#include "journeys/services/services_fixture.h"
#include "services/notifications/notification_manager.h"
#include "support/reading/notifications.h"

namespace SW {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Reminders : public ServicesJourney {
protected:
    // One minute before nine in the evening, when the first of the two evening reminders falls
    // due.
    Reminders() { setup.clock = base::DateTime(2026, 3, 5, 20, 59, 0, base::DateTimeKind::Local); }

    // As the file has them, so also after the game has quit.
    std::vector<std::string> Stored() const {
        std::vector<std::string> lines;
        // A missing file counts as an empty list.
        const std::string json = base::ReadFile(dataFolder / "notifications.json").value_or("[]");
        for (const auto& entry : base::FromJson<sdk::LocalNotifications::Pending>(json)) {
            // ToString drops fractions, so half a second is added to round to the nearest second:
            // 20:59:59.7 becomes 21:00:00.2 and reads 21:00:00.
            lines.push_back(entry.id + " " + entry.due.LocalDateTime().AddSeconds(0.5).ToString("MM-dd HH:mm:ss"));
        }
        return lines;
    }
};

TEST_F(Reminders, QuittingLeavesTwoEveningsAndTheNextStartCancelsOnlyThose) {
    EnterLobby();
    NotificationManager::Instance()->RegistLocalNotification("AttandecneReward", "title", "body", 3600, false);
    Game().Quit();
    // Compared only to the minute, because the due time is an hour after a moment that depends on
    // how long reaching the lobby took.
    const auto roulette = testing::StartsWith("AttandecneReward 03-05 21:59");
    EXPECT_THAT(Stored(), ElementsAre(roulette, "Softlaunching 03-05 21:00:00", "Softlaunching2 03-06 21:00:00"));

    // The new start takes back the two evening reminders and must leave the one registered
    // separately.
    EnterLobby();
    EXPECT_THAT(Stored(), ElementsAre(roulette));
}

TEST_F(Reminders, ThereAreNoneWithLocalPushOff) {
    EnterLobby();
    OptionDataManager::Instance().SetLocalPush(false);
    Game().Quit();
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(Reminders, OneThatFallsDueInTheBackgroundReachesTheDesktopOnce) {
    EnterLobby();
    Game().Background();
    Step();
    EXPECT_THAT(Game().Host().notices, IsEmpty());
    // Takes the clock just past nine, so the first reminder is delivered and leaves the file while
    // the next evening's stays.
    Game().AdvanceClock(60);
    Step(3);
    EXPECT_EQ(Game().Host().notices.size(), 1U);
    EXPECT_THAT(Stored(), ElementsAre("Softlaunching2 03-06 21:00:00"));
}

TEST_F(Reminders, OneThatFellDueWhileTheGameWasNotRunningIsPast) {
    EnterLobby();
    Game().Quit();
    // Nine o'clock passes while no game is running, and the next start must not deliver the
    // reminder late.
    Game().AdvanceClock(3600);
    EnterLobby();
    EXPECT_THAT(Game().Host().notices, IsEmpty());
}

TEST_F(Reminders, ARepeatingOneKeepsItsBeatAndSkipsWhatWasMissed) {
    EnterLobby();
    NotificationManager::Instance()->RegistLocalNotification("Hourly", "title", "body", 3600, true);
    // Due first at 21:59, the reminder misses that, 22:59 and 23:59 as the clock jumps to about
    // 00:29. One notice stands for all three, and the next is due at 00:59, still on the original
    // beat.
    Game().AdvanceClock(3 * 3600 + 1800);
    Step(3);
    EXPECT_EQ(Game().Host().notices.size(), 1U);
    EXPECT_THAT(Stored(), ElementsAre(testing::StartsWith("Hourly 03-06 00:59")));
}

TEST_F(Reminders, APermissionRequestIsAnsweredAtOnceAndThenForReal) {
    EnterLobby();
    std::vector<std::optional<NotificationPermission>> answers;
    NotificationManager::Instance()->RequestPermission(false, [&](auto answer) { answers.push_back(answer); }, {});
    // No frame has run yet, so this answer came from within the call. It is empty, and the real
    // one follows with the next frame.
    EXPECT_EQ(answers.size(), 1U);
    Step();
    EXPECT_THAT(answers, ElementsAre(std::nullopt, NotificationPermission::Authorized));
}

}  // namespace
}  // namespace SW
