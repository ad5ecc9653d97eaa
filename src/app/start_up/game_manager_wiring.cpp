#include "app/start_up/game_manager_wiring.h"

#include "data/cloud/cloud_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/core/time.h"
#include "frame/boot/game_manager.h"
#include "frame/resources/resource_load.h"
#include "play/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/social_manager.h"
#include "services/tuning/live_tuning.h"
#include "ui/screen/screen_setter.h"
#include "ui/text/font_utility.h"

namespace app {

void GameManagerWiring::Boot() {
    SW::ScreenSetter::Init();
    engine::Global<SW::NetworkReachabilityState>();
    engine::Global<SW::SceneControllManager>();
    SWUtility::ResourceLoad::Initialize();
    SW::GameManager::InitTween();
    SW::SoundManager::Instance()->Initialize();
    SW::OptionDataManager::Instance().LoadOptionData();
    SW::CSVDataManager::Instance().DefaultLoadCSVData();
    SWUtility::FontUtility::Instance().GetFontResource(SW::OptionDataManager::Instance().LanguageType());
    KestrelFramework::LiveTuning::LiveTuning::Init();
    SW::DataManager::Instance().Init();
    SW::DataManager::Instance().LoadScrollPos();
    SW::AnalyticsManager::Instance()->Init();
    SW::CloudDataManager::Instance()->Initialize();
    SW::SocialManager::Instance()->Init();
}

void GameManagerWiring::OnFrame() {
    if (const auto music = SW::SoundManager::Instance()->GlobalBGM()) music->SetPitch(engine::time::Scale());
}

void GameManagerWiring::OnBackground() {
    SW::DataManager::Instance().SaveScrollPos();
    if (SW::SoundManager::Instance()->UseNativeSound()) SW::SoundManager::Instance()->InitPlayFlag();
}

void GameManagerWiring::OnQuit() {
    SW::DataManager::Instance().SaveScrollPos();
    if (SW::SoundManager::Instance()->UseNativeSound()) SW::SoundManager::Instance()->ClearAllNativeAudio();
}

}  // namespace app
