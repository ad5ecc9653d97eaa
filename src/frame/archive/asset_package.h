// A loaded asset package: a zip of data-only assets, decoded when they are asked for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/archive/zip_archive.h"

namespace SW {

// An asset's extension says what it is: a TextResource (.txt, .csv, .json, .bytes), a Sprite (.png, .jpg), an
// AudioClip (.wav, .flac, .ogg) or SkeletonData (.skeleton).
class AssetPackage {
public:
    // Null unless the bytes are a package.
    static std::shared_ptr<AssetPackage> FromBytes(std::string_view zipBytes);
    // The same for a package as the server delivers it: under the file cipher.
    static std::shared_ptr<AssetPackage> FromEncrypted(std::string_view bytes);

    std::vector<std::string> AssetNames() const;
    // The asset itself and its sub-assets, which lie in a folder of its name.
    std::vector<std::string> NamesUnder(std::string_view assetName) const;

    // Null when it is missing, damaged or of another type. One name always gives the same object.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName);

    // Nothing can be loaded afterwards. With the flag, the objects already handed out are emptied too.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct LoadedObject {
        std::shared_ptr<void> object;
        std::function<void()> makeEmpty;
    };

    std::vector<ArchiveEntry> _entries;
    std::map<std::string, LoadedObject> _loaded;
};

}  // namespace SW
