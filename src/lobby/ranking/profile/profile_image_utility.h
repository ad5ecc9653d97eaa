// Players' profile pictures: packaged ones, and downloaded ones with a cache in memory and on disk.
#pragma once

#include <string>
#include <vector>

#include "base/time/date_time.h"
#include "engine/draw/images/image.h"
#include "frame/vocabulary.h"

namespace SW::ProfileImageUtility {

// Default is packaged, Custom is on our picture server, and SNSUrl is at an address of its own.
enum class ProfileImageType { None, Default, Custom, SNSUrl };

inline constexpr int kDefaultPictures = 10;
inline constexpr std::size_t kPicturesInMemory = 10;

struct LoadedImage {
    ProfileImageType type{};
    std::string userID;
    engine::SpriteRef picture;
    base::DateTime lastAccess;
};

// Both get the user id first.
using OnLoaded = Callback<const std::string&, engine::SpriteRef>;
using OnError = Callback<const std::string&, const std::string&>;

// The image is empty until a download ends; a failed one leaves the first packaged picture on it.
void SetProfileImage(Ref<engine::Image> image, ProfileImageType type, const std::string& userID, int profileIndex = 1,
                     const std::string& profileUrl = {});
// Gives only a packaged picture back; every kind reaches `onLoaded`. An index outside 1 to 10 is 1.
engine::SpriteRef GetProfileImage(ProfileImageType type, const std::string& userID, int index,
                                  const std::string& address, OnLoaded onLoaded, OnError onError = {});
// From memory, from disk, or else from the address, one download at a time. The id becomes part of a file name, so
// one that holds a separator or ".." is refused.
void DownloadTexture(ProfileImageType type, const std::string& userID, const std::string& address, OnLoaded onLoaded,
                     OnError onError = {});

const std::vector<LoadedImage>& LoadImageList();
// There is no picture to show during a download.
inline engine::SpriteRef LoadingImage() {
    return nullptr;
}
void ClearLoadTexture();
// Deletes the disk index and every stored picture.
void ClearDataFile();
// As JPEG; empty for no picture.
std::string ConvertToBytes(const engine::TextureRef& texture);

}  // namespace SW::ProfileImageUtility
