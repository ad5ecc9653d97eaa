/*
 * Finds a package by name and works out which asset in it is meant, for the typed loaders in the
 * header. The immediate and the asynchronous path share StoredName and AssetIn, so they pick the
 * same asset and differ in how the package is fetched and when the answer arrives.
 */
#include "frame/resources/package_load.h"

#include "base/text/strings.h"
#include "engine/application.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/utility/common_utility.h"

namespace SWUtility::ResourceLoad {
namespace {

using SW::AssetPackageManager;

std::string StoredName(std::string_view bundleName) {
    return AssetPackageManager::Instance().GetRemapVariantName(base::ToLower(bundleName));
}

detail::PackagedAsset AssetIn(const SW::LoadedPackagePtr& loaded, const AssetName& assetName) {
    if (!loaded) return {};
    if (assetName) {
        // Prefix and name are joined first and lowered together, so capitals in either make no
        // difference.
        return {loaded->_assetBundle, base::ToLower(engine::application::Settings().packageAssetPrefix + *assetName)};
    }
    const std::vector<std::string> names = loaded->_assetBundle->AssetNames();
    return names.empty() ? detail::PackagedAsset{} : detail::PackagedAsset{loaded->_assetBundle, names.front()};
}

}  // namespace

detail::PackagedAsset detail::Locate(std::string_view bundleName, const AssetName& assetName) {
    return AssetIn(AssetPackageManager::Instance().Load(StoredName(bundleName)), assetName);
}

void detail::LocateAsync(std::string_view bundleName, AssetName assetName, Callback<const PackagedAsset&> callback) {
    // The lambda holds copies of the asset name and the callback, because it may run after this
    // function has returned.
    AssetPackageManager::Instance().LoadAsync(StoredName(bundleName), [=](const SW::LoadedPackagePtr& loaded) {
        const PackagedAsset asset = AssetIn(loaded, assetName);
        // A failure is reported at once, while a found asset waits for the next frame.
        if (!asset.package) return callback(asset);
        CommonUtility::Invoke([=] { callback(asset); }, InvokeDelayType::NextFrame);
    });
}

void ClearBundle(std::string_view bundleName, bool unloadAllLoadedObjects) {
    AssetPackageManager::Instance().ClearAssetPackage(bundleName, unloadAllLoadedObjects);
}

}  // namespace SWUtility::ResourceLoad
