// The cache of asset packages in the data folder. Making it creates the folder and reads the two record files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/packages/asset_package_info.h"
#include "frame/packages/package_manifest.h"
#include "frame/vocabulary.h"

namespace SW {

// A package name that is absolute, or holds ".." or NUL, names no file: it is never cached and never deleted.
class AssetPackageManager : public base::Tracked {
public:
    AssetPackageManager();
    static AssetPackageManager& Instance() { return Global<AssetPackageManager>(); }

    static std::optional<std::filesystem::path> PackageFile(std::string_view bundleName);
    AssetPackageInfo& BundleInfo() { return _bundleInfo; }

    // Nothing until one has been downloaded.
    const std::optional<PackageManifest>& AssetPackageManifest() const { return _assetBundleManifest; }
    void SetManifest(PackageManifest manifest) { _assetBundleManifest = std::move(manifest); }

    // The manifest's hash or, without a manifest, the recorded one.
    Hash128 GetAssetPackageHash(std::string_view bundleName) const;
    // Stored, and current as far as the manifest can tell.
    bool IsCached(std::string_view bundleName) const;
    // Drops the stored packages that the manifest no longer lists. The next save writes the shortened record.
    void HashCachingDataDelete();
    void DeleteCachingData(std::string_view bundleName);

    const std::string& BaseDownloadingURL() const { return _baseDownloadingURL; }
    // Both work the base address out anew from the selected environment.
    void SetDevelopmentAssetPackageServer() { SetSourceAssetPackageURL(); }
    void SetSourceAssetPackageURL();

    void DefaultBundleDownLoadStop();

private:
    static std::filesystem::path Folder();
    static void DeletePackageFile(std::string_view bundleName);

    std::optional<PackageManifest> _assetBundleManifest;
    std::string _baseDownloadingURL;
    AssetPackageInfo _bundleInfo;
    RoutineHandle _defaultBundleDownloadCoroutine;
};

}  // namespace SW
