/*
 * Runs the registered managers each frame and owns the pause that stops scaled time. Managers and
 * pause listeners sit in two lists; each pass casts an entry to the interface it wants and passes
 * over those without it. Waking runs the hooks' boot first and the engine settings after it.
 */
#include "frame/boot/game_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "frame/boot/game_manager_hooks.h"

namespace SW {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTweenCapacity = 450;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    // Entries that have become null are dropped on adding, not during the passes.
    std::erase(list, nullptr);
    // A second entry for the same object would get every call twice per pass.
    if (std::ranges::count(list, entry) == 0) list.push_back(entry);
}

// By index, as a call may change the list.
template <class Interface, class T>
void CallEach(const std::vector<Ref<T>>& list, void (Interface::*operation)()) {
    // The size is read again each round, so an entry appended by a call is still reached in this
    // pass.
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
    // An object that is no longer alive after the base has woken must not boot the game's
    // services.
    if (!IsAlive()) return;
    CommonDebug::RecordEngineErrors();
    InitializeAwake();
    engine::application::KeepScreenAwake(true);
    engine::application::SetFrameRate(kFramesPerSecond);
}

void GameManager::InitializeAwake() {
    engine::Service<GameManagerHooks>().Boot();
}

void GameManager::InitTween() {
    engine::tween::Reserve(kTweenCapacity);
}

void GameManager::OnFrame() {
    _playtime += engine::time::Delta();
    // The reachability poll is part of this pass, so the hooks below already see this frame's
    // network state.
    CallEach(_managers, &ManagerUpdate::OnManagerFrame);
    engine::Service<GameManagerHooks>().OnFrame();
}

void GameManager::OnLateFrame() {
    CallEach(_managers, &ManagerLateUpdate::OnManagerLateFrame);
}

void GameManager::OnFixedStep() {
    CallEach(_managers, &ManagerFixedUpdate::OnManagerFixedStep);
}

void GameManager::OnBackground() {
    engine::Service<GameManagerHooks>().OnBackground();
}

void GameManager::OnQuit() {
    engine::Service<GameManagerHooks>().OnQuit();
}

void GameManager::Pause(bool tutorialPause) {
    // Pauses don't nest: after Pause(true), a Pause(false) changes nothing, IsTutorialPause()
    // stays true, and one UnPause ends it.
    if (_isPause) return;
    // The flags are set before the listeners run, so a listener that asks IsPause() gets true and
    // one that calls Pause() returns at once.
    _isPause = true;
    _isTutorialPause = tutorialPause;
    engine::time::SetScale(0);
    CallEach(_pauseListeners, &IPause::Pause);
}

void GameManager::UnPause() {
    if (!_isPause) return;
    _isPause = false;
    _isTutorialPause = false;
    // The scale becomes 1 whatever it was before the pause.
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
