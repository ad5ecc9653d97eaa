#include "frame/boot/game_manager.h"

#include <algorithm>

#include "data/cloud/cloud_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "frame/resources/resource_load.h"
#include "play/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/social_manager.h"
#include "services/tuning/live_tuning.h"
#include "ui/screen/screen_setter.h"
#include "ui/text/font_utility.h"

namespace SW {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTweenCapacity = 450;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    std::erase(list, nullptr);
    if (std::ranges::count(list, entry) == 0) list.push_back(entry);
}

// By index, as a call may change the list.
template <class Interface, class T>
void CallEach(const std::vector<Ref<T>>& list, void (Interface::*operation)()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Interface* member = list[i].template As<Interface>().Get()) (member->*operation)();
    }
}

}  // namespace

Ref<NetworkReachabilityState> GameManager::NetworkState() {
    return engine::FindGlobal<NetworkReachabilityState>();
}

Ref<SceneControllManager> GameManager::SceneCtr() {
    return engine::FindGlobal<SceneControllManager>();
}

bool GameManager::IsOnLine() {
    return NetworkState() && NetworkState()->IsOnLine();
}

void GameManager::OnWake() {
    OnDemandObject::OnWake();
    if (!IsAlive()) return;
    CommonDebug::RecordEngineErrors();
    InitializeAwake();
    engine::application::KeepScreenAwake(true);
    engine::application::SetFrameRate(kFramesPerSecond);
}

// Each step may rely on those before it.
void GameManager::InitializeAwake() {
    ScreenSetter::Init();
    Global<NetworkReachabilityState>();
    Global<SceneControllManager>();
    SWUtility::ResourceLoad::Initialize();
    InitTween();
    SoundManager::Instance()->Initialize();
    OptionDataManager::Instance().LoadOptionData();
    CSVDataManager::Instance().DefaultLoadCSVData();
    SWUtility::FontUtility::Instance().GetFontResource(OptionDataManager::Instance().LanguageType());
    KestrelFramework::LiveTuning::LiveTuning::Init();
    DataManager::Instance().Init();
    DataManager::Instance().LoadScrollPos();
    AnalyticsManager::Instance()->Init();
    CloudDataManager::Instance()->Initialize();
    SocialManager::Instance()->Init();
}

void GameManager::InitTween() {
    engine::tween::Reserve(kTweenCapacity);
}

void GameManager::OnFrame() {
    _playtime += engine::time::Delta();
    CallEach(_managers, &ManagerUpdate::OnManagerFrame);
    if (const auto music = SoundManager::Instance()->GlobalBGM()) music->SetPitch(engine::time::Scale());
}

void GameManager::OnLateFrame() {
    CallEach(_managers, &ManagerLateUpdate::OnManagerLateFrame);
}

void GameManager::OnFixedStep() {
    CallEach(_managers, &ManagerFixedUpdate::OnManagerFixedStep);
}

void GameManager::OnBackground() {
    DataManager::Instance().SaveScrollPos();
    if (SoundManager::Instance()->UseNativeSound()) SoundManager::Instance()->InitPlayFlag();
}

void GameManager::OnQuit() {
    DataManager::Instance().SaveScrollPos();
    if (SoundManager::Instance()->UseNativeSound()) SoundManager::Instance()->ClearAllNativeAudio();
}

void GameManager::Pause(bool tutorialPause) {
    if (_isPause) return;
    _isPause = true;
    _isTutorialPause = tutorialPause;
    engine::time::SetScale(0);
    CallEach(_pauseListeners, &IPause::Pause);
}

void GameManager::UnPause() {
    if (!_isPause) return;
    _isPause = false;
    _isTutorialPause = false;
    engine::time::SetScale(1);
    CallEach(_pauseListeners, &IUnPause::UnPause);
}

void GameManager::AddManagerInterface(Ref<BaseManager> manager) {
    AddOnce(_managers, manager);
}

void GameManager::RemoveManagerInterface(Ref<BaseManager> manager) {
    std::erase(_managers, manager);
}

void GameManager::AddPauseResumeInterface(Ref<IPauseResumeBase> listener) {
    AddOnce(_pauseListeners, listener);
}

void GameManager::RemovePauseResumeInterface(Ref<IPauseResumeBase> listener) {
    std::erase(_pauseListeners, listener);
}

}  // namespace SW
