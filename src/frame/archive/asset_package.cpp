/*
 * Unpacks a zip into memory and turns its entries into engine objects on request. LoadAsset finds
 * the entry by its full name, lets AssetKind<T> check the extension and decode the bytes, and
 * keeps the object in _loaded beside a function that can empty it. Later requests for that name
 * get the kept object. Unload runs those functions if asked to and then drops objects and entries
 * alike.
 */
#include "frame/archive/asset_package.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio.h"
#include "engine/draw/images/sprite.h"
#include "engine/resources.h"
#include "frame/encoding/encryption_utility.h"

namespace SW {
namespace {

// What the package needs to know of an asset type: its extensions, how to decode it, and how to
// empty an object that others still hold. The general template has no body, so LoadAsset does not
// compile for a type without a specialization.
template <class T>
struct AssetKind;

template <>
struct AssetKind<engine::TextResource> {
    static constexpr std::array kExtensions{".txt", ".csv", ".json", ".bytes"};
    static std::shared_ptr<engine::TextResource> Decode(const std::string& name, const std::string& bytes) {
        return std::make_shared<engine::TextResource>(engine::TextResource{name, bytes});
    }
    static void Empty(engine::TextResource& text) { text.text.clear(); }
};

template <>
struct AssetKind<engine::Sprite> {
    static constexpr std::array kExtensions{".png", ".jpg"};
    static std::shared_ptr<engine::Sprite> Decode(const std::string& name, const std::string& bytes) {
        const engine::SpriteRef whole = engine::MakeSprite(engine::Texture::Decode(bytes));
        // The package works on a copy of its own, which takes the asset's name here and may lose
        // its picture in Empty.
        auto sprite = whole ? std::make_shared<engine::Sprite>(*whole) : nullptr;
        if (sprite) sprite->name = name;
        return sprite;
    }
    // Holders of the sprite still find a texture, of one pixel, instead of a null pointer.
    static void Empty(engine::Sprite& sprite) { sprite.texture = std::make_shared<engine::Texture>(1, 1); }
};

template <>
struct AssetKind<engine::AudioClip> {
    static constexpr std::array kExtensions{".wav", ".flac", ".ogg"};
    static std::shared_ptr<engine::AudioClip> Decode(const std::string& name, const std::string& bytes) {
        auto sound = engine::Global<engine::Audio>().Mixer().Load(platform::DecodeSound(bytes));
        return sound ? std::make_shared<engine::AudioClip>(engine::AudioClip{name, std::move(sound)}) : nullptr;
    }
    static void Empty(engine::AudioClip& clip) {
        const platform::Pcm silence{.sampleRate = 48000, .channels = 1, .samples = {0}};
        clip.sound = engine::Global<engine::Audio>().Mixer().Load(silence);
    }
};

template <>
struct AssetKind<engine::SkeletonData> {
    static constexpr std::array kExtensions{".skeleton"};
    static std::shared_ptr<engine::SkeletonData> Decode(const std::string& /*name*/, const std::string& bytes) {
        try {
            // Parse reports bad data by throwing, which becomes the null that LoadAsset hands on
            // for a damaged asset.
            return engine::SkeletonData::Parse(bytes);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    // Running skeletons point into the data, and its pictures are not the package's.
    static void Empty(engine::SkeletonData& /*data*/) {}
};

}  // namespace

std::shared_ptr<AssetPackage> AssetPackage::FromBytes(std::string_view zipBytes) {
    auto entries = Unzip(zipBytes);
    if (!entries) return nullptr;
    auto package = std::make_shared<AssetPackage>();
    package->_entries = std::move(*entries);
    return package;
}

std::shared_ptr<AssetPackage> AssetPackage::FromEncrypted(std::string_view bytes) {
    const auto zipBytes = EncryptionUtility::DecryptData(bytes, EncryptType::File);
    return zipBytes ? FromBytes(*zipBytes) : nullptr;
}

std::vector<std::string> AssetPackage::AssetNames() const {
    std::vector<std::string> names;
    std::ranges::transform(_entries, std::back_inserter(names), &ArchiveEntry::name);
    return names;
}

std::vector<std::string> AssetPackage::NamesUnder(std::string_view assetName) const {
    // For "ui/panel.png" the folder is "ui/panel/". That keeps "ui/panel/a.png", while the closing
    // slash shuts out "ui/panel2.png".
    const std::string folder = std::filesystem::path(assetName).replace_extension().string() + "/";
    std::vector<std::string> names = AssetNames();
    std::erase_if(names, [&](const std::string& name) { return name != assetName && !name.starts_with(folder); });
    return names;
}

template <class T>
std::shared_ptr<T> AssetPackage::LoadAsset(std::string_view assetName) {
    const std::filesystem::path path = assetName;
    const auto entry = std::ranges::find(_entries, assetName, &ArchiveEntry::name);
    // The comparison is exact, so ".PNG" does not count as ".png".
    if (entry == _entries.end() || std::ranges::count(AssetKind<T>::kExtensions, path.extension().string()) == 0) {
        return nullptr;
    }
    LoadedObject& loaded = _loaded[entry->name];
    if (!loaded.object) {
        // The object is named by the stem alone: "ui/panel.png" becomes "panel".
        const std::shared_ptr<T> object = AssetKind<T>::Decode(path.stem(), entry->bytes);
        // A failed decode stores a null object, so the next request decodes again. The function
        // dereferences the object, which is why Unload tests for null before calling it.
        loaded = {object, [object] { AssetKind<T>::Empty(*object); }};
    }
    // The cast relies on no extension being listed for two kinds: the check above then lets a name
    // through for a single T, the one it was stored as.
    return std::static_pointer_cast<T>(loaded.object);
}

// The template's body is visible in this file only, so other files link against these four. A new
// kind needs an AssetKind and a line here.
template std::shared_ptr<engine::TextResource> AssetPackage::LoadAsset(std::string_view);
template std::shared_ptr<engine::Sprite> AssetPackage::LoadAsset(std::string_view);
template std::shared_ptr<engine::AudioClip> AssetPackage::LoadAsset(std::string_view);
template std::shared_ptr<engine::SkeletonData> AssetPackage::LoadAsset(std::string_view);

void AssetPackage::Unload(bool unloadAllLoadedObjects) {
    for (const auto& [name, loaded] : _loaded) {
        // Emptying changes the shared object itself, so whoever holds it sees the change. Without
        // the flag, it lives on intact for as long as it is held.
        if (unloadAllLoadedObjects && loaded.object) loaded.makeEmpty();
    }
    _loaded.clear();
    _entries.clear();
}

}  // namespace SW
