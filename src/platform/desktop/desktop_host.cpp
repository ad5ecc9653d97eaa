/*
 * Paces the game's frames by the steady clock and hands each one the window's events. WaitForFrame
 * sleeps in Collect until a frame is due or an urgent event arrives. Collect also notes whether
 * the window is in the background, which turns WaitForFrame to longer waits that report no time
 * passed. Notices run on threads of their own, chained through one future so that they keep their
 * order.
 */
#include "platform/desktop/desktop_host.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>

#include <SDL.h>
#include <libnotify/notify.h>

#include "base/console.h"
#include "platform/desktop/desktop_window.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kUsualFrameRate = 60;
constexpr auto kLinkCheckInterval = 1s;
// A signal that another thread received is only noticed when a wait ends.
constexpr auto kBackgroundWait = 200ms;

void SendToNotificationService(const std::string& application, const std::string& title, const std::string& text) {
    // The first notice starts the library. When that fails the notice is dropped, and the next one
    // tries again.
    if (!notify_is_initted() && !notify_init(application.c_str())) return;
    NotifyNotification* notice = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    if (!notify_notification_show(notice, nullptr)) base::console::Warning("The desktop did not take a notice");
    g_object_unref(notice);
}

class DesktopHost final : public Host {
public:
    DesktopHost(const std::string& title, NetworkMode network) : _title(title), _window(title), _network(network) {
        SetFrameRate(kUsualFrameRate);
    }

    float WaitForFrame(std::vector<HostEvent>& events) override {
        if (_inBackground) {
            Collect(events, kBackgroundWait);
            // Both times restart here, so that time in the background is neither reported as one
            // long frame nor caught up with afterwards.
            _previousFrame = _nextFrame = Clock::now();
            return 0;
        }
        // A press brings an extra frame and leaves the rhythm of the regular ones alone.
        bool urgent = false;
        // A wait also ends on events that ask for no frame, such as a mouse move, so it is taken
        // up again until the frame is due.
        do {
            urgent = Collect(events, _nextFrame - Clock::now());
        } while (!urgent && Clock::now() < _nextFrame);

        const auto now = Clock::now();
        // With frames of 20 ms, one due at 100 and taken at 103 leaves the next due at 120. One
        // taken at 150 makes it 150, so missed frames are dropped instead of run in a burst.
        if (now >= _nextFrame) _nextFrame = std::max(_nextFrame + _frameLength, now);
        return std::chrono::duration<float>(now - std::exchange(_previousFrame, now)).count();
    }

    bool IsRealTime() const override { return true; }
    SDL_Window* Window() override { return _window.Handle(); }
    const DeviceInfo& Device() const override { return _device; }

    Reachability Network() override {
        // The interfaces are listed only in Auto mode, at most once per interval, as this may be
        // asked every frame.
        if (_network == NetworkMode::Auto && Clock::now() >= _nextLinkCheck) {
            _hasLink = HasNetworkLink();
            _nextLinkCheck = Clock::now() + kLinkCheckInterval;
        }
        return _network == NetworkMode::On || _hasLink ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
    }

    void OpenAddress(const std::string& address) override {
        // The desktop's opener would read a leading dash as an option.
        if (address.starts_with('-') || SDL_OpenURL(address.c_str()) != 0)
            base::console::Warning("Cannot open " + address);
    }

    void ShowNotice(const std::string& title, const std::string& text) override {
        // Off the frame, as the service may take seconds to answer; each waits for the one before.
        _lastNotice = std::async(std::launch::async, [=, this, previous = std::move(_lastNotice)]() mutable {
            // Rethrows nothing in the usual case but waits for the earlier notice, whose future
            // was moved into this task.
            if (previous.valid()) previous.get();
            SendToNotificationService(_title, title, text);
        });
    }

    void SetFrameRate(int framesPerSecond) override {
        // Zero or less gives the usual rate; 50 gives 20 ms.
        _frameLength = Clock::duration(1s) / (framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate);
    }

    void KeepScreenAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

private:
    // Waits that long for an event and takes all there are. True when one of them should not wait for the next frame.
    bool Collect(std::vector<HostEvent>& events, Clock::duration patience) {
        // Rounded up, as 0.4 ms cut to 0 would make the caller spin until the frame is due. A time
        // already past becomes 0, which still takes what is queued; -1 would make SDL wait without
        // limit.
        const auto milliseconds = std::max(std::chrono::ceil<std::chrono::milliseconds>(patience), 0ms).count();
        bool urgent = false;
        SDL_Event raw;
        for (int got = SDL_WaitEventTimeout(&raw, static_cast<int>(milliseconds)); got != 0;
             got = SDL_PollEvent(&raw)) {
            const std::optional<HostEvent> event = _window.Translate(raw);
            if (!event) continue;
            using enum HostEvent::Kind;
            if (event->kind == Background || event->kind == Foreground) _inBackground = event->kind == Background;
            // Being in the background counts as urgent, so that WaitForFrame returns and takes its
            // background branch on the next call.
            urgent |= event->kind == FingerDown || event->kind == LaneKeyDown || _inBackground;
            events.push_back(*event);
        }
        return urgent;
    }

    const std::string _title;
    const DesktopWindow _window;
    const DeviceInfo _device = DeviceInfo::OfThisMachine();
    const NetworkMode _network;
    bool _hasLink = false;
    bool _inBackground = false;
    Clock::duration _frameLength{};
    Clock::time_point _previousFrame = Clock::now(), _nextFrame = _previousFrame, _nextLinkCheck;
    // Declared last and so destroyed first: the future of an async task blocks until the task is
    // done, and the task still reads _title.
    std::future<void> _lastNotice;
};

}  // namespace

std::unique_ptr<Host> CreateDesktopHost(const std::string& title, NetworkMode network) {
    return std::make_unique<DesktopHost>(title, network);
}

}  // namespace platform
