/*
 * Registers two local reminders, a day apart, and saves their handles as JSON in the preferences.
 * SceneBase runs this whenever the application goes to the background or quits.
 */
#include "base/json/json.h"
#include "base/random.h"
#include "base/text/format.h"
#include "base/time/date_time.h"
#include "data/language/language_utility.h"
#include "engine/application.h"
#include "frame/scenes/scene_base.h"
#include "services/notifications/notification_manager.h"

namespace SW {

void SceneBase::UpdatePush() {
    constexpr int kReminderHour = 21;
    constexpr int kMessageCount = 3;
    const auto manager = NotificationManager::Instance();
    if (!manager) return;

    // Drawn once per call, so both reminders carry the same text.
    const int message = Global<base::Random>().Range(1, kMessageCount + 1);
    const auto title = SWUtility::LanguageUtility::GetDescription("PUSH_SOFTLAUNCHING_TITLE");
    const auto body = SWUtility::LanguageUtility::GetDescription(base::Format("PUSH_SOFTLAUNCHING_MSG_{0}", message));

    const auto now = base::DateTime::Now();
    auto fire = now.Date().AddHours(kReminderHour);
    // At 20:00 the reminders are 3600 and 90000 seconds away. At exactly 21:00 today's hour counts
    // as past, and the first is 86400 seconds away.
    if (now >= fire) fire = fire.AddDays(1);

    CachedNotifications cached;
    for (const auto category : {NotificationCategory::Softlaunching, NotificationCategory::Softlaunching2}) {
        const double seconds = (fire - now).TotalSeconds();
        cached.notifications.push_back(
            {manager->RegistLocalNotification(base::EnumName(category), title, body, seconds, false), category});
        fire = fire.AddDays(1);
    }

    const std::string json = base::ToJson(cached);
    CommonDebug::Logf("notificatioJson:{0}", json);
    // Replaces the record of the previous call.
    engine::application::Preferences().SetString(NotificationManager::cachedNotificationKey, json);
    // Written out at once, because the process may end soon after this.
    engine::application::Preferences().Flush();
}

}  // namespace SW
