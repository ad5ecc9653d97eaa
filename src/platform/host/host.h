// Everything that differs between a desktop, a test and a phone. A port is a new Host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/maths.h"
#include "platform/host/device.h"
#include "platform/video/renderer.h"

namespace platform {

inline constexpr int kLaneKeyCount = 4;
// The screen that the game sees, whatever the window's size.
inline constexpr base::Vec2 kScreenPixels{kScreenWidth, kScreenHeight};

// Between positions from the top left, as hosts give them, and from the bottom left, as the game has them.
inline base::Vec2 FlipY(base::Vec2 position) {
    return {position.x, kScreenPixels.y - position.y};
}

struct HostEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        LaneKeyDown,
        LaneKeyUp,
        // Any letter but a lane key.
        LetterDown,
        Wheel,
        Back,
        Background,
        Foreground,
        // The window needs painting again.
        Exposed,
        Quit
    };

    Kind kind = Kind::Quit;
    // The host's own number for a finger, a key's lane from 0, or a letter in lower case.
    std::int64_t id = 0;
    // Pixels of the 720 x 1280 screen, from the top left.
    base::Vec2 position{0, 0};
    // Wheel notches; y is positive away from the user.
    base::Vec2 scroll{0, 0};
};

class Host {
public:
    virtual ~Host() = default;

    // Waits until the next frame is due or something is pressed, appends what happened meanwhile, and gives the seconds
    // since the previous frame. In the background it waits for an event instead, and that time is never counted.
    virtual float WaitForFrame(std::vector<HostEvent>& events) = 0;
    // False when frames are stepped as fast as they can be, with no window and no sound card.
    virtual bool IsRealTime() const = 0;
    // Null without one. It is made for OpenGL.
    virtual SDL_Window* Window() = 0;

    virtual const DeviceInfo& Device() const = 0;
    virtual Reachability Network() = 0;
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void ShowNotice(const std::string& title, const std::string& text) = 0;
    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
};

}  // namespace platform
