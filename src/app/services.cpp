#include "app/wiring.h"
#include "data/cloud/cloud_data_manager.h"
#include "engine/application.h"
#include "engine/core/globals.h"
#include "sdk/cloud/local_cloud_store.h"
#include "sdk/games/local_game_services.h"

namespace app {

void InstallServices() {
    const std::filesystem::path& data = engine::application::DataFolder();
    sdk::Install<sdk::GameServices>(std::make_shared<sdk::LocalGameServices>(data / "game_services.json"));
    sdk::Install<sdk::CloudStore>(
        std::make_shared<sdk::LocalCloudStore>(data / engine::application::Settings().cloudFolder, data / "cloud_seen",
                                               std::vector<std::string>{SW::CloudDataManager::KeyForSaveData}));
}

}  // namespace app
