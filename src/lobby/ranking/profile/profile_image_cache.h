// Where downloaded profile pictures are kept: the most recently used in memory, and all of them on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/ranking/profile/profile_image_utility.h"

namespace SW::ProfileImageUtility {

struct PictureKey {
    ProfileImageType type{};
    std::string userID;

    // Whether the id can be part of a file name.
    bool IsSafe() const;
};

class PictureCache {
public:
    // Reads the disk index.
    PictureCache();
    static PictureCache& Instance() { return Global<PictureCache>(); }
    static std::filesystem::path Folder();

    // Null when it is not in memory. Finding it counts as a use.
    engine::SpriteRef Find(const PictureKey& key);
    // Also enters it in the disk index.
    void Add(const PictureKey& key, engine::SpriteRef picture);

    // Null when the index does not list it, or its file is missing or no picture. Throws std::runtime_error when the
    // file is there but cannot be read, or is no regular file of a picture's size.
    static engine::SpriteRef ReadStored(const PictureKey& key);
    // A failure is logged.
    static void Store(const PictureKey& key, std::string_view bytes);

    // The least recently used comes first.
    std::vector<LoadedImage> images;
};

}  // namespace SW::ProfileImageUtility
