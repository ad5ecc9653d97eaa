/*
 * Holds the named scene builders and carries out at most one requested load per call of
 * RunPendingLoad. LoadAsync only notes the request; World::EndFrame later calls RunPendingLoad,
 * which either replaces the active scene or adds to it. The shared SceneLoad carries progress back
 * to the caller and his permission to activate.
 */
#include "engine/core/scenes.h"

#include "base/console.h"
#include "engine/core/build.h"
#include "engine/core/errors.h"

namespace engine {

void Scenes::Register(std::string name, std::function<void()> builder) {
    if (Scene* existing = Find(name)) {
        // Keeps the scene's place in the order. A pending load gets the new builder, since it
        // looks the scene up by name when it runs.
        existing->builder = std::move(builder);
    } else {
        _scenes.push_back({std::move(name), std::move(builder)});
    }
}

bool Scenes::Load(std::string_view name, LoadSceneMode mode) {
    const auto load = LoadAsync(name, mode);
    // Marked ready at once, so the next RunPendingLoad changes the scene; an asynchronous load
    // needs one call more.
    if (load) load->progress = SceneLoad::kReady;
    return load != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    if (!Find(name)) {
        base::console::Error("There is no scene \"" + std::string(name) + "\"");
        return nullptr;
    }
    _pendingName = name;
    _pendingMode = mode;
    // The SceneLoad of a replaced request is no longer updated and never becomes done.
    _pending = std::make_shared<SceneLoad>();
    return _pending;
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    names.reserve(_scenes.size());
    for (const Scene& scene : _scenes) names.push_back(scene.name);
    return names;
}

void Scenes::RunPendingLoad() {
    if (!_pending) return;
    // From 0 the first call sets 0.9 and returns; the second finds 0.9 and goes on, if activation
    // is allowed.
    const bool wasReady = std::exchange(_pending->progress, SceneLoad::kReady) == SceneLoad::kReady;
    if (!wasReady || !_pending->allowActivation) return;

    // Cleared before the builder runs, so that a load requested by the builder stays pending for a
    // later frame.
    const auto load = std::exchange(_pending, nullptr);
    // A copy, as the builder may register scenes and so move or replace the entry.
    const Scene scene = *Find(_pendingName);
    _pendingMode == LoadSceneMode::Single ? ChangeTo(scene) : AddToActive(scene);
    load->progress = 1;
    load->isDone = true;
}

Scenes::Scene* Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(_scenes, name, &Scene::name);
    return found == _scenes.end() ? nullptr : &*found;
}

void Scenes::AddToActive(const Scene& scene) const {
    Guarded([&] { Build(scene.builder); });
    Guarded([&] { loaded(scene.name); });
}

void Scenes::ChangeTo(const Scene& scene) {
    std::vector<Object*> leaving;
    for (const Ref<Object>& object : SceneRoot().Children()) {
        // Only top-level objects are asked; the mark on a child does not save it.
        if (!object->IsKeptAcrossScenes()) leaving.push_back(object.Get());
    }
    Object::DestroyTogether(leaving);

    const std::string previous = _active;
    if (!previous.empty()) Guarded([&] { unloaded(previous); });
    // Set before the build, so that the builder already sees the new name, while `previous` keeps
    // the old one for the signals.
    _active = scene.name;
    Guarded([&] { Build(scene.builder); });
    Guarded([&] { activeSceneChanged(previous, scene.name); });
    Guarded([&] { loaded(scene.name); });
}

}  // namespace engine
