// This frame's fingers, wheel and back key. Reach it as Global<Input>().
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/callback.h"
#include "base/maths.h"

namespace platform {
struct HostEvent;
}

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    // The lowest number that was free when the finger landed.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Pixels of the 720 x 1280 screen from the BOTTOM left: y is up.
    base::Vec2 position{0, 0};
    // Since the previous frame.
    base::Vec2 delta{0, 0};
    // One of D F J K rather than a pointer.
    bool isLaneKey = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

class Input {
public:
    // One record a finger, oldest first. A finger that lands and lifts within a frame ends in the next.
    std::span<const Touch> Touches() const { return _touches; }
    // True for the one frame after the press, unless something has swallowed it.
    bool BackPressed() const { return _backPressed && !_backSwallowed; }
    // The letter, in lower case, that went down since the previous frame, or 0. The lane keys are not letters.
    char LetterPressed() const { return _letter; }
    // Notches turned since the previous frame (y is positive away from the user), and where the pointer was.
    base::Vec2 Wheel() const { return _wheel; }
    base::Vec2 WheelPosition() const { return _wheelPosition; }

    // Asked when a lane key (0 to 3) is pressed: set the screen position where its finger lands, or leave it empty.
    base::Callback<int, std::optional<base::Vec2>&> placeLaneKey;

    // While the owner lives, Touches() is empty and the back key is unseen; the owner reads the two Captured functions.
    // Fingers that are down now are cancelled. Captured ones still reach the UI, so the owner must cover the screen.
    void Capture(base::Lifetime owner);
    std::span<const Touch> CapturedTouches() const { return _captured; }
    bool CapturedBackPressed() const { return _backPressed && _backSwallowed; }

    // For the frame loop.
    void Take(const platform::HostEvent& event);
    void CancelFingers();
    void BeginFrame();

private:
    // What the host has said of a finger, which the records follow a phase a frame.
    struct Finger {
        std::int64_t hostId = 0;
        Touch touch;
        base::Vec2 latest{0, 0};
        std::optional<TouchPhase> ending;
        bool reported = false;
        bool captured = false;
    };

    Finger* FindHeld(std::int64_t hostId, bool isLaneKey);
    void Press(std::int64_t hostId, bool isLaneKey, base::Vec2 position);
    void PressLaneKey(int lane);
    int FreeFingerId() const;
    static void Advance(Finger& finger);

    std::vector<Finger> _fingers;
    std::vector<Touch> _touches, _captured;
    base::Lifetime _captor;
    base::Vec2 _wheel{0, 0}, _pendingWheel{0, 0}, _wheelPosition{0, 0};
    char _letter = 0, _pendingLetter = 0;
    bool _backPressed = false, _backPending = false, _backSwallowed = false;
};

}  // namespace engine
