#include "services/notifications/notification_manager.h"

#include "data/options/option_data_manager.h"

namespace SW {

std::string NotificationManager::RegistLocalNotification(const std::string& category, const std::string& title,
                                                         const std::string& body, double interval, bool repeats) {
    _scheduled.erase(category);
    if (OptionDataManager::Instance().LocalPush()) _scheduled[category] = {title, body, interval, repeats};
    return category;
}

void NotificationManager::RequestPermission(bool /*show*/, Callback<std::optional<NotificationPermission>> onResult,
                                            Callback<const std::string&> /*onError*/) {
    onResult(std::nullopt);
}

void NotificationManager::RegisteRemoteNotifications() {
    CommonDebug::Log("Is registered for remote notifications: False");
}

}  // namespace SW
