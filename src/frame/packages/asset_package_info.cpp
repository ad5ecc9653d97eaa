/*
 * Keeps two records about bundles, their hashes and their sizes, in memory and as encrypted JSON
 * in the data folder. InitializeBundleInfo loads both, and a record that cannot be used starts
 * empty. SetBundleInfo saves at once, whereas RemoveBundleInfo and SetBundleFileInfo change memory
 * only, until the matching Save call.
 */
#include "frame/packages/asset_package_info.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/files.h"
#include "base/json/json.h"
#include "base/text/strings.h"
#include "engine/application.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/logging/common_debug.h"

namespace SW {
namespace {

template <class Record>
Record DecodeRecord(const std::optional<std::string>& bytes) {
    // Missing bytes and failed decryption both become std::runtime_error, which the callers catch.
    if (!bytes) throw std::runtime_error("the file cannot be read");
    const auto text = EncryptionUtility::DecryptData(*bytes, EncryptType::File);
    if (!text) throw std::runtime_error("the file does not decrypt");
    return base::FromJson<Record>(*text);
}

// Far above the records of every package that the server has.
constexpr std::uintmax_t kLargestRecord = 16U << 20U;

// What is refused, as a link or a pipe at the name, is removed with what is damaged, and the record starts afresh.
template <class Record>
Record ReadRecord(std::string_view fileName) {
    const auto file = engine::application::DataFolder() / fileName;
    // std::system_error derives from std::runtime_error, so file errors land in the same handler
    // as damaged contents.
    try {
        const auto bytes = base::ReadRegularFile(file, kLargestRecord);
        // No bytes and no exception means an empty record, without an error line or a removal.
        return bytes ? DecodeRecord<Record>(bytes) : Record{};
    } catch (const std::runtime_error& error) {
        CommonDebug::LogError("Dropping " + std::string(fileName) + ": " + error.what());
        // A failed removal is only logged; the caller gets an empty record either way.
        try {
            base::RemoveFile(file);
        } catch (const std::system_error& failure) {
            CommonDebug::LogError(failure.what());
        }
        return {};
    }
}

void WriteRecord(std::string_view fileName, const auto& record) {
    const auto bytes =
        EncryptionUtility::EncryptData(base::ToJson(record, base::JsonStyle::Indented), EncryptType::File);
    try {
        // When encryption yields nothing, no file is touched. A failed write is logged and the
        // record in memory stays as it is.
        if (bytes) base::ReplaceFile(engine::application::DataFolder() / fileName, *bytes);
    } catch (const std::system_error& error) {
        CommonDebug::LogException(error);
    }
}

}  // namespace

// Path and size must match in the same entry; a known path with another size fails.
bool BundleFileInfo::FileValidCheck(std::string_view path, std::int64_t size) const {
    return std::ranges::any_of(_bundleFileinfoList, [&](const Filesizeinfo& entry) {
        return entry._bundlePath == path && entry._bundleSize == size;
    });
}

void AssetPackageInfo::InitializeBundleInfo() {
    ReadBundleInfo();
    ReadBundleSizeFile();
}

void AssetPackageInfo::ReadBundleInfo() {
    _bundleHash = ReadRecord<BundleHash>(kHashFileName);
}

void AssetPackageInfo::ReadBundleSizeFile() {
    _bundleFileinfo = ReadRecord<BundleFileInfo>(kSizeFileName);
}

bool AssetPackageInfo::AdoptSizeFile(const std::string& bytes) {
    try {
        // Decoding comes first, so bytes that fail it replace neither the file nor the record.
        // Memory changes last, so a failed write keeps the old sizes too.
        auto sizes = DecodeRecord<BundleFileInfo>(bytes);
        // Stored as received, still encrypted, which is the form ReadBundleSizeFile expects.
        base::ReplaceFile(engine::application::DataFolder() / kSizeFileName, bytes);
        _bundleFileinfo = std::move(sizes);
        return true;
    } catch (const std::runtime_error& error) {
        CommonDebug::LogError("Refusing the server's " + std::string(kSizeFileName) + ": " + error.what());
        return false;
    }
}

void AssetPackageInfo::SaveBundleHashInfo() const {
    // An empty list is not written, so a file already on disk keeps its contents.
    if (!_bundleHash._bundleHashInfo.empty()) WriteRecord(kHashFileName, _bundleHash);
}

void AssetPackageInfo::SaveBundleFileInfo() const {
    if (!_bundleFileinfo._bundleFileinfoList.empty()) WriteRecord(kSizeFileName, _bundleFileinfo);
}

void AssetPackageInfo::SetBundleInfo(std::string_view path, Hash128 hash) {
    // A refused path is ignored without a log line.
    if (!base::IsSafeRelativeName(path)) return;
    auto& entries = _bundleHash._bundleHashInfo;
    // A known path has its entry overwritten and a new one is appended, so this adds no
    // duplicates.
    const auto found = std::ranges::find(entries, path, &HashInfo::_bundleName);
    (found == entries.end() ? entries.emplace_back() : *found) = {std::string(path), hash.ToString()};
    SaveBundleHashInfo();
}

Hash128 AssetPackageInfo::GetBundleHash(std::string_view path) const {
    const auto& entries = _bundleHash._bundleHashInfo;
    const auto found = std::ranges::find(entries, path, &HashInfo::_bundleName);
    // An unknown path gives a default Hash128 and no error.
    return found == entries.end() ? Hash128{} : Hash128::Parse(found->_bundleHash);
}

bool AssetPackageInfo::RemoveBundleInfo(std::string_view path) {
    // Erases each entry of that name and tells whether there was one. The file changes only with a
    // later save.
    return std::erase_if(_bundleHash._bundleHashInfo,
                         [&](const HashInfo& entry) { return entry._bundleName == path; }) > 0;
}

void AssetPackageInfo::SetBundleFileInfo(std::string_view path, std::int64_t fileSize) {
    auto& entries = _bundleFileinfo._bundleFileinfoList;
    const auto found = std::ranges::find(entries, path, &Filesizeinfo::_bundlePath);
    (found == entries.end() ? entries.emplace_back() : *found) = {std::string(path), fileSize};
}

std::int64_t AssetPackageInfo::GetBundleFileSize(std::string_view bundleName) const {
    const auto& entries = _bundleFileinfo._bundleFileinfoList;
    // Only the name asked for is lowered, so "UI/Main" finds an entry stored as "ui/main" but not
    // one stored as "UI/Main". An unknown name gives 0, the same as a recorded size of 0.
    const auto found = std::ranges::find(entries, base::ToLower(bundleName), &Filesizeinfo::_bundlePath);
    return found == entries.end() ? 0 : found->_bundleSize;
}

std::int64_t AssetPackageInfo::GetBundleFileSize(const std::vector<std::string>& bundleNames) const {
    std::int64_t total = 0;
    // Unknown names add 0 and repeated ones count again: with a at 100 and b at 250, {a, b, a}
    // gives 450.
    for (const std::string& name : bundleNames) total += GetBundleFileSize(name);
    return total;
}

}  // namespace SW
