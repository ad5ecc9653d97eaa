// Notifications on a desktop: a schedule kept in a file, delivered for as long as the program lives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/ref.h"
#include "base/time/date_time.h"
#include "sdk/notifications/notifications.h"

namespace sdk {

struct ScheduledNotification : Notification {
    base::DateTimeOffset due;
    DERIVED_RECORD(Notification, due)
};

class LocalNotifications : public Notifications, public base::Tracked {
public:
    // A damaged file is set aside. What fell due while the program was not running is past, and is not delivered.
    explicit LocalNotifications(std::filesystem::path file);

    void Schedule(const Notification& notification, Completion done) override;
    void Cancel(const std::string& id) override;
    void CancelAll() override { Commit({}); }
    void ListScheduled(base::Callback<const std::vector<Notification>&, const Error&> done) override;

    void RequestPermission(bool showPrompt, base::Callback<NotificationPermission, const Error&> done) override;
    void ReadPermission(base::Callback<NotificationPermission> done) override;
    // A desktop has no badge.
    void SetBadge(int /*number*/) override {}

    bool IsRegisteredForRemote() const override { return _isRegistered; }
    void RegisterForRemote(Completion done) override;
    void UnregisterForRemote() override { _isRegistered = false; }

    using Pending = std::vector<ScheduledNotification>;
    const Pending& Scheduled() const { return _scheduled; }

    struct Failures {
        bool requests = false;
        bool permissionDenied = false;
    } failures;

private:
    Error Refusal() const;
    NotificationPermission Permission() const;
    // The change holds for this run even when the file cannot be written.
    Error Commit(Pending scheduled);
    // Gives what has fallen due, and moves each repeating one on.
    Pending TakeDue();
    void DeliverDue();

    std::filesystem::path _file;
    Pending _scheduled;
    bool _isRegistered = false;
};

}  // namespace sdk
