// The host of tests and playtest: every frame lasts 1/60 s, events are posted by hand, and requests are recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/options.h"

namespace platform {

class HeadlessHost final : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Notice {
        std::string title, text;
    };

    // Auto looks at the machine's interfaces once, here; On and Off do not look at all, so a run
    // with them does not depend on the machine.
    explicit HeadlessHost(NetworkMode network);

    // Seen by the next frame.
    void Post(const HostEvent& event) { _posted.push_back(event); }

    // Returns at once. Posted events go behind whatever `events` already holds, in the order of
    // posting, and the queue is then emptied, so each is seen once.
    float WaitForFrame(std::vector<HostEvent>& events) override;
    bool IsRealTime() const override { return false; }
    SDL_Window* Window() override { return nullptr; }
    const DeviceInfo& Device() const override { return device; }
    // Reads `online` at each call, so changing that field takes effect in the middle of a run.
    Reachability Network() override { return online ? Reachability::ViaLocalNetwork : Reachability::NotReachable; }
    void OpenAddress(const std::string& address) override;
    void ShowNotice(const std::string& title, const std::string& text) override { notices.push_back({title, text}); }
    void SetFrameRate(int framesPerSecond) override { requestedFrameRate = framesPerSecond; }
    void KeepScreenAwake(bool awake) override { keptAwake = awake; }

    DeviceInfo device;
    bool online;
    float frameSeconds = 1.0f / kFramesPerSecond;

    std::vector<std::string> openedAddresses;
    std::vector<Notice> notices;
    // Recorded only: frames go on lasting `frameSeconds`, whatever rate is asked for.
    int requestedFrameRate = 0;
    bool keptAwake = false;

private:
    std::vector<HostEvent> _posted;
};

}  // namespace platform
