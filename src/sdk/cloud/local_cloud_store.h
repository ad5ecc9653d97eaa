// A cloud store that is a folder with a file a key. Devices that share the folder share the cloud.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/callback.h"
#include "sdk/cloud/cloud_store.h"

namespace sdk {

// When another device's write meets an unsent one of ours, theirs stands and the synchronisation fails: progress is
// never overwritten before the player has been told of it.
class LocalCloudStore : public CloudStore {
public:
    // `seenFolder` is this device's copy, kept across runs to tell other devices' writes from our own.
    // Other devices are watched for `keys` and for any key that is written here. What an earlier run left written aside
    // for `keys` in the cloud folder is removed.
    LocalCloudStore(std::filesystem::path cloudFolder, std::filesystem::path seenFolder,
                    const std::vector<std::string>& keys);

    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, std::string value) override;
    void RemoveKey(const std::string& key) override { SetString(key, {}); }
    void Synchronise() override;

    struct Failures {
        bool unreachable = false;
        bool quotaExceeded = false;
    } failures;
    // Where a file refused in the folder is told, beside the console; a failure is told by userChanged.
    base::Callback<const std::string&> log;

private:
    using Values = std::map<std::string, std::string>;

    bool Exchange();
    void Download();
    void Upload();
    void AnnounceChange(CloudChangeReason reason);
    void Fail(const std::string& failure);
    void Tell(const std::string& line);

    std::filesystem::path _cloudFolder;
    std::filesystem::path _seenFolder;
    // An empty value is a missing key.
    Values _seen;
    Values _unsent;
    bool _hasSynchronised = false;
    int _unannouncedChanges = 0;
    std::string _lastFailure;
    // By key, what was last refused at its name.
    Values _refusals;
};

}  // namespace sdk
