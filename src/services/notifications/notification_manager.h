// Local notifications. A scene places the manager; while Instance() is absent, callers skip their notifications.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "sdk/notifications/notifications.h"
#include "services/notifications/notification_info.h"

namespace SW {

using sdk::NotificationPermission;

// The service's errors are only logged.
class NotificationManager : public DontDestroyOnLoadObject<NotificationManager> {
public:
    static constexpr std::string_view cachedNotificationKey = "cached-notifications";

    // Cancels the evening reminders of the previous run.
    void OnFirstFrame() override;
    void Initialized() {}

    // Replaces the notification of that category, to fire after `interval` seconds, and returns its identifier.
    // Nothing is scheduled while the player has switched local push off.
    std::string RegistLocalNotification(const std::string& category, const std::string& title, const std::string& body,
                                        double interval, bool repeats);
    void CancelScheduledNotification(const std::string& category);
    void CancelAllScheduledNotifications();
    void IsScheduledNotification(const std::string& category, Callback<bool> onResult);

    // One of the two is called before this returns: `onResult`, with nothing, when there is no answer yet. The real
    // answer then follows as a second call.
    void RequestPermission(bool show, Callback<std::optional<NotificationPermission>> onResult,
                           Callback<const std::string&> onError);
    void GetPermissionSettings(Callback<NotificationPermission> onResult);
    void ClearBadgeCount();

    bool IsRegisteredRemotePush() const;
    void RegisteRemoteNotifications();
    void UnRegisteRemoteNotifications();
};

}  // namespace SW
