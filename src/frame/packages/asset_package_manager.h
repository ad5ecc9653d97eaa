// The cache of asset packages in the data folder: what is stored, fetching it, and loading it into memory.
// Making it creates the folder and reads the two record files.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/archive/asset_package.h"
#include "frame/archive/package_manifest.h"
#include "frame/packages/asset_package_info.h"
#include "frame/vocabulary.h"

namespace SW {

struct LoadedAssetPackage {
    std::shared_ptr<AssetPackage> _assetBundle;
};
using LoadedPackagePtr = std::shared_ptr<LoadedAssetPackage>;

// A package name that is absolute, or holds ".." or NUL, names no file: it is never fetched, read or deleted.
class AssetPackageManager : public base::Tracked {
public:
    using OnError = Callback<const std::string&>;
    // The package's place in the list, the list's length, the progress from 0 to 1, and the package's name.
    using OnListProgress = Callback<int, int, float, const std::string&>;

    AssetPackageManager();
    static AssetPackageManager& Instance() { return Global<AssetPackageManager>(); }

    // What is stored.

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

    // Fetching. The caller runs the routines. An error ends a whole list, and nothing is retried.

    const std::string& BaseDownloadingURL() const { return _baseDownloadingURL; }
    // Both work the base address out anew from the selected environment.
    void SetDevelopmentAssetPackageServer() { SetSourceAssetPackageURL(); }
    void SetSourceAssetPackageURL();
    static Routine IsValidNetworkState();

    // The manifest and the size record, unless both are here already.
    Routine ManifestFileInfoDownLoad(OnError errorCallback);
    Routine ManifestFileInfoDownLoad(std::string bundleName);
    // A current package is not fetched again, and then no callback is called.
    Routine BundleDownLoad(std::string bundleName, Callback<float> progressCallback, OnError errorCallback);
    // Counts from 1, gives each package's own progress, and passes no name.
    Routine BundleDownLoad(std::vector<std::string> downList, OnListProgress downloadCallback, OnError errorCallback,
                           Action doneCallback);

    // The default download works through a list, which its first run after a reset empties. It counts from 0, weighs
    // its progress by size, resumes where it stopped, and ends with _defaultResourceLoadedCallback.
    void DefaultBundleDownload(float delayTime);
    void AddDownLoadList(const std::string& bundleName, bool isRuntimeLoad);
    Routine DefaultBundleDownLoad(float delayTime, OnListProgress downloadCallback,
                                  Callback<const std::string&> downloadFileDoneCallback, OnError errorCallback);
    void DefaultBundleDownLoadStop();

    // The server's small tables.
    Routine PreferenceDataLoad(OnError errorCallback);
    Routine CheckUserListDataLoad(OnError errorCallback);
    // A failure leaves the list empty and is not reported.
    Routine TestDeviceDataLoad(OnError errorCallback);
    Routine DownloadListDataLoad(OnError errorCallback);

    // The names of the packages that the start-up needs; empty until DownloadListDataLoad.
    const std::vector<std::string>& DefaultDownloadList() const { return _downloadBundleList; }
    bool IsDownloadBundle() const;
    // Of the listed packages that are not cached: "1.23 MB", and the bytes.
    std::string GetDownloadResourcesSize(std::int64_t& outsize) const;

    // A manifest transfer has reached its end.
    bool _manifestLoaded = false;
    // The last default download had anything on its list.
    bool _isDownloadBundle = false;
    Action _manifestLoadedCallback;
    Action _defaultResourceLoadedCallback;

    // Loading. Every failure gives null. A package stays loaded until it is cleared.

    const std::map<std::string, LoadedPackagePtr>& LoadedAssetPackages() const { return _loadedAssetPackages; }
    LoadedPackagePtr Load(std::string_view bundleName);
    // These three only look among the loaded packages.
    LoadedPackagePtr LoadInternal(const std::string& bundleName) const;
    LoadedPackagePtr LoadSync(const std::string& bundleName) const { return LoadInternal(bundleName); }
    std::vector<LoadedPackagePtr> LoadSyncDependencies(const std::string& bundleName) const;
    // A loaded package is called back at once.
    void LoadAsync(const std::string& bundleName, Callback<LoadedPackagePtr> callback) {
        LoadAsyncInternal(bundleName, std::move(callback));
    }
    // Does not register the package.
    Routine LoadAsyncBundle(std::string bundleName, Callback<std::shared_ptr<AssetPackage>> callback);
    // One after another.
    Routine LoadAsyncDependencies(std::string bundleName);
    // All at once.
    Routine LoadAsyncDependencies(std::string bundleName, Action callback);
    Routine LoadCommonBundle(std::vector<std::string> loadBundleList);
    // The listed variant of the name that comes first in _activeVariants, else the first listed, else the name.
    std::string GetRemapVariantName(std::string_view assetBundleName) const;
    void ClearAssetPackage(std::string_view bundleName, bool unloadAllLoadedObjects);
    void ClearAssetPackageAll();

    std::vector<std::string> _activeVariants;

private:
    struct DownloadBundleInfo {
        std::string _bundleName;
        bool _isRuntimeLoad = false;
        std::int64_t _fileSize = 0;
        bool _downloadDone = false;
    };

    static std::filesystem::path Folder();
    static void DeletePackageFile(std::string_view bundleName);

    void ReadManifest(const std::string& bytes);
    void StorePackage(const std::string& name, const std::string& bytes, Hash128 hash);
    bool CheckRoomForWorkList();
    float WorkListProgress(int index, float progress) const;
    Routine DownloadWorkList(OnListProgress onProgress, Callback<const std::string&> onFileDone, OnError onError);
    Routine FetchTable(std::string fileName, Callback<const std::string&> parse, OnError onError) const;

    std::vector<std::string> DependenciesOf(const std::string& bundleName) const;
    LoadedPackagePtr Register(const std::string& bundleName, std::shared_ptr<AssetPackage> package);
    void LoadAsyncInternal(const std::string& bundleName, Callback<LoadedPackagePtr> callback);
    Routine LoadInTurn(std::vector<std::string> bundleNames);

    std::optional<PackageManifest> _assetBundleManifest;
    std::string _baseDownloadingURL;
    AssetPackageInfo _bundleInfo;

    std::vector<std::string> _downloadBundleList;
    std::vector<DownloadBundleInfo> _downBundleList;
    bool _manifestDownloadDone = false;
    bool _filesizeInfoDownloadDone = false;
    bool _downloadListCheck = false;
    bool _availableSpaceCheck = false;
    RoutineHandle _defaultBundleDownloadCoroutine;
    RoutineHandle _manifestFileInfoCoroutine;
    RoutineHandle _bundleDownLoadCoroutine;

    std::map<std::string, LoadedPackagePtr> _loadedAssetPackages;
    std::set<std::string> _asyncloadingBundle;
};

}  // namespace SW
