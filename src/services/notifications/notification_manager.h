// Local notifications. A scene places the manager; while Instance() is absent, callers skip their notifications.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "services/notifications/notification_info.h"

namespace SW {

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

class NotificationManager : public DontDestroyOnLoadObject<NotificationManager> {
public:
    static constexpr std::string_view cachedNotificationKey = "cached-notifications";

    struct Notification {
        std::string title;
        std::string body;
        double interval = 0;
        bool repeats = false;
    };

    // Replaces the notification of that category, to fire after `interval` seconds, and returns its identifier.
    // Nothing is scheduled while the player has switched local push off.
    std::string RegistLocalNotification(const std::string& category, const std::string& title, const std::string& body,
                                        double interval, bool repeats);
    // By identifier.
    const std::map<std::string, Notification>& Scheduled() const { return _scheduled; }

    void CancelScheduledNotification(const std::string& category);
    void CancelAllScheduledNotifications();
    void IsScheduledNotification(const std::string& category, Callback<bool> onResult);

    // One of the two is called before this returns: `onResult`, with nothing, when there is no answer yet.
    void RequestPermission(bool show, Callback<std::optional<NotificationPermission>> onResult,
                           Callback<const std::string&> onError);
    void GetPermissionSettings(Callback<NotificationPermission> onResult);
    void ClearBadgeCount() {}

    bool IsRegisteredRemotePush() const;
    void RegisteRemoteNotifications();
    void UnRegisteRemoteNotifications();

private:
    std::map<std::string, Notification> _scheduled;
};

}  // namespace SW
