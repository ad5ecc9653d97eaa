// Owns the World and runs its frames on a host.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "platform/host/host.h"
#include "platform/options.h"

namespace engine {

struct Services;

class Engine {
public:
    // Throws platform::StartError, before anything is written when a setting is at fault. The host outlives the engine.
    Engine(platform::Host& host, const platform::GameOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Takes the host's events and runs one frame; none in the background or after quitting.
    void Step();
    // The first half of a step, which gives the seconds since the previous frame.
    float TakeEvents();
    // Steps until the program quits.
    void Run();
    // The quit notice, the destruction of all objects, and the flush of the preferences. Once.
    void Quit();

    bool HasQuit() const { return _hasQuit; }
    bool IsInBackground() const { return _inBackground; }

    // A real-time host starts with true, a headless one with false.
    bool drawsEveryFrame;

private:
    void Handle(const platform::HostEvent& event);
    void SetInBackground(bool inBackground);
    void RunFrame(float elapsedSeconds);
    void StartSound();
    void DeliverCompletions();
    void Draw() const;

    World _world;
    Services& _services;
    std::vector<platform::HostEvent> _events;
    bool _inBackground = false;
    bool _hasQuit = false;
    bool _soundStarted = false;
};

}  // namespace engine
