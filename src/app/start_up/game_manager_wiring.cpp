/*
 * Carries the game through four moments of the frame object: boot, each frame, going to the
 * background and quitting. Boot runs the set-up calls in a fixed order. After that a due save is
 * written on a scene change or a timed try during the frames, and at once on going to the
 * background or quitting. Only the last seen scene and the time of the next try are kept between
 * frames.
 */
#include "app/start_up/game_manager_wiring.h"

#include <string>
#include <utility>

#include "data/cloud/cloud_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "frame/boot/game_manager.h"
#include "frame/logging/common_debug.h"
#include "frame/resources/resource_load.h"
#include "play/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/social_manager.h"
#include "services/tuning/live_tuning.h"
#include "ui/screen/screen_setter.h"
#include "ui/text/font_utility.h"

namespace app {

void GameManagerWiring::Boot() {
    // A refusal from the preferences is only logged, and the boot goes on.
    if (const std::string& refusal = engine::application::Preferences().Refusal(); !refusal.empty()) {
        SW::CommonDebug::LogWarning(refusal);
    }
    SW::ScreenSetter::Init();
    engine::Global<SW::NetworkReachabilityState>();
    engine::Global<SW::SceneControllManager>();
    SWUtility::ResourceLoad::Initialize();
    SW::GameManager::InitTween();
    SW::SoundManager::Instance()->Initialize();
    SW::OptionDataManager::Instance().LoadOptionData();
    SW::CSVDataManager::Instance().DefaultLoadCSVData();
    // The language comes from the options, so this has to follow LoadOptionData, or the font would
    // be picked for a language not yet loaded.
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
    if (IsChanceToSave()) SW::OffLineDataManager::Instance().SaveIfDue();
}

// While no save is due, the timer is pushed ahead each frame, so the wait starts when one becomes
// due. If that happens at second 100, the first timed chance comes at about 130, and if the save
// then fails and stays due, the next at 160. A scene change at 110 is a chance at once and moves
// the next timed one to 140.
bool GameManagerWiring::IsChanceToSave() {
    const auto registry = SW::GameManager::SceneCtr();
    const SW::SceneType scene = registry ? registry->CurrentScene() : SW::SceneType::None;
    // Comparing and storing in one step reports each change once. Without a registry the scene
    // counts as None.
    const bool isNewScene = std::exchange(_scene, scene) != scene;
    const float now = engine::time::Real();
    if (!SW::OffLineDataManager::Instance().IsSaveDue()) _nextTry = now + kSecondsBetweenTries;
    if (!isNewScene && now < _nextTry) return false;
    _nextTry = now + kSecondsBetweenTries;
    return true;
}

// Does not ask IsChanceToSave, so a due save does not wait out the 30 seconds here; the same holds
// for OnQuit.
void GameManagerWiring::OnBackground() {
    SW::DataManager::Instance().SaveScrollPos();
    SW::OffLineDataManager::Instance().SaveIfDue();
    if (SW::SoundManager::Instance()->UseNativeSound()) SW::SoundManager::Instance()->InitPlayFlag();
}

void GameManagerWiring::OnQuit() {
    SW::DataManager::Instance().SaveScrollPos();
    SW::OffLineDataManager::Instance().SaveIfDue();
    if (SW::SoundManager::Instance()->UseNativeSound()) SW::SoundManager::Instance()->ClearAllNativeAudio();
}

}  // namespace app
