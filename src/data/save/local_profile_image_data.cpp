/*
 * Keeps the list of cached profile images to one entry per type and user when adding, by a linear
 * search; removal goes by the user alone.
 */
#include "data/save/local_profile_image_data.h"

#include <algorithm>

namespace SW {

void LocalProfileImageData::AddItem(int profileType, const std::string& userID, base::DateTime downloadTime) {
    const auto found = std::ranges::find_if(
        imageList, [&](const UserInfo& entry) { return entry.profileType == profileType && entry.userID == userID; });
    UserInfo& entry = found != imageList.end() ? *found : imageList.emplace_back(UserInfo{profileType, userID});
    entry.SetDownloadTime(downloadTime);
}

bool LocalProfileImageData::RemoveItem(const std::string& userID) {
    // An entry of the same user under another type stays, so clearing a user out takes repeated
    // calls until this gives false.
    const auto found = std::ranges::find(imageList, userID, &UserInfo::userID);
    if (found == imageList.end()) return false;
    imageList.erase(found);
    return true;
}

}  // namespace SW
