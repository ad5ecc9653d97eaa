// The platform's cloud key-value store. Reach it as engine::Service<CloudStore>().
#pragma once

#include <string>

#include "base/signal.h"
#include "sdk/common/error.h"

namespace sdk {

enum class CloudChangeReason { ServerChange, InitialSyncChange, QuotaViolationChange, AccountChange };
enum class CloudAccountStatus { NoAccount, Available };

// Reads and writes work on the device's copy; Synchronise exchanges it with the cloud.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    // Empty for a missing key.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void RemoveKey(const std::string& key) = 0;
    // Ends in exactly one synchroniseComplete, on a later frame and after any other notice that it causes.
    virtual void Synchronise() = 0;

    base::Signal<CloudAccountStatus, const Error&> userChanged;
    // Never raised for this device's own writes.
    base::Signal<CloudChangeReason> savedDataChanged;
    base::Signal<bool /*success*/> synchroniseComplete;
};

}  // namespace sdk
