/*
 * Performs the scene changes and passes the engine's scene events to the controller registered
 * under the scene's name. LoadScene first moves the previous and current types, then loads
 * directly or starts LoadOverFrames, which reports progress to the scene being left. The engine's
 * events arrive through LoadExcute, DestroyExcute and DoneExcute. A scene without a live
 * controller is passed over silently.
 */
#include "frame/scenes/scene_controll_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/scenes.h"
#include "frame/utility/common_utility.h"

namespace SW {
namespace {

struct SceneInfoAttribute {
    SceneType _sceneType;
    std::string_view _sceneName;
};

// The names must match the engine's exactly, capitals included, since they are passed to its
// loader and compared with the names it reports.
constexpr std::array<SceneInfoAttribute, 4> kSceneTable{{
    {SceneType::Title, "Title"},
    {SceneType::Lobby, "Lobby"},
    {SceneType::Ingame, "Ingame"},
    {SceneType::Loading, "Loading"},
}};

constexpr float kLoadPollSeconds = 0.1f;

}  // namespace

SceneControllManager::SceneControllManager() {
    auto& scenes = Global<engine::Scenes>();
    scenes.loaded.Add(BIND(this, SceneControllManager::LoadExcute));
    scenes.unloaded.Add(BIND(this, SceneControllManager::DestroyExcute));
    // Just the scene that becomes active is told; the name of the one before it is dropped.
    scenes.activeSceneChanged.Add(Tie(this, [this](const std::string&, const std::string& next) { DoneExcute(next); }));
    _currentSceneType = GetSceneType(scenes.ActiveName());
    // At the start there is no earlier scene, so the active one also counts as the previous one.
    SetPrecvSceneType(_currentSceneType);
}

SceneType SceneControllManager::GetSceneType(std::string_view sceneName) {
    const auto found = std::ranges::find(kSceneTable, sceneName, &SceneInfoAttribute::_sceneName);
    return found == kSceneTable.end() ? SceneType::None : found->_sceneType;
}

std::string_view SceneControllManager::GetSceneName(SceneType type) {
    const auto found = std::ranges::find(kSceneTable, type, &SceneInfoAttribute::_sceneType);
    return found == kSceneTable.end() ? "" : found->_sceneName;
}

void SceneControllManager::SetPrecvSceneType(SceneType type) {
    _prevSceneType = type;
    // Going from Lobby through Loading to Ingame ends with Loading as the previous scene and Lobby
    // as the previous general one.
    if (type != SceneType::Loading) _prevGeneralSceneType = type;
}

bool SceneControllManager::IsGeneralScene() const {
    return _currentSceneType != SceneType::None && _currentSceneType != SceneType::Loading;
}

void SceneControllManager::LoadScene(SceneType type, bool async, LoadSceneMode mode) {
    if (type == SceneType::None) return;
    // Must come before the next line, which overwrites the type of the scene being left.
    SetPrecvSceneType(_currentSceneType);
    _currentSceneType = type;
    if (async) {
        SWUtility::CommonUtility::StartCoroutine(LoadOverFrames(type, mode));
    } else {
        Global<engine::Scenes>().Load(GetSceneName(type), mode);
    }
}

void SceneControllManager::LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async,
                                            LoadSceneMode mode) {
    // Tested before the assignment, so a refused request leaves an earlier NextSceneType as it
    // was.
    if (nextSceneType == SceneType::None) return;
    // Set before the load starts, so that the loading scene finds its target as soon as it wakes.
    NextSceneType = nextSceneType;
    LoadScene(loadingSceneType, async, mode);
}

Routine SceneControllManager::LoadOverFrames(SceneType type, LoadSceneMode mode) {
    // Taken once, so a later scene change does not redirect this load's progress to another
    // controller. The view points into the constant table and stays valid across the waits.
    const std::string_view leaving = GetSceneName(_prevSceneType);
    // The engine lets go of a load that is over, and of one that a later request has replaced.
    const std::weak_ptr<engine::SceneLoad> pending = Global<engine::Scenes>().LoadAsync(GetSceneName(type), mode);
    // The lock is held for one pass, including its wait, and then let go. The loop therefore ends
    // once the engine has dropped the load.
    while (const auto load = pending.lock()) {
        // The new scene is held back until its data is ready; the scene being left is then told 1
        // instead of the raw progress.
        load->allowActivation = load->progress >= engine::SceneLoad::kReady;
        ProgressExcute(leaving, load->allowActivation ? 1 : load->progress);
        co_await WaitSecond::Get(kLoadPollSeconds);
        // The held reference still allows this last report if the engine let go of the load during
        // the wait.
        if (load->isDone) ProgressExcute(leaving, load->progress);
    }
}

void SceneControllManager::AddScene(Ref<SceneBase> scene) {
    // Appending keeps the list in order of arrival, on which GetScene relies to return the oldest
    // match.
    if (std::ranges::count(_currentSceneList, scene) == 0) _currentSceneList.push_back(scene);
}

void SceneControllManager::RemoveScene(Ref<SceneBase> scene) {
    std::erase(_currentSceneList, scene);
}

void SceneControllManager::AddController(const std::string& sceneName, Controller controller) {
    AddLoad(sceneName, controller);
    AddDestroy(sceneName, controller);
    AddProgress(sceneName, controller);
    AddDone(sceneName, controller);
}

void SceneControllManager::RemoveController(const std::string& sceneName, Controller controller) {
    RemoveLoad(sceneName, controller);
    RemoveDestroy(sceneName, controller);
    RemoveProgress(sceneName, controller);
    RemoveDone(sceneName, controller);
}

void SceneControllManager::LoadExcute(std::string_view sceneName) const {
    // The reference also tests false when the controller died without being removed.
    if (const auto controller = _loadList.Find(sceneName)) controller->SceneLoaded();
}

void SceneControllManager::DestroyExcute(std::string_view sceneName) const {
    if (const auto controller = _destroyList.Find(sceneName)) controller->SceneDestroy();
}

void SceneControllManager::ProgressExcute(std::string_view sceneName, float progress) const {
    if (const auto controller = _progressList.Find(sceneName)) controller->NextSceneProgress(progress);
}

void SceneControllManager::DoneExcute(std::string_view sceneName) const {
    if (const auto controller = _doneList.Find(sceneName)) controller->SceneDone();
}

bool SceneControllManager::GetLoadedDone(std::string_view sceneName) const {
    const auto controller = _loadList.Find(sceneName);
    // A scene without a controller answers false, just like one that is still loading.
    return controller && controller->LoadedDone();
}

int SceneControllManager::GetSceneUseCount(SceneType type) const {
    const auto found = _sceneUseCount.find(type);
    // Looks up without inserting, so asking about an unused type leaves no zero entry.
    return found == _sceneUseCount.end() ? 0 : found->second;
}

}  // namespace SW
