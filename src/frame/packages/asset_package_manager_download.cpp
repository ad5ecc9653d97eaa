/*
 * Fetches the manifest, the size record and the packages from the server and puts them in the
 * cache. The manifest has to come first, as a package download fails without it and takes from it
 * the hash to record. One routine fetches a single package; the plain list and the resumable work
 * list both run it entry by entry and end at the first error, which they see through an
 * ErrorLatch. The work list, its flags and the handles of the started routines live in the
 * manager, so that a run can be stopped and a later one can go on from there.
 */
#include <algorithm>

#include "base/console.h"
#include "base/files.h"
#include "base/json/json.h"
#include "base/text/strings.h"
#include "frame/boot/game_manager.h"
#include "frame/boot/quit_notice.h"
#include "frame/logging/common_log.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/packages/asset_package_utility.h"
#include "frame/resources/resource_load.h"
#include "frame/utility/common_utility.h"
#include "frame/utility/download.h"

namespace SW {
namespace {

using SWUtility::CommonUtility::StartCoroutine;

constexpr const char* kNoManifest = "Manifest Download Fail";

std::string EscapePath(std::string_view name) {
    // Turns the escaped slashes back, so that a name with folders in it keeps them as path
    // separators in the address.
    return base::Replace(SWUtility::CommonUtility::MyEscapeURL(name), "%2f", "/");
}

// An error callback that also remembers that it was called.
struct ErrorLatch {
    explicit ErrorLatch(AssetPackageManager::OnError onError)
        : callback([failed = failed, onError = std::move(onError)](const std::string& message) {
              *failed = true;
              onError(message);
          }) {}

