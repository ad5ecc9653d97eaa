/*
 * Fetches the server's small CSV tables and answers what the start-up still has to download. Each
 * loader hands FetchTable a file name, a parser that replaces one table, and an error handler, and
 * returns the routine for the caller to run. Three tables go to lists shared by the program, while
 * the download list stays in the manager. The two questions at the end work on that list, so they
 * mean something only after it has been loaded.
 */
#include <algorithm>

#include "data/csv/csv_utility.h"
#include "data/lookups/preference_data_utility.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/resources/resource_load.h"
#include "frame/utility/download.h"

namespace SW {

using SWUtility::CSVUtility::DeserializeDictionary;
using SWUtility::CSVUtility::DeserializeList;

// A table that does not parse is an error like one that does not arrive.
Routine AssetPackageManager::FetchTable(std::string fileName, Callback<const std::string&> parse,
                                        OnError onError) const {
    const Download table(_baseDownloadingURL + fileName);
    co_await table.Done();
    if (!table->Succeeded()) co_return onError(table->error);
    try {
        parse(table->body);
    } catch (const std::exception& error) {
        onError(error.what());
    }
}

Routine AssetPackageManager::PreferenceDataLoad(OnError errorCallback) {
    const std::string fileName = "PreferenceData.csv";
    const auto parse = [](const std::string& text) {
        // The text is parsed in full before the assignment, so a parse error leaves the earlier
        // table in place.
        SWUtility::PreferenceDataUtility::PreferenceData() =
            DeserializeDictionary<std::string, PreferenceCSVData>(text);
    };
    // The handler keeps its own copy of the address, since the routine outlives this function's
    // locals.
    return FetchTable(fileName, parse,
                      [address = _baseDownloadingURL + fileName, errorCallback](const std::string& error) {
                          CommonDebug::Logf("PreferenceDataLoad() Fail.url:{0}", address);
                          errorCallback(error);
                      });
}

Routine AssetPackageManager::CheckUserListDataLoad(OnError errorCallback) {
    const auto parse = [](const std::string& text) {
        SWUtility::CheckUserListDataUtility::UserData() = DeserializeList<CheckUserListCSVData>(text);
    };
    return FetchTable("CheckUserListData.csv", parse, std::move(errorCallback));
}

Routine AssetPackageManager::TestDeviceDataLoad(OnError /*errorCallback*/) {
    using SWUtility::TestDeviceInfoUtility::TestDeviceList;
    const auto parse = [](const std::string& text) { TestDeviceList() = DeserializeList<TestDeviceCSVData>(text); };
    // Clearing the list keeps the devices of an earlier load from staying in it after a failure.
    return FetchTable("TestDeviceData.csv", parse, [](const std::string&) { TestDeviceList().clear(); });
}

Routine AssetPackageManager::DownloadListDataLoad(OnError errorCallback) {
    const auto parse = [this](const std::string& text) {
        const auto rows = DeserializeList<BundleDownloadInfoCSVData>(text);
        // The transform writes over existing elements and adds none, so the list must have its new
        // length first. The rows are parsed before that, and a parse error leaves the old names.
        _downloadBundleList.resize(rows.size());
        std::ranges::transform(rows, _downloadBundleList.begin(), &BundleDownloadInfoCSVData::DownloadBundleName);
    };
    return FetchTable("DownloadList.csv", parse, std::move(errorCallback));
}

bool AssetPackageManager::IsDownloadBundle() const {
    // True as soon as one listed package is not cached. An empty list gives false, as all_of holds
    // for no elements.
    return !std::ranges::all_of(_downloadBundleList, SWUtility::ResourceLoad::IsCached);
}

std::string AssetPackageManager::GetDownloadResourcesSize(std::int64_t& outsize) const {
    // A copy, as the cached names are struck out and the member list has to stay whole.
    std::vector<std::string> missing = _downloadBundleList;
    std::erase_if(missing, SWUtility::ResourceLoad::IsCached);
    outsize = _bundleInfo.GetBundleFileSize(missing);
    return SWUtility::ResourceLoad::GetMBSize(outsize);
}

}  // namespace SW
