// The rows of the tables that come from the content server.
#pragma once

#include <string>

#include "base/record.h"
#include "data/tables/text_rows.h"

namespace SW {

// A type of its own with the key, value and columns of its base, so its rows cannot be mixed up
// with those of KeyValueInfo.
struct PreferenceCSVData : KeyValueInfoCSVData {};

struct CheckUserListCSVData {
    std::string TarneID;

    const std::string& PrimaryKey() const { return TarneID; }
    RECORD(TarneID)
};

struct TestDeviceCSVData {
    std::string DeviceID;

    const std::string& PrimaryKey() const { return DeviceID; }
    RECORD(DeviceID)
};

struct BundleDownloadInfoCSVData {
    int Index = 0;
    std::string DownloadBundleName;

    int PrimaryKey() const { return Index; }

    // The column names differ from the members' names, so they are written out; renaming a member
    // must leave them alone.
    void Members(auto& visit) {
        visit("index", Index);
        visit("assetBundleName", DownloadBundleName);
    }
};

}  // namespace SW
