// Reading back what the notification service has scheduled.
#pragma once

#include <map>
#include <string>

#include "engine/core/service.h"
#include "sdk/notifications/local_notifications.h"

namespace support {

// By identifier.
inline std::map<std::string, sdk::ScheduledNotification> ScheduledNotifications() {
    std::map<std::string, sdk::ScheduledNotification> byId;
    for (const auto& entry : engine::Service<sdk::LocalNotifications>().Scheduled()) byId[entry.id] = entry;
    return byId;
}

}  // namespace support
