/*
 * Turns stored package files into loaded packages and keeps them in a map by name. Both ways of
 * loading read and decrypt the file through ReadStoredPackage; the direct one registers the result
 * at once, while the routine waits a frame and hands it to a callback, which may register it. A
 * set of names being loaded makes a second request for the same package wait for the first.
 * Dependencies and variants come from the manifest, and without one there are none.
 */
#include <algorithm>

#include "base/files.h"
#include "base/text/strings.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/logging/common_debug.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/utility/common_utility.h"
#include "platform/http.h"

namespace SW {
namespace {

constexpr float kDependencyPollSeconds = 0.1f;

// Decrypted; nothing when it is missing or refused, as a package that the server never sent would be.
std::optional<std::string> ReadStoredPackage(std::string_view bundleName) {
    const auto file = AssetPackageManager::PackageFile(bundleName);
    std::optional<std::string> bytes;
    try {
        // A file larger than the server's largest reply is refused. The handler also takes file
        // errors, since std::system_error derives from std::runtime_error.
        if (file) bytes = base::ReadRegularFile(*file, platform::kLargestReply);
    } catch (const std::runtime_error& error) {
        CommonDebug::LogError(error.what());
    }
    return bytes ? EncryptionUtility::DecryptData(*bytes, EncryptType::File) : std::nullopt;
}

// Keeps a name in a set for as long as it lives, however its routine ends.
class NameInSet {
public:
    // The iterator stays valid while other names come and go, as std::set guarantees. The name
    // must not be in the set yet, or this object would remove another's entry; LoadAsyncBundle
    // checks that first.
    NameInSet(std::set<std::string>& names, const std::string& name)
        : _names(names), _place(names.insert(name).first) {}
    // A copy would erase the same place twice.
    NameInSet(const NameInSet&) = delete;
    NameInSet& operator=(const NameInSet&) = delete;
    ~NameInSet() { _names.erase(_place); }

private:
    std::set<std::string>& _names;
    std::set<std::string>::iterator _place;
};

}  // namespace

LoadedPackagePtr AssetPackageManager::Load(std::string_view bundleName) {
    const std::string name = base::ToLower(bundleName);
    if (auto loaded = LoadInternal(name)) return loaded;
    const auto bytes = ReadStoredPackage(name);
    return bytes ? Register(name, AssetPackage::FromBytes(*bytes)) : nullptr;
}

// Compares the name exactly. Load and LoadCommonBundle lower the case before they come here.
LoadedPackagePtr AssetPackageManager::LoadInternal(const std::string& bundleName) const {
    const auto found = _loadedAssetPackages.find(bundleName);
    return found == _loadedAssetPackages.end() ? nullptr : found->second;
}

std::vector<LoadedPackagePtr> AssetPackageManager::LoadSyncDependencies(const std::string& bundleName) const {
    std::vector<LoadedPackagePtr> packages;
    // A dependency that is not loaded leaves a null in its place, so the result matches the
    // manifest's list in length and order.
    for (const std::string& dependency : DependenciesOf(bundleName)) packages.push_back(LoadSync(dependency));
    return packages;
}

// A package that is registered already stays.
LoadedPackagePtr AssetPackageManager::Register(const std::string& bundleName, std::shared_ptr<AssetPackage> package) {
    if (!package) return nullptr;
    const auto record = std::make_shared<LoadedAssetPackage>(LoadedAssetPackage{std::move(package)});
    // If Load registers a package while a routine is still loading it, the routine's copy is
    // dropped and its caller gets the one in the map.
    return _loadedAssetPackages.try_emplace(bundleName, record).first->second;
}

void AssetPackageManager::LoadAsyncInternal(const std::string& bundleName, Callback<LoadedPackagePtr> callback) {
    if (const auto loaded = LoadInternal(bundleName)) return callback(loaded);
    // The lambda holds copies of the name and the callback, because the routine goes on after this
    // call has returned.
    SWUtility::CommonUtility::StartCoroutine(LoadAsyncBundle(
        bundleName,
        [=, this](std::shared_ptr<AssetPackage> package) { callback(Register(bundleName, std::move(package))); }));
}

Routine AssetPackageManager::LoadAsyncBundle(std::string bundleName, Callback<std::shared_ptr<AssetPackage>> callback) {
    if (_asyncloadingBundle.contains(bundleName)) {
        co_await Until([&] { return !_asyncloadingBundle.contains(bundleName); });
        // The waiting request reads nothing itself: it gets null unless the first request's
        // callback has registered the package.
        const auto loaded = LoadInternal(bundleName);
        co_return callback(loaded ? loaded->_assetBundle : nullptr);
    }
    const auto bytes = ReadStoredPackage(bundleName);
    if (!bytes) co_return callback(nullptr);

    // The name leaves the set when the routine ends, which is after the callback below. A waiting
    // request therefore does not look before the package could be registered.
    const NameInSet loading(_asyncloadingBundle, bundleName);
    co_await NextFrame();
    callback(AssetPackage::FromBytes(*bytes));
}

std::vector<std::string> AssetPackageManager::DependenciesOf(const std::string& bundleName) const {
    return _assetBundleManifest ? _assetBundleManifest->DependenciesOf(bundleName) : std::vector<std::string>();
}

Routine AssetPackageManager::LoadInTurn(std::vector<std::string> bundleNames) {
    for (const std::string& name : bundleNames) {
        // Packages already loaded are passed over, and one that fails is not registered but does
        // not end the list.
        if (LoadInternal(name)) continue;
        co_await LoadAsyncBundle(name,
                                 [&](std::shared_ptr<AssetPackage> package) { Register(name, std::move(package)); });
    }
}

Routine AssetPackageManager::LoadAsyncDependencies(std::string bundleName) {
    co_await LoadInTurn(DependenciesOf(bundleName));
}

Routine AssetPackageManager::LoadAsyncDependencies(std::string bundleName, Action callback) {
    const std::vector<std::string> dependencies = DependenciesOf(bundleName);
    // Shared with the callbacks, which may run after this routine has been stopped. Failures count
    // too, so a broken dependency does not hold up the end; with no dependencies the callback
    // comes at once.
    const auto finished = std::make_shared<std::size_t>(0);
    for (const std::string& name : dependencies) LoadAsync(name, [finished](const LoadedPackagePtr&) { ++*finished; });
    while (*finished < dependencies.size()) co_await WaitSecond::Get(kDependencyPollSeconds);
    callback();
}

Routine AssetPackageManager::LoadCommonBundle(std::vector<std::string> loadBundleList) {
    // This is no coroutine: the names are lowered during the call, and the returned routine does
    // the loading.
    for (std::string& name : loadBundleList) name = base::ToLower(name);
    return LoadInTurn(std::move(loadBundleList));
}

std::string AssetPackageManager::GetRemapVariantName(std::string_view assetBundleName) const {
    std::string best(assetBundleName);
    if (!_assetBundleManifest) return best;

    // The part up to the first dot, so "ui.hd" and "ui" both give "ui." and match each variant of
    // "ui".
    const std::string stem = best.substr(0, best.find('.')) + ".";
    // One more than the rank of a variant that is not active. With "hd" and "sd" active it starts
    // at 3: "ui.en" ranks 2 and is taken, a later "ui.fr" also ranks 2 and is not, and "ui.hd"
    // ranks 0 and replaces it.
    auto bestRank = std::ssize(_activeVariants) + 1;
    for (const PackageManifest::Package& candidate : _assetBundleManifest->packages) {
        if (!candidate.name.starts_with(stem)) continue;
        const auto rank =
            std::ranges::find(_activeVariants, candidate.name.substr(stem.size())) - _activeVariants.begin();
        if (rank >= bestRank) continue;
        bestRank = rank;
        best = candidate.name;
    }
    return best;
}

void AssetPackageManager::ClearAssetPackage(std::string_view bundleName, bool unloadAllLoadedObjects) {
    // The entry leaves the map before it is unloaded; a name that is not loaded gives an empty
    // node, and nothing happens.
    const auto removed = _loadedAssetPackages.extract(base::ToLower(bundleName));
    if (removed) removed.mapped()->_assetBundle->Unload(unloadAllLoadedObjects);
}

void AssetPackageManager::ClearAssetPackageAll() {
    // The exchange empties the map before the first unload, and the loop keeps the old contents
    // alive until it ends.
    for (const auto& [name, loaded] : std::exchange(_loadedAssetPackages, {})) loaded->_assetBundle->Unload(false);
}

}  // namespace SW
