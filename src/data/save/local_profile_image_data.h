// The stored index of cached profile images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/time/date_time.h"

namespace SW {

struct LocalProfileImageData {
    struct UserInfo {
        int profileType = 0;
        std::string userID = "0";
        // A file time: ticks since 1601-01-01 UTC.
        std::int64_t downloadTime = 0;
        RECORD(profileType, userID, downloadTime)

        base::DateTime DownloadTime() const { return base::DateTime::FromFileTime(downloadTime); }
        void SetDownloadTime(base::DateTime time) { downloadTime = time.ToFileTime(); }
    };

    std::vector<UserInfo> imageList;
    RECORD(imageList)

    // An entry of the same type and user only gets the new time.
    void AddItem(int profileType, const std::string& userID, base::DateTime downloadTime);
    // Removes the user's first entry, and gives whether there was one.
    bool RemoveItem(const std::string& userID);
    void Clear() { imageList.clear(); }
};

}  // namespace SW
