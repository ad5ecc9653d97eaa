/*
 * Passes reminders, permission questions and remote registration on to the platform's notification
 * service and logs the answers. The category string doubles as the notification's identifier,
 * which is why scheduling, cancelling and looking up all work with it alone. On the first frame
 * the list stored in the preferences is read and each named entry is cancelled. Answers come
 * through callbacks that may run later, so these keep their own copies of what they need.
 */
#include "services/notifications/notification_manager.h"

#include <algorithm>
#include <memory>

#include "base/json/json.h"
#include "base/text/enum_names.h"
#include "data/options/option_data_manager.h"
#include "engine/application.h"
#include "engine/core/service.h"

namespace SW {
namespace {

using CommonDebug::Log;
using CommonDebug::Logf;

constexpr const char* kLargeIcon = "notification_large_icon.png";

sdk::Notifications& Service() {
    return engine::Service<sdk::Notifications>();
}

// Holds the two texts as pointers until the service answers, so they must outlive the request, as
// string literals do.
sdk::Notifications::Completion LogOutcome(const char* failure, const char* success) {
    return [failure, success](const sdk::Error& error) { Log(error ? failure + *error : success); };
}

std::vector<NotificationInfo> ReadCached(const std::string& json) {
    try {
        return base::FromJson<CachedNotifications>(json).notifications;
    } catch (const base::JsonError&) {
        // Text that cannot be parsed counts as an empty list, so a damaged preference cancels
        // nothing but does not stop the start.
        return {};
    }
}

void LogScheduled(const std::vector<sdk::Notification>& scheduled) {
    Log("Request for fetch scheduled notifications finished successfully.");
    Logf("Total notifications scheduled: {0}", scheduled.size());
    Log("Below are the notifications:");
    for (std::size_t i = 0; i < scheduled.size(); ++i) Logf("[{0}]: {1}", i, scheduled[i].id);
}

}  // namespace

void NotificationManager::OnFirstFrame() {
    DontDestroyOnLoadObject::OnFirstFrame();
    const std::string json = engine::application::Preferences().GetString(cachedNotificationKey);
    Logf("Start.notificatioJson:{0}", json);
    for (const NotificationInfo& entry : ReadCached(json)) {
        // The key is the identifier to cancel by, so an entry without one has nothing to act on.
        // The stored type plays no part.
        if (!entry.key.empty()) CancelScheduledNotification(entry.key);
    }
}

std::string NotificationManager::RegistLocalNotification(const std::string& category, const std::string& title,
                                                         const std::string& body, double interval, bool repeats) {
    // Cancelling comes before the option is checked. A reminder scheduled earlier is therefore
    // removed even when local push has since been switched off. It also keeps two reminders of one
    // category from standing side by side.
    CancelScheduledNotification(category);
    // The identifier is returned here as well, so the return value does not tell whether anything
    // was scheduled.
    if (!OptionDataManager::Instance().LocalPush()) return category;
    Log("Resist ScheduleNotification Start!");
    Service().Schedule({category, title, body, kLargeIcon, interval, repeats},
                       LogOutcome("Request to schedule notification faile with error. Error: ",
                                  "Request to schedule notification finished successfully."));
    return category;
}

void NotificationManager::CancelScheduledNotification(const std::string& category) {
    Service().Cancel(category);
}

void NotificationManager::CancelAllScheduledNotifications() {
    Service().CancelAll();
}

void NotificationManager::IsScheduledNotification(const std::string& category, Callback<bool> onResult) {
    Service().ListScheduled([category, onResult = std::move(onResult)](const auto& scheduled, const sdk::Error& error) {
        if (error) {
            // A failed request also answers false, so the caller cannot tell it from a
            // notification that is not scheduled.
            onResult(false);
            return Log("Request for fetch scheduled notifications failed with error. Error: " + *error);
        }
        LogScheduled(scheduled);
        // Compares whole identifiers. Several entries with the same one still give a single true.
        onResult(std::ranges::count(scheduled, category, &sdk::Notification::id) > 0);
    });
}

void NotificationManager::RequestPermission(bool show, Callback<std::optional<NotificationPermission>> onResult,
                                            Callback<const std::string&> onError) {
    // Shared between this call and the service's callback, because the callback may run after this
    // function has returned, when a plain local would be gone.
    const auto isPending = std::make_shared<bool>(true);
    // onResult is copied because it may be needed again below, while onError is moved since only
    // this callback uses it. The flag is cleared before either is called, so an error counts as an
    // answer too.
    Service().RequestPermission(show, [isPending, onResult, onError = std::move(onError)](NotificationPermission status,
                                                                                          const sdk::Error& error) {
        *isPending = false;
        if (error) {
            Log("Request Notification access Permissions Error: " + *error);
            return onError(*error);
        }
        Log("Request for access finished.");
        Logf("Notification access status: {0}", base::EnumName(status));
        onResult(status);
    });
    // An immediate answer has already cleared the flag, and the caller gets nothing more.
    // Otherwise the caller hears nullopt now and the status or the error later, so it must cope
    // with two calls.
    if (!*isPending) return;
    Log("The notification service has not answered yet; forcing an answer.");
    onResult(std::nullopt);
}

void NotificationManager::GetPermissionSettings(Callback<NotificationPermission> onResult) {
    Service().ReadPermission([onResult = std::move(onResult)](NotificationPermission status) {
        onResult(status);
        Logf("Permission status: {0}", base::EnumName(status));
    });
}

void NotificationManager::ClearBadgeCount() {
    Service().SetBadge(0);
}

bool NotificationManager::IsRegisteredRemotePush() const {
    return Service().IsRegisteredForRemote();
}

void NotificationManager::RegisteRemoteNotifications() {
    Logf("Is registered for remote notifications: {0}", IsRegisteredRemotePush());
    // Registering again is skipped, so for a device already registered the only trace of the call
    // is the log line above.
    if (IsRegisteredRemotePush()) return;
    Service().RegisterForRemote(LogOutcome("Remote notification registration failed with error. Error: ",
                                           "Remote notification registration finished successfully."));
}

void NotificationManager::UnRegisteRemoteNotifications() {
    Service().UnregisterForRemote();
}

}  // namespace SW
