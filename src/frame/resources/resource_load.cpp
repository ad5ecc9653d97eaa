/*
 * Formats byte counts for display and answers questions about the asset-package cache. Questions
 * by package name go to the package manager. The space checks by name first turn names into
 * recorded bytes, then use the overload that compares with the free disk.
 */
#include "frame/resources/resource_load.h"

#include <array>
#include <cmath>

#include "base/text/format.h"
#include "base/text/strings.h"
#include "engine/application.h"
#include "frame/packages/asset_package_manager.h"

namespace SWUtility::ResourceLoad {
namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = kKilobyte * 1024;
constexpr std::int64_t kGigabyte = kMegabyte * 1024;

struct SizeUnit {
    std::int64_t bytes;
    std::string_view name;
};
// Largest unit first, because GetFileSize stops at the first one that fits: 1023 stays in Bytes,
// 1024 becomes KB.
constexpr std::array<SizeUnit, 4> kSizeUnits{{{kGigabyte, "GB"}, {kMegabyte, "MB"}, {kKilobyte, "KB"}, {1, "Bytes"}}};

}  // namespace

bool IsCached(std::string_view bundleName) {
    const auto& cache = SW::AssetPackageManager::Instance();
    return cache.IsCached(cache.GetRemapVariantName(base::ToLower(bundleName)));
}

void DeleteCachingData(std::string_view bundleName) {
    SW::AssetPackageManager::Instance().DeleteCachingData(bundleName);
}

std::string GetFileSize(std::int64_t count) {
    for (const auto& [bytes, name] : kSizeUnits) {
        if (count >= bytes) return base::Format("{0:##.##} {1}", static_cast<double>(count) / bytes, name);
    }
    // Reached for zero and for negative counts, which fit no unit.
    return "0 Bytes";
}

std::string GetMBSize(std::int64_t count) {
    // Scaling by 100 around the truncation cuts instead of rounding: 1300000 bytes are 1.2397 MB
    // and show as 1.23.
    return base::Format("{0} MB", std::trunc(static_cast<double>(count) / kMegabyte * 100) / 100);
}

std::int64_t GetFileSize(std::string_view bundleName) {
    return SW::AssetPackageManager::Instance().BundleInfo().GetBundleFileSize(bundleName);
}

std::int64_t GetFileSize(const std::vector<std::string>& bundleSizeList) {
    return SW::AssetPackageManager::Instance().BundleInfo().GetBundleFileSize(bundleSizeList);
}

bool CheckAvailableSpace(std::int64_t fileSize) {
    // Both sides lose their fraction. A need of 1.5 MB counts as 1, so it passes with 2 MB free
    // and fails with 1.9.
    const auto neededMegabytes = static_cast<std::int64_t>(static_cast<float>(fileSize) / kMegabyte);
    return neededMegabytes < static_cast<std::int64_t>(engine::application::FreeDiskBytes() / kMegabyte);
}

bool CheckAvailableSpace(std::string_view bundleName) {
    return CheckAvailableSpace(GetFileSize(bundleName));
}

bool CheckAvailableSpace(const std::vector<std::string>& bundleSizeList) {
    return CheckAvailableSpace(GetFileSize(bundleSizeList));
}

}  // namespace SWUtility::ResourceLoad
