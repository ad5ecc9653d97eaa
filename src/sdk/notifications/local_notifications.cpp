#include "sdk/notifications/local_notifications.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <system_error>

#include "base/console.h"
#include "base/files.h"
#include "base/json/json.h"
#include "engine/application.h"
#include "engine/core/globals.h"
#include "sdk/common/stored_record.h"

namespace sdk {

using base::TimeSpan;
using engine::application::Post;

LocalNotifications::LocalNotifications(std::filesystem::path file)
    : _file(std::move(file)), _scheduled(ReadStoredRecord<Pending>(_file)) {
    TakeDue();
    auto& notices = engine::Global<engine::application::Notices>();
    notices.frame.Add(BIND(this, LocalNotifications::DeliverDue));
    notices.idle.Add(BIND(this, LocalNotifications::DeliverDue));
}

void LocalNotifications::Schedule(const Notification& notification, Completion done) {
    Error error = Refusal();
    if (!error) {
        Pending changed = _scheduled;
        std::erase_if(changed, [&](const Notification& other) { return other.id == notification.id; });
        changed.push_back({notification, base::DateTimeOffset::Now() + TimeSpan::FromSeconds(notification.interval)});
        error = Commit(std::move(changed));
    }
    Post(std::bind_front(std::move(done), error));
}

void LocalNotifications::Cancel(const std::string& id) {
    Pending changed = _scheduled;
    if (std::erase_if(changed, [&id](const Notification& other) { return other.id == id; }) > 0)
        Commit(std::move(changed));
}

void LocalNotifications::ListScheduled(base::Callback<const std::vector<Notification>&, const Error&> done) {
    std::vector<Notification> listed;
    if (!Refusal()) listed.assign(_scheduled.begin(), _scheduled.end());
    Post(std::bind_front(std::move(done), std::move(listed), Refusal()));
}

void LocalNotifications::RequestPermission(bool /*showPrompt*/,
                                           base::Callback<NotificationPermission, const Error&> done) {
    Post(std::bind_front(std::move(done), Permission(), Refusal()));
}

void LocalNotifications::ReadPermission(base::Callback<NotificationPermission> done) {
    Post(std::bind_front(std::move(done), Permission()));
}

void LocalNotifications::RegisterForRemote(Completion done) {
    _isRegistered = !Refusal();
    Post(std::bind_front(std::move(done), Refusal()));
}

Error LocalNotifications::Refusal() const {
    return failures.requests ? Error("the request failed") : Error();
}

NotificationPermission LocalNotifications::Permission() const {
    return failures.permissionDenied ? NotificationPermission::Denied : NotificationPermission::Authorized;
}

Error LocalNotifications::Commit(Pending scheduled) {
    _scheduled = std::move(scheduled);
    try {
        base::ReplaceFile(_file, base::ToJson(_scheduled, base::JsonStyle::Indented));
    } catch (const std::system_error& error) {
        base::console::Error(error.what());
        return error.what();
    }
    return {};
}

LocalNotifications::Pending LocalNotifications::TakeDue() {
    if (_scheduled.empty()) return {};
    const auto now = base::DateTimeOffset::UtcNow();
    const auto isDue = [now](const ScheduledNotification& entry) { return entry.due <= now; };
    if (std::ranges::none_of(_scheduled, isDue)) return {};

    Pending due, rest;
    std::partition_copy(_scheduled.begin(), _scheduled.end(), std::back_inserter(due), std::back_inserter(rest), isDue);
    for (ScheduledNotification entry : due) {
        if (!entry.repeats || entry.interval <= 0) continue;
        entry.due =
            now + TimeSpan::FromSeconds(entry.interval - std::fmod((now - entry.due).TotalSeconds(), entry.interval));
        rest.push_back(std::move(entry));
    }
    Commit(std::move(rest));
    return due;
}

void LocalNotifications::DeliverDue() {
    for (const ScheduledNotification& entry : TakeDue()) {
        if (!failures.permissionDenied) engine::application::ShowDesktopNotice(entry.title, entry.body);
    }
}

}  // namespace sdk
