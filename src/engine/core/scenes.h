// The list of scenes and the change from one to another. Reach it as Global<Scenes>().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"

namespace engine {

// An additive load adds a scene's objects to those that are there, and leaves the active scene as it is.
enum class LoadSceneMode { Single, Additive };

struct SceneLoad {
    static constexpr float kReady = 0.9f;

    // Holds at kReady until activation is allowed; 1 when done.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

class Scenes {
public:
    // The builder makes the scene's objects with NewObject; it runs inside a Build. Replaces a scene of that name.
    void Register(std::string name, std::function<void()> builder);

    // Both change the scene at the end of a frame. An unknown name loads nothing (false, null); a later request
    // replaces one still pending.
    bool Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // Empty before the first load.
    const std::string& ActiveName() const { return _active; }
    // In the order of registration.
    std::vector<std::string> Names() const;

    // In the order they are raised, with the scene's name; the old and the new one for the change.
    base::Signal<const std::string&> unloaded;
    base::Signal<const std::string&, const std::string&> activeSceneChanged;
    base::Signal<const std::string&> loaded;

    void RunPendingLoad();

private:
    struct Scene {
        std::string name;
        std::function<void()> builder;
    };
    Scene* Find(std::string_view name);
    void ChangeTo(const Scene& scene);
    void AddToActive(const Scene& scene) const;

    std::vector<Scene> _scenes;
    std::string _active;
    std::string _pendingName;
    LoadSceneMode _pendingMode = LoadSceneMode::Single;
    std::shared_ptr<SceneLoad> _pending;
};

}  // namespace engine
