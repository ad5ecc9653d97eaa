// The platform's notification service. Reach it as engine::Service<Notifications>().
#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/record.h"
#include "sdk/common/error.h"

namespace sdk {

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

struct Notification {
    std::string id;
    std::string title;
    std::string body;
    std::string icon;
    // Seconds from when it is scheduled, and between repeats.
    double interval = 0;
    bool repeats = false;
    RECORD(id, title, body, icon, interval, repeats)
};

// Changes take effect inside the call, so they hold while the program quits. Completions arrive on a later frame.
class Notifications {
public:
    using Completion = base::Callback<const Error&>;

    virtual ~Notifications() = default;

    // Replaces the notification of the same id.
    virtual void Schedule(const Notification& notification, Completion done) = 0;
    virtual void Cancel(const std::string& id) = 0;
    virtual void CancelAll() = 0;
    virtual void ListScheduled(base::Callback<const std::vector<Notification>&, const Error&> done) = 0;

    // For alerts, the badge and sound together.
    virtual void RequestPermission(bool showPrompt, base::Callback<NotificationPermission, const Error&> done) = 0;
    virtual void ReadPermission(base::Callback<NotificationPermission> done) = 0;
    virtual void SetBadge(int number) = 0;

    virtual bool IsRegisteredForRemote() const = 0;
    virtual void RegisterForRemote(Completion done) = 0;
    virtual void UnregisterForRemote() = 0;
};

}  // namespace sdk
