#include "app/leftovers.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "base/files.h"
#include "data/save/off_line_data_manager.h"
#include "engine/application.h"
#include "frame/packages/asset_package_info.h"

namespace app {
namespace {

// The data folder may be one that the player also keeps other things in, so there only the files that the game
// replaces count. The outside cloud folder's own are cleared by the cloud store.
constexpr auto kFiles = std::to_array<std::string_view>({
    "preferences.json",
    "notifications.json",
    "game_services.json",
    "MyImage.png",
    SW::AssetPackageInfo::kHashFileName,
    SW::AssetPackageInfo::kSizeFileName,
    SW::OffLineDataManager::kGameDataPath,
    SW::OffLineDataManager::kProfileImagePath,
});

// Folders that hold only what the game writes, under names of its own or of the content server's.
constexpr auto kOwnFolders = std::to_array<std::string_view>({"Data/Test", "ProfileImage", "Bundle", "cloud_seen"});

}  // namespace

void RemoveLeftovers() {
    const auto& data = engine::application::DataFolder();
    for (const std::filesystem::path file : kFiles) base::RemoveLeftoversOf(data / file.relative_path());
    for (const std::string_view folder : kOwnFolders) base::RemoveLeftovers(data / folder);
}

}  // namespace app
