// The scene registry: it knows the scenes and their live controllers, and performs every scene change.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/scenes/scene_base.h"
#include "frame/scenes/scene_type.h"
#include "frame/vocabulary.h"

namespace SW {

// One kind of controller, by scene name. The first registration under a name stays.
template <class Controller>
class ControllersByScene {
public:
    void Add(const std::string& sceneName, Ref<ISceneControllerBase> candidate) {
        const Ref<Controller> controller = candidate.As<Controller>();
        if (controller && !Find(sceneName)) _byName[sceneName] = controller;
    }
    // Frees the name whichever controller holds it.
    void Remove(const std::string& sceneName, Ref<ISceneControllerBase> candidate) {
        if (candidate.As<Controller>()) _byName.erase(sceneName);
    }
    Ref<Controller> Find(std::string_view sceneName) const {
        const auto found = _byName.find(sceneName);
        return found == _byName.end() ? Ref<Controller>() : found->second;
    }

private:
    std::map<std::string, Ref<Controller>, std::less<>> _byName;
};

// Reach it as GameManager::SceneCtr().
class SceneControllManager : public base::Tracked {
public:
    using Controller = Ref<ISceneControllerBase>;

    SceneControllManager();

    // None, and an empty name, for a scene that is not in the table.
    static SceneType GetSceneType(std::string_view sceneName);
    static std::string_view GetSceneName(SceneType type);

    // These move when a change starts, before the new scene is there.
    SceneType CurrentScene() const { return _currentSceneType; }
    SceneType PrevScene() const { return _prevSceneType; }
    // The previous scene, with the loading scene skipped.
    SceneType PrevGeneralScene() const { return _prevGeneralSceneType; }
    void SetPrecvSceneType(SceneType type);
    bool IsGeneralScene() const;
    // For a developer's scene, which the table does not list.
    void CountCurrentSceneAs(SceneType type) { _currentSceneType = type; }

    void LoadScene(SceneType type, bool async = false, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async = false,
                          LoadSceneMode mode = LoadSceneMode::Single);

    void AddScene(Ref<SceneBase> scene);
    void RemoveScene(Ref<SceneBase> scene);
    // The oldest live controller that is a T.
    template <class T = SceneBase>
    Ref<T> GetScene() const {
        for (const Ref<SceneBase>& scene : _currentSceneList) {
            if (const Ref<T> match = scene.As<T>()) return match;
        }
        return {};
    }
    template <class T>
    Ref<T> GetScene(int index) const {
        return _currentSceneList.at(index).As<T>();
    }

    // For each of the four controller interfaces that it has; the functions below do one each.
    void AddController(const std::string& sceneName, Controller controller);
    void RemoveController(const std::string& sceneName, Controller controller);
    void AddLoad(const std::string& name, Controller controller) { _loadList.Add(name, controller); }
    void AddDestroy(const std::string& name, Controller controller) { _destroyList.Add(name, controller); }
    void AddProgress(const std::string& name, Controller controller) { _progressList.Add(name, controller); }
    void AddDone(const std::string& name, Controller controller) { _doneList.Add(name, controller); }
    void RemoveLoad(const std::string& name, Controller controller) { _loadList.Remove(name, controller); }
    void RemoveDestroy(const std::string& name, Controller controller) { _destroyList.Remove(name, controller); }
    void RemoveProgress(const std::string& name, Controller controller) { _progressList.Remove(name, controller); }
    void RemoveDone(const std::string& name, Controller controller) { _doneList.Remove(name, controller); }

    void LoadExcute(std::string_view sceneName) const;
    void DestroyExcute(std::string_view sceneName) const;
    void ProgressExcute(std::string_view sceneName, float progress) const;
    void DoneExcute(std::string_view sceneName) const;
    bool GetLoadedDone(std::string_view sceneName) const;

    void UseScene(SceneType type) { ++_sceneUseCount[type]; }
    int GetSceneUseCount(SceneType type) const;

    // The scene that the loading scene opens.
    SceneType NextSceneType = SceneType::None;

private:
    Routine LoadOverFrames(SceneType type, LoadSceneMode mode);

    ControllersByScene<ISceneControllerLoaded> _loadList;
    ControllersByScene<ISceneControllerDestroy> _destroyList;
    ControllersByScene<ISceneControllerProgress> _progressList;
    ControllersByScene<ISceneControllerDone> _doneList;
    SceneType _prevGeneralSceneType = SceneType::None;
    SceneType _prevSceneType = SceneType::None;
    SceneType _currentSceneType = SceneType::None;
    std::vector<Ref<SceneBase>> _currentSceneList;
    std::map<SceneType, int> _sceneUseCount;
};

}  // namespace SW
