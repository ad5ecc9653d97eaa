// Loading assets from the packages in the cache. Every failure gives null.
//
// An asset is named as inside its package, without the common prefix: "Icon.png". Without a name the package's first
// asset is meant. A package stays loaded until ClearBundle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/archive/asset_package.h"
#include "frame/vocabulary.h"

namespace SWUtility::ResourceLoad {

using AssetName = std::optional<std::string>;

namespace detail {
// The package is null when there is no such package, or no asset to take from it.
struct PackagedAsset {
    std::shared_ptr<SW::AssetPackage> package;
    std::string fullName;

    template <class T>
    std::shared_ptr<T> Load() const {
        return package ? package->LoadAsset<T>(fullName) : nullptr;
    }
};
PackagedAsset Locate(std::string_view bundleName, const AssetName& assetName);
void LocateAsync(std::string_view bundleName, AssetName assetName, Callback<const PackagedAsset&> callback);
}  // namespace detail

template <class T>
std::shared_ptr<T> Load(std::string_view bundleName, const AssetName& assetName) {
    return detail::Locate(bundleName, assetName).Load<T>();
}

// The asset and its sub-assets, as far as they are of type T.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> LoadAll(std::string_view bundleName, const AssetName& assetName) {
    const auto [package, fullName] = detail::Locate(bundleName, assetName);
    if (!package) return std::nullopt;
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : package->NamesUnder(fullName)) {
        if (auto asset = package->template LoadAsset<T>(name)) assets.push_back(std::move(asset));
    }
    return assets;
}

template <class T>
void LoadAsync(std::string_view bundleName, AssetName assetName, Callback<std::shared_ptr<T>> callback) {
    detail::LocateAsync(bundleName, std::move(assetName),
                        [callback](const detail::PackagedAsset& asset) { callback(asset.Load<T>()); });
}

void ClearBundle(std::string_view bundleName, bool unloadAllLoadedObjects);

}  // namespace SWUtility::ResourceLoad
