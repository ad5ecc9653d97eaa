// The two encrypted records of the package cache: which version of each package is stored, and how large each is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "frame/archive/hash128.h"
#include "frame/utility/data_folder_names.h"

namespace SW {

struct HashInfo {
    std::string _bundleName;
    std::string _bundleHash;
    RECORD(_bundleName, _bundleHash)
};

struct BundleHash {
    std::vector<HashInfo> _bundleHashInfo;
    RECORD(_bundleHashInfo)
};

struct Filesizeinfo {
    // The package's name in lower case.
    std::string _bundlePath;
    std::int64_t _bundleSize = 0;
    RECORD(_bundlePath, _bundleSize)
};

struct BundleFileInfo {
    bool FileValidCheck(std::string_view path, std::int64_t size) const;

    std::vector<Filesizeinfo> _bundleFileinfoList;
    RECORD(_bundleFileinfoList)
};

// A record file that cannot be read is logged, deleted and taken as empty. A failed save is logged.
class AssetPackageInfo {
public:
    // In the data folder.
    static constexpr std::string_view kHashFileName = DataFolderNames::kPackageHashes;
    static constexpr std::string_view kSizeFileName = DataFolderNames::kPackageSizes;

    AssetPackageInfo() { InitializeBundleInfo(); }

    void InitializeBundleInfo();
    void ReadBundleInfo();
    void ReadBundleSizeFile();
    // Takes the server's size record. False, with the old one kept, when it is no such record or cannot be stored.
    bool AdoptSizeFile(const std::string& bytes);
    // An empty record is not written, so the file keeps what it had.
    void SaveBundleHashInfo() const;
    void SaveBundleFileInfo() const;

    // Records the hash and saves. A name that would leave the cache folder is refused.
    void SetBundleInfo(std::string_view path, Hash128 hash);
    Hash128 GetBundleHash(std::string_view path) const;
    // Does not save. False when there was no such entry.
    bool RemoveBundleInfo(std::string_view path);
    const BundleHash& Hashes() const { return _bundleHash; }

    // Does not save.
    void SetBundleFileInfo(std::string_view path, std::int64_t fileSize);
    // The name is looked up in lower case; 0 without an entry.
    std::int64_t GetBundleFileSize(std::string_view bundleName) const;
    std::int64_t GetBundleFileSize(const std::vector<std::string>& bundleNames) const;

private:
    BundleHash _bundleHash;
    BundleFileInfo _bundleFileinfo;
};

}  // namespace SW
