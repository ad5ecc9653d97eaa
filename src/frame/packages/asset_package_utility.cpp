/*
 * Keeps the chosen content server in one shared record and turns it into an address from the
 * application settings. Choosing a server stores the choice and then tells the package manager,
 * while address lookups read the record afresh at each call.
 */
#include "frame/packages/asset_package_utility.h"

#include "engine/application.h"
#include "frame/packages/asset_package_manager.h"

namespace AssetPackageUtility {
namespace {

struct Environment {
    BundleServerType selected = BundleServerType::HXR_LIVE;
};

}  // namespace

BundleServerType CDNType() {
    return Global<Environment>().selected;
}

std::string BundleServerURL() {
    return GetBundleServerURL(CDNType());
}

void SetBundleServer(BundleServerType type) {
    Global<Environment>().selected = type;
    // The choice must already be stored here, so that an address asked for during this call is the
    // new one.
    SW::AssetPackageManager::Instance().SetDevelopmentAssetPackageServer();
}

std::string GetBundleServerURL(BundleServerType type) {
    const auto& addresses = engine::application::Settings().contentServerUrls;
    // The enum value is the position in the settings list: Local_Dev reads entry 0 and HXR_LIVE
    // entry 5. With three addresses listed, HXR_DEV is 3 and gives an empty string.
    const auto index = static_cast<std::size_t>(type);
    return index < addresses.size() ? addresses[index] : "";
}

std::optional<std::string> GetPlatformForAssetPackages(Platform platform) {
    switch (platform) {
        case Platform::Android:
            return "Android";
        case Platform::IPhone:
            return "iOS";
        case Platform::MacDesktop:
            return "OSX";
        case Platform::WindowsDesktop:
            return "Windows";
        case Platform::Browser:
            return "WebGL";
        case Platform::Other:
            break;
    }
    return std::nullopt;
}

std::string GetPlatformName() {
    return std::string(engine::application::kPlatformName);
}

}  // namespace AssetPackageUtility
