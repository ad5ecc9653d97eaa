/*
 * Drives the program in steps on a host that supplies events and elapsed time. Events mostly leave
 * a mark, in the input, the background flag or the quit flag, and the rest of the step acts on it.
 * A frame runs completions, pointer routing, behaviour, tweens, skeletons and late hooks in that
 * order, then sound and drawing. Quitting sends the notice, tears the world down and flushes the
 * preferences, after which a step does nothing.
 */
#include "engine/engine.h"

#include <chrono>
#include <utility>

#include "engine/animation/skeleton.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/core/errors.h"
#include "engine/draw/screen/screen.h"
#include "engine/input/input.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_router.h"
#include "platform/memory.h"

namespace engine {
namespace {

// Headless frames would otherwise race through every time-out before a server could answer.
constexpr std::chrono::milliseconds kHeadlessHttpPatience{16};

// Components hear of the change before the listeners do, and each listener is guarded separately.
void RaiseNotice(World& world, void (Component::*hook)(), const base::Signal<>& signal) {
    world.Notify(hook);
    for (const base::Action& listener : signal.LiveListeners()) Guarded(listener);
}

}  // namespace

Engine::Engine(platform::Host& host, const platform::GameOptions& options)
    : drawsEveryFrame(host.IsRealTime()), _services(SetGlobal(std::make_shared<Services>(host, options))) {
    // Art is read on threads of its own.
    platform::SetUpTheHeap();
    Global<Resources>().SetFolder(options.resourceFolder);
    // Passed as a function, so that without a window the renderer is not made until something
    // draws.
    screen::SetRendererSource([this]() -> platform::Renderer& { return _services.Renderer(); });
    // A window that cannot be drawn in is a failure to start, not an error of every frame.
    if (host.Window()) _services.Renderer();
    if (!host.IsRealTime()) StartSound();
}

Engine::~Engine() {
    Quit();
}

void Engine::Run() {
    while (!_hasQuit) Step();
}

void Engine::Step() {
    if (_hasQuit) return;
    const float elapsedSeconds = TakeEvents();
    // A quit event skips the frame, while a request made during the frame is met at the end of the
    // same step.
    if (!_inBackground && !_services.quitRequested) RunFrame(elapsedSeconds);
    if (_inBackground) Guarded(Global<application::Notices>().idle);
    if (_services.quitRequested) Quit();
}

float Engine::TakeEvents() {
    _events.clear();
    const float elapsedSeconds = _services.host.WaitForFrame(_events);
    for (const platform::HostEvent& event : _events) Handle(event);
    return elapsedSeconds;
}

void Engine::RunFrame(float elapsedSeconds) {
    _world.BeginFrame(elapsedSeconds);
    // Publishes what TakeEvents stored, so it must come before routing and behaviour read the
    // touches.
    Global<Input>().BeginFrame();
    DeliverCompletions();
    Global<PointerRouter>().Route();
    _world.RunBehaviour();
    tween::Step();
    StepSkeletons();
    _world.RunLateHooks();
    // Ahead of drawing, which a tile's sound must not wait for.
    if (_soundStarted) Global<Audio>().Mixer().Advance(elapsedSeconds);
    Draw();
    _world.EndFrame();
    // Opening the mixer and the sound card takes a while, which the first picture does not wait for.
    if (!_soundStarted) StartSound();
}

void Engine::StartSound() {
    Audio& audio = Global<Audio>();
    audio.device = {.lowLatency = application::Settings().lowLatencyAudio,
                    .proAudio = application::Settings().proAudio};
    // A headless run opens no output, yet its mixer still advances with each frame once the flag
    // below is set.
    if (_services.host.IsRealTime()) audio.OpenOutput();
    _soundStarted = true;
}

void Engine::Draw() const {
    if (drawsEveryFrame) Guarded(screen::Draw);
}

void Engine::DeliverCompletions() {
    // The list is swapped for an empty one first, so an action that posts another does not disturb
    // this loop; the new one waits for the next frame.
    for (const base::Action& action : std::exchange(_services.posted, {})) Guarded(action);
    if (platform::HttpClient& http = _services.http; http.IsBusy()) {
        if (application::Reachability() == platform::Reachability::NotReachable) http.FailAll("No network");
        const auto patience = _services.host.IsRealTime() ? std::chrono::milliseconds(0) : kHeadlessHttpPatience;
        for (const base::Action& completion : http.Pump(patience)) Guarded(completion);
    }
    Guarded(Global<application::Notices>().frame);
}

void Engine::Handle(const platform::HostEvent& event) {
    using enum platform::HostEvent::Kind;
    // Inside this function Quit is the event kind, which hides the method of that name. Setting a
    // flag lets the other events of the batch be handled before the shutdown.
    if (event.kind == Quit) {
        _services.quitRequested = true;
    } else if (event.kind == Background || event.kind == Foreground) {
        SetInBackground(event.kind == Background);
    } else if (!_inBackground) {
        Guarded([&] { Global<Input>().Take(event); });
    } else if (event.kind == Exposed) {
        Draw();
    }
}

void Engine::SetInBackground(bool inBackground) {
    // A second Background event in a row finds the flag already true and returns, so one change
    // raises one notice.
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    const auto& notices = Global<application::Notices>();
    if (inBackground) {
        Global<Input>().CancelFingers();
        RaiseNotice(_world, &Component::OnBackground, notices.background);
        // Comes after the notice, so that preferences changed by its handlers are written too.
        _services.preferences.Flush();
    } else {
        RaiseNotice(_world, &Component::OnForeground, notices.foreground);
    }
    Global<Audio>().Mixer().SetSuspended(inBackground);
}

void Engine::Quit() {
    // Set before the notice, so that a handler calling Quit returns at once, as the destructor's
    // call does after an earlier Quit.
    if (std::exchange(_hasQuit, true)) return;
    RaiseNotice(_world, &Component::OnQuit, Global<application::Notices>().quit);
    _world.TearDown();
    _services.preferences.Flush();
}

}  // namespace engine
