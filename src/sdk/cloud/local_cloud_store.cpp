#include "sdk/cloud/local_cloud_store.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "base/console.h"
#include "base/files.h"
#include "engine/application.h"
#include "engine/core/errors.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;
using engine::application::Post;

// A value is a backup of a few kilobytes: anything near this is not one of ours, and is not read whole at each start.
constexpr std::uintmax_t kLargestValue = 1U << 20U;
// An upload takes a moment; a file that it left aside this long ago was abandoned by a copy that was killed. A younger
// one may be another copy's upload under way, in a folder that several copies share.
constexpr std::chrono::hours kAbandonedUpload{1};

// Another device may put anything in the folder, so only a regular file is read, never through a link. A file that is
// there but unreadable must not pass for a removed key; one that is refused is no backup of ours, so it reads as none.
std::string ReadValue(const fs::path& file) {
    return base::ReadRegularFile(file, kLargestValue).value_or("");
}

void WriteValue(const fs::path& file, const std::string& value) {
    if (value.empty()) {
        base::RemoveFile(file);
    } else {
        base::ReplaceFile(file, value);
    }
}

}  // namespace

LocalCloudStore::LocalCloudStore(fs::path cloudFolder, fs::path seenFolder, const std::vector<std::string>& keys)
    : _cloudFolder(std::move(cloudFolder)), _seenFolder(std::move(seenFolder)) {
    for (const std::string& key : keys) {
        base::RemoveLeftoversOf(_cloudFolder / key, kAbandonedUpload);
        // One that is refused is set aside and counts as none, so that a backup there is announced as new.
        try {
            _seen[key] = ReadValue(_seenFolder / key);
        } catch (const std::runtime_error& refusal) {
            _seen[key].clear();
            const auto aside = base::SetAside(_seenFolder / key);
            engine::ReportWarning(refusal.what() +
                                  (aside ? ", and is kept as " + aside->filename().string() : std::string()));
        }
    }
}

std::string LocalCloudStore::GetString(const std::string& key) const {
    for (const Values* values : {&_unsent, &_seen}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

void LocalCloudStore::SetString(const std::string& key, std::string value) {
    _unsent[key] = std::move(value);
}

// The files are exchanged inside the call, so that quitting right after a save loses nothing.
void LocalCloudStore::Synchronise() {
    bool success = false;
    try {
        success = !failures.unreachable && Exchange();
        _lastFailure.clear();
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
    Post([this, success] { synchroniseComplete(success); });
}

bool LocalCloudStore::Exchange() {
    Download();
    if (!std::exchange(_hasSynchronised, true)) Post([this] { userChanged(CloudAccountStatus::Available, {}); });
    if (_unsent.empty()) return true;

    if (failures.quotaExceeded) AnnounceChange(CloudChangeReason::QuotaViolationChange);
    if (_unannouncedChanges > 0) {
        _unsent.clear();
        return false;
    }
    Upload();
    return true;
}

void LocalCloudStore::Download() {
    bool changed = false;
    for (auto& [key, seen] : _seen) {
        std::string value;
        try {
            value = ReadValue(_cloudFolder / key);
            _refusals.erase(key);
        } catch (const base::RefusedFile& refusal) {
            if (std::exchange(_refusals[key], refusal.what()) != refusal.what()) Tell(refusal.what());
        }
        if (value == seen) continue;
        seen = std::move(value);
        changed = true;
    }
    if (!changed) return;
    AnnounceChange(_hasSynchronised ? CloudChangeReason::ServerChange : CloudChangeReason::InitialSyncChange);
}

void LocalCloudStore::Upload() {
    for (const auto& [key, value] : _unsent) {
        WriteValue(_cloudFolder / key, value);
        _seen[key] = value;
        WriteValue(_seenFolder / key, value);
    }
    _unsent.clear();
}

// Told once while it lasts, as the same file in the way fails every synchronisation.
void LocalCloudStore::Fail(const std::string& failure) {
    if (std::exchange(_lastFailure, failure) == failure) return;
    base::console::Error("The cloud folder cannot be used: " + failure);
    Post([this, text = Error(failure)] { userChanged(CloudAccountStatus::NoAccount, text); });
}

void LocalCloudStore::Tell(const std::string& line) {
    base::console::Warning(line);
    log(line);
}

void LocalCloudStore::AnnounceChange(CloudChangeReason reason) {
    ++_unannouncedChanges;
    Post([this, reason] {
        --_unannouncedChanges;
        savedDataChanged(reason);
        // Only now, so that a change is announced again by the next run if this one ends before it was heard.
        for (const auto& [key, value] : _seen) WriteValue(_seenFolder / key, value);
    });
}

}  // namespace sdk