    // Must stay declared before callback: members are initialised in this order, and the lambda
    // copies this pointer. Being shared, the flag is the same one for each copy of the callback.
    std::shared_ptr<bool> failed = std::make_shared<bool>(false);
    AssetPackageManager::OnError callback;
};

}  // namespace

Routine AssetPackageManager::IsValidNetworkState() {
    co_await Until(GameManager::IsOnLine);
}

Routine AssetPackageManager::ManifestFileInfoDownLoad(OnError errorCallback) {
    CommonDebug::Log("LP Manifest Download");
    if (_manifestDownloadDone && _filesizeInfoDownloadDone) co_return;
    _manifestFileInfoCoroutine = StartCoroutine(ManifestFileInfoDownLoad(AssetPackageUtility::GetPlatformName()));
    co_await _manifestFileInfoCoroutine;
    // The routine returns no result, so what it left behind is checked. After a failed manifest
    // transfer both are missing, and errorCallback is called twice.
    if (!_assetBundleManifest) errorCallback(kNoManifest);
    if (!_filesizeInfoDownloadDone) errorCallback("FilesizeInfo Download Fail");
}

Routine AssetPackageManager::ManifestFileInfoDownLoad(std::string bundleName) {
    // Dropped before the transfer, so a failure leaves no manifest, and GetAssetPackageHash falls
    // back on the recorded hashes.
    _assetBundleManifest.reset();
    _manifestDownloadDone = _filesizeInfoDownloadDone = false;

    const std::string address = _baseDownloadingURL + bundleName;
    const Download manifest(address);
    co_await manifest.Done();
    if (!manifest->Succeeded()) co_return base::console::Info(address + "\nError : " + manifest->error);
    ReadManifest(manifest->body);

    const Download sizes(_baseDownloadingURL + std::string(AssetPackageInfo::kSizeFileName));
    co_await sizes.Done();
    if (!sizes->Succeeded()) co_return CommonLog::Log(sizes->error);
    // A refused size record leaves its flag false: the waiting overload reports that, and its next
    // call fetches both files again.
    if (!_bundleInfo.AdoptSizeFile(sizes->body)) co_return;
    _filesizeInfoDownloadDone = _manifestLoaded = true;
    _manifestLoadedCallback();
}

void AssetPackageManager::ReadManifest(const std::string& bytes) {
    const auto package = AssetPackage::FromEncrypted(bytes);
    const auto json = package ? package->LoadAsset<engine::TextResource>(PackageManifest::kAssetName) : nullptr;
    if (!json) return;
    try {
        // If FromJson throws, nothing has been assigned yet, so the manifest stays empty and its
        // flag false.
        _assetBundleManifest = base::FromJson<PackageManifest>(json->text);
        _manifestDownloadDone = true;
    } catch (const base::JsonError& error) {
        CommonDebug::LogException(error);
    }
}

Routine AssetPackageManager::BundleDownLoad(std::string bundleName, Callback<float> progressCallback,
                                            OnError errorCallback) {
    if (!_assetBundleManifest) co_return errorCallback(kNoManifest);
    const auto fail = [&errorCallback](const std::string& logged, const std::string& reported) {
        CommonLog::Log(logged);
        errorCallback(reported);
    };
    const std::string notFound = "Not Found Bundle : " + bundleName;
    // Lower case serves for the file, the hash and the address; the messages keep the name as it
    // was given.
    const std::string name = base::ToLower(bundleName);
    if (!PackageFile(name)) co_return fail(notFound, notFound);
    if (IsCached(name)) co_return;

    // Read before the first wait, because a new manifest download may reset the manifest while
    // this routine is suspended.
    const Hash128 hash = _assetBundleManifest->HashOf(name);
    const Download package(_baseDownloadingURL + EscapePath(name));
    while (!package->IsDone()) {
        progressCallback(package->progress);
        if (!GameManager::IsOnLine()) break;
        co_await NextFrame();
    }
    // Being offline matters just for a transfer that did not succeed; one that completed before
    // the network went is still stored.
    if (!package->Succeeded() && !GameManager::IsOnLine()) co_return errorCallback("Network NotReachable");
    if (!package->Succeeded()) co_return fail(package->error, package->error + " " + bundleName);
    if (package->body.empty()) co_return fail(notFound, notFound);
    try {
        StorePackage(name, package->body, hash);
    } catch (const std::system_error& error) {
        fail(error.what(), error.what() + (" " + bundleName));
    }
}

void AssetPackageManager::StorePackage(const std::string& name, const std::string& bytes, Hash128 hash) {
    // The file goes first: if writing it throws, the old hash stays and the package does not pass
    // for the new version. The other order could mark an old file as current. The name must be one
    // that PackageFile accepts, as value() throws otherwise.
    base::ReplaceFile(PackageFile(name).value(), bytes);
    _bundleInfo.SetBundleInfo(name, hash);
    // Takes the old copy out of the loaded packages, so that the next Load reads the new file.
    ClearAssetPackage(name, false);
}

Routine AssetPackageManager::BundleDownLoad(std::vector<std::string> downList, OnListProgress downloadCallback,
                                            OnError errorCallback, Action doneCallback) {
    const ErrorLatch errors(errorCallback);
    const int count = static_cast<int>(downList.size());
    for (int i = 0; i < count; ++i) {
        const auto report = [=](float progress) { downloadCallback(i + 1, count, progress, ""); };
        co_await BundleDownLoad(downList[i], report, errors.callback);
        // The latch is the one sign of failure here. Leaving now also skips doneCallback.
        if (*errors.failed) co_return;
        report(1);
    }
    doneCallback();
}

// Starts no transfer. It clears the flags, so that the next DefaultBundleDownLoad empties the list
// and the next manifest request goes to the server.
void AssetPackageManager::DefaultBundleDownload(float /*delayTime*/) {
    _manifestDownloadDone = _filesizeInfoDownloadDone = _downloadListCheck = _availableSpaceCheck = false;
}

void AssetPackageManager::AddDownLoadList(const std::string& bundleName, bool isRuntimeLoad) {
    if (!_assetBundleManifest) return;
    const std::string name = base::ToLower(bundleName);
    if (!_assetBundleManifest->HashOf(name).IsValid() || !PackageFile(name)) {
        return base::console::Info("InValid : " + bundleName);
    }
    if (IsCached(name) || std::ranges::count(_downBundleList, bundleName, &DownloadBundleInfo::_bundleName) > 0) return;
    _downBundleList.push_back({bundleName, isRuntimeLoad});
    // The new entry has no size yet. Clearing the flag makes the next run measure the whole list
    // again and check the space for it.
    _availableSpaceCheck = false;
}

Routine AssetPackageManager::DefaultBundleDownLoad(float delayTime, OnListProgress downloadCallback,
                                                   Callback<const std::string&> downloadFileDoneCallback,
                                                   OnError errorCallback) {
    if (delayTime > 0) co_await WaitSecond::Get(delayTime);
    // An earlier run must not go on over a list that is about to change.
    _defaultBundleDownloadCoroutine.Stop();
    _bundleDownLoadCoroutine.Stop();
    // The exchange sets the flag and gives its old value. Names added before the first run are
    // therefore dropped, while those added after it are kept for the following runs.
    if (!std::exchange(_downloadListCheck, true)) _downBundleList.clear();
    // On a lack of space the flag stays false, so the next run checks again.
    if (!_availableSpaceCheck && !CheckRoomForWorkList()) co_return ShowQuitNotice("STORAGE_FULL_ERR");
    _availableSpaceCheck = true;
    _isDownloadBundle = !_downBundleList.empty();
    _defaultBundleDownloadCoroutine =
        StartCoroutine(DownloadWorkList(downloadCallback, downloadFileDoneCallback, errorCallback));
    co_await _defaultBundleDownloadCoroutine;
}

bool AssetPackageManager::CheckRoomForWorkList() {
    std::int64_t total = 0;
    for (DownloadBundleInfo& entry : _downBundleList) {
        entry._fileSize = _bundleInfo.GetBundleFileSize(entry._bundleName);
        total += entry._fileSize;
    }
    return _downBundleList.empty() || SWUtility::ResourceLoad::CheckAvailableSpace(total);
}

// By size; by count when no size is known.
float AssetPackageManager::WorkListProgress(int index, float progress) const {
    float fetched = 0;
    float total = 0;
    for (int i = 0; i < std::ssize(_downBundleList); ++i) {
        const auto size = static_cast<float>(_downBundleList[i]._fileSize);
        total += size;
        // Entries before index count in full and the one at index in part. With sizes 100 and 300,
        // index 1 and progress 0.5, fetched is 100 + 150 and the result 250 / 400 = 0.625.
        if (i <= index) fetched += i < index ? size : size * progress;
    }
    // With no known sizes, index 1 of two entries at 0.5 gives 1.5 / 2 = 0.75.
    return total > 0 ? fetched / total
                     : (static_cast<float>(index) + progress) / static_cast<float>(_downBundleList.size());
}

Routine AssetPackageManager::DownloadWorkList(OnListProgress onProgress, Callback<const std::string&> onFileDone,
                                              OnError onError) {
    const ErrorLatch errors(onError);
    for (int i = 0; i < std::ssize(_downBundleList); ++i) {
        // A copy, and access by index below, because AddDownLoadList may grow the vector during a
        // wait and move its elements. The size is read anew on each turn, so entries added
        // meanwhile are fetched too.
        const std::string name = _downBundleList[i]._bundleName;
        const auto report = [=, this](float progress) {
            onProgress(i, static_cast<int>(_downBundleList.size()), WorkListProgress(i, progress), name);
        };
        if (!_downBundleList[i]._downloadDone) {
            _bundleDownLoadCoroutine = StartCoroutine(BundleDownLoad(name, report, errors.callback));
            co_await _bundleDownLoadCoroutine;
            if (*errors.failed) co_return;
            // Marked only after success, so a run that was stopped or failed takes this entry up
            // again.
            _downBundleList[i]._downloadDone = true;
            onFileDone(name);
        }
        // Entries done in an earlier run also report, which brings the progress up to where that
        // run stopped.
        report(1);
    }
    _defaultResourceLoadedCallback();
}

// The list and its done marks stay as they are, so a later DefaultBundleDownLoad can resume.
void AssetPackageManager::DefaultBundleDownLoadStop() {
    std::exchange(_defaultBundleDownloadCoroutine, {}).Stop();
    _manifestFileInfoCoroutine.Stop();
    _bundleDownLoadCoroutine.Stop();
}

}  // namespace SW
