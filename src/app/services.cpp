/*
 * Puts the game's implementation behind each interface that the engine's service registry hands
 * out. The local services keep their records in places joined to the data folder, and a few get a
 * function of the game set on them after installing, for showing a view or writing a log line. The
 * data folder and the settings are read here, so both must be settled before this runs.
 */
#include "app/start_up/game_manager_wiring.h"
#include "app/start_up/login_manager_steps.h"
#include "app/wiring.h"
#include "data/cloud/cloud_data_manager.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "frame/logging/common_debug.h"
#include "frame/utility/data_folder_names.h"
#include "play/sound/sound_manager_effects.h"
#include "sdk/ads/local_advertisements.h"
#include "sdk/analytics/local_analytics.h"
#include "sdk/cloud/local_cloud_store.h"
#include "sdk/games/local_game_services.h"
#include "sdk/notifications/local_notifications.h"
#include "sdk/share/local_share_services.h"
#include "sdk/social/local_social.h"
#include "services/ads/card/ad_card.h"
#include "services/games/game_service_view.h"
#include "ui/message/message_notices.h"

namespace app {

void InstallServices() {
    engine::Install<SW::SoundEffectPlayer>(std::make_shared<SW::SoundManagerEffects>());
    engine::Install<SW::NoticeBoard>(std::make_shared<SW::MessageNotices>());
    engine::Install<SW::GameManagerHooks>(std::make_shared<GameManagerWiring>());
    engine::Install<SW::LoginManager>(std::make_shared<LoginManagerSteps>());
    const std::filesystem::path& data = engine::application::DataFolder();
    // Install gives access to the installed service, so the game's own view can be hooked in
    // without the sdk side knowing of it.
    engine::Install<sdk::Advertisements>(std::make_shared<sdk::LocalAdvertisements>()).showCard = &SW::ShowAdCard;
    engine::Install<sdk::Analytics>(std::make_shared<sdk::LocalAnalytics>(
        data / SW::DataFolderNames::kAnalytics, sdk::AnalyticsApp{engine::application::Settings().analyticsApiKey}));
    engine::Install<sdk::Social>(std::make_shared<sdk::LocalSocial>());
    engine::Install<sdk::Notifications>(
        std::make_shared<sdk::LocalNotifications>(data / SW::DataFolderNames::kNotifications));
    auto& games = engine::Install<sdk::GameServices>(
        std::make_shared<sdk::LocalGameServices>(data / SW::DataFolderNames::kGameServices));
    games.views = {&SW::ShowLeaderboardView, &SW::ShowAchievementsView};
    // Captures nothing, so the copies kept by the three services below stay valid after this
    // function returns.
    const auto log = [](const std::string& line) { SW::CommonDebug::Log(line); };
    engine::Install<sdk::ShareSheet>(std::make_shared<sdk::LocalShareSheet>()).log = log;
    engine::Install<sdk::ShortLinks>(std::make_shared<sdk::LocalShortLinks>()).log = log;
    // Joining paths lets an absolute `cloudFolder` replace the data folder: "/data" joined with
    // "cloud" gives "/data/cloud", but with "/other" gives "/other".
    engine::Install<sdk::CloudStore>(
        std::make_shared<sdk::LocalCloudStore>(data / engine::application::Settings().cloudFolder,
                                               data / SW::DataFolderNames::kCloudSeen,
                                               std::vector<std::string>{SW::CloudDataManager::KeyForSaveData}))
        .log = log;
}

}  // namespace app
