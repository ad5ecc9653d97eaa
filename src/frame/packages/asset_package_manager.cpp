/*
 * Decides which packages in the data folder are stored and current, and deletes the ones that are
 * not wanted. PackageFile turns a name into a path or refuses it, and the lookups and deletions
 * here go through it. Being current means that the manifest's hash equals the recorded one, so a
 * file and its record entry are removed together, the file first. The constructor makes the folder
 * and works out the server address, and goes on with a logged error if the folder cannot be made.
 */
#include "frame/packages/asset_package_manager.h"

#include <system_error>
#include <vector>

#include "base/files.h"
#include "base/text/strings.h"
#include "engine/application.h"
#include "frame/logging/common_debug.h"
#include "frame/packages/asset_package_utility.h"
#include "frame/utility/data_folder_names.h"

namespace SW {

AssetPackageManager::AssetPackageManager() {
    try {
        base::MakeFolder(Folder());
    } catch (const std::system_error& error) {
        CommonDebug::LogError(std::string("The package folder cannot be created: ") + error.what());
    }
    SetSourceAssetPackageURL();
}

std::filesystem::path AssetPackageManager::Folder() {
    return engine::application::DataFolder() / DataFolderNames::kPackages;
}

std::optional<std::filesystem::path> AssetPackageManager::PackageFile(std::string_view bundleName) {
    // The check comes before the join because the path operator drops the folder when its right
    // side is absolute.
    if (!base::IsSafeRelativeName(bundleName)) return std::nullopt;
    return Folder() / bundleName;
}

Hash128 AssetPackageManager::GetAssetPackageHash(std::string_view bundleName) const {
    return _assetBundleManifest ? _assetBundleManifest->HashOf(bundleName) : _bundleInfo.GetBundleHash(bundleName);
}

bool AssetPackageManager::IsCached(std::string_view bundleName) const {
    const auto file = PackageFile(bundleName);
    std::error_code ignored;
    // Without a manifest both sides are the recorded hash, so the existence of the file alone
    // decides.
    return file && std::filesystem::is_regular_file(*file, ignored) &&
           GetAssetPackageHash(bundleName) == _bundleInfo.GetBundleHash(bundleName);
}

void AssetPackageManager::HashCachingDataDelete() {
    if (!_assetBundleManifest) return;
    // The loop runs over a copy, since RemoveBundleInfo changes the list that it was taken from.
    for (const HashInfo& entry : std::vector(_bundleInfo.Hashes()._bundleHashInfo)) {
        if (_assetBundleManifest->HashOf(entry._bundleName).IsValid()) continue;
        DeletePackageFile(entry._bundleName);
        _bundleInfo.RemoveBundleInfo(entry._bundleName);
    }
}

void AssetPackageManager::DeleteCachingData(std::string_view bundleName) {
    const std::string name = base::ToLower(bundleName);
    DeletePackageFile(name);
    if (_bundleInfo.RemoveBundleInfo(name)) _bundleInfo.SaveBundleHashInfo();
}

void AssetPackageManager::DeletePackageFile(std::string_view bundleName) {
    const auto file = PackageFile(bundleName);
    try {
        if (file) base::RemoveFile(*file);
    } catch (const std::system_error& error) {
        CommonDebug::LogError(error.what());
    }
}

void AssetPackageManager::SetSourceAssetPackageURL() {
    _baseDownloadingURL =
        AssetPackageUtility::BundleServerURL() + "Global/" + AssetPackageUtility::GetPlatformName() + "/";
}

}  // namespace SW
