// The kinds of reminder, and the stored list of those that the next start cancels.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace SW {

// A member's name is the notification's identifier.
enum class NotificationCategory : int { None, Softlaunching, Softlaunching2, AttandecneReward };

struct NotificationInfo {
    std::string key;
    NotificationCategory type = NotificationCategory::None;
    RECORD(key, type)
};

struct CachedNotifications {
    std::vector<NotificationInfo> notifications;
    RECORD(notifications)
};

}  // namespace SW
