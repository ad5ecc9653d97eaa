// Which content server the asset packages come from.
#pragma once

#include <optional>
#include <string>

enum class BundleServerType : int { Local_Dev, Local_DQ, Local_TQ, HXR_DEV, HXR_DQ, HXR_LIVE, Max };

namespace AssetPackageUtility {

enum class Platform { Android, IPhone, MacDesktop, WindowsDesktop, Browser, Other };

// HXR_LIVE until another is selected.
BundleServerType CDNType();
std::string BundleServerURL();
// Only changes where later downloads go.
void SetBundleServer(BundleServerType type);
// Empty for an environment without an address.
std::string GetBundleServerURL(BundleServerType type);

// The server's folder for a platform; nothing for one that it has no packages for.
std::optional<std::string> GetPlatformForAssetPackages(Platform platform);
// Ours, as the content server knows us.
std::string GetPlatformName();

}  // namespace AssetPackageUtility
