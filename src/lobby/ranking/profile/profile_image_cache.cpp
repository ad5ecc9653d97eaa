/*
 * Keeps downloaded pictures in a short list in memory and as files in a folder, with a saved index
 * that says which files count. Find and Add keep the list ordered by use, so the entry to evict is
 * at the front. ReadStored and Store handle the files alone; it is Add that enters a picture in
 * the index, so a caller that stores a file has to add it too.
 */
#include "lobby/ranking/profile/profile_image_cache.h"

#include <algorithm>
#include <stdexcept>

#include "base/files.h"
#include "base/text/format.h"
#include "data/save/off_line_data_manager.h"
#include "engine/application.h"
#include "frame/logging/common_debug.h"
#include "frame/utility/data_folder_names.h"

namespace SW::ProfileImageUtility {
namespace {

// Far above a profile picture.
constexpr std::uintmax_t kLargestPicture = 16U << 20U;

// Type and id together name the file, so Custom, whose value is 2, with the id "abc" gives
// "2_abc.data". Reordering the enum would detach the files already stored.
std::filesystem::path FileOf(const PictureKey& key) {
    return PictureCache::Folder() / base::Format("{0}_{1}.data", static_cast<int>(key.type), key.userID);
}

// The result refers to the key without copying it, so it must not outlive the key.
auto IsEntryOf(const PictureKey& key) {
    return [&key](const LoadedImage& entry) { return entry.type == key.type && entry.userID == key.userID; };
}

bool IsIndexed(const PictureKey& key) {
    return std::ranges::any_of(OffLineDataManager::Instance().ProfileImage.imageList, [&key](const auto& entry) {
        return entry.profileType == static_cast<int>(key.type) && entry.userID == key.userID;
    });
}

}  // namespace

bool PictureKey::IsSafe() const {
    // Taking the character as unsigned keeps the bytes of non-ASCII text above the space; as
    // negative values they would be refused as control characters.
    const auto isUnsafe = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !userID.empty() && std::ranges::none_of(userID, isUnsafe) && userID.find("..") == std::string::npos;
}

PictureCache::PictureCache() {
    OffLineDataManager::Instance().LoadProfileImageData();
}

std::filesystem::path PictureCache::Folder() {
    return engine::application::DataFolder() / DataFolderNames::kProfileImages;
}

engine::SpriteRef PictureCache::Find(const PictureKey& key) {
    const auto found = std::ranges::find_if(images, IsEntryOf(key));
    if (found == images.end()) return nullptr;
    // Moves the entry to the end and keeps the order of the rest: finding B in A, B, C leaves A,
    // C, B.
    std::rotate(found, found + 1, images.end());
    images.back().lastAccess = base::DateTime::Now();
    return images.back().picture;
}

void PictureCache::Add(const PictureKey& key, engine::SpriteRef picture) {
    // Dropping the key's old entry first avoids a duplicate, and keeps a mere replacement from
    // evicting some other picture when the list is full.
    std::erase_if(images, IsEntryOf(key));
    if (images.size() >= kPicturesInMemory) images.erase(images.begin());
    const base::DateTime now = base::DateTime::Now();
    images.push_back({key.type, key.userID, std::move(picture), now});
    OffLineDataManager::Instance().ProfileImage.AddItem(static_cast<int>(key.type), key.userID, now);
    OffLineDataManager::Instance().SaveProfileImageData();
}

engine::SpriteRef PictureCache::ReadStored(const PictureKey& key) {
    // A file that the index does not list is not even opened.
    if (!IsIndexed(key)) return nullptr;
    const auto bytes = base::ReadRegularFile(FileOf(key), kLargestPicture);
    return bytes ? engine::MakeSprite(engine::Texture::Decode(*bytes)) : nullptr;
}

void PictureCache::Store(const PictureKey& key, std::string_view bytes) {
    // A failed write costs only the file: the caller goes on and can still use the picture from
    // memory.
    try {
        base::ReplaceFile(FileOf(key), bytes);
    } catch (const std::system_error& error) {
        CommonDebug::Logf("WriteTextureFile Error! Message : {0}", error.what());
    }
}

}  // namespace SW::ProfileImageUtility
