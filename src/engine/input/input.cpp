/*
 * Turns host events, of which several can arrive between two frames, into one steady record for
 * each frame. Take only stores what happened, and BeginFrame then publishes it and clears the
 * pending part. Each finger moves on by one phase a frame, so a quick tap still shows both its
 * start and its end. A living captor diverts new fingers and the back key to the captured side.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "platform/host/host.h"

namespace engine {

void Input::Take(const platform::HostEvent& event) {
    using enum platform::HostEvent::Kind;
    const base::Vec2 position = platform::FlipY(event.position);
    switch (event.kind) {
        case FingerDown:
            Press(event.id, false, position);
            break;
        case FingerMove:
            if (Finger* finger = FindHeld(event.id, false)) finger->latest = position;
            break;
        case FingerUp:
        case LaneKeyUp:
            // Only noted here; the next Advance after the finger's first report turns it into the
            // phase. The flag keeps a lane key apart from a pointer with the same id.
            if (Finger* finger = FindHeld(event.id, event.kind == LaneKeyUp)) finger->ending = TouchPhase::Ended;
            break;
        case LaneKeyDown:
            PressLaneKey(static_cast<int>(event.id));
            break;
        case LetterDown:
            if (!_captor.IsAlive()) _pendingLetter = static_cast<char>(event.id);
            break;
        case Wheel:
            _pendingWheel += event.scroll;
            _wheelPosition = position;
            break;
        case Back:
            _backPending = true;
            break;
        default:
            break;
    }
}

void Input::CancelFingers() {
    // Nobody has seen these fingers begin, so they vanish without a Cancelled record.
    std::erase_if(_fingers, [](const Finger& finger) { return !finger.reported; });
    for (Finger& finger : _fingers) {
        if (!finger.ending) finger.ending = TouchPhase::Cancelled;
    }
}

// A finger keeps the captured flag it landed with, so those cancelled here still finish in
// Touches().
void Input::Capture(base::Lifetime owner) {
    _captor = owner;
    CancelFingers();
}

void Input::BeginFrame() {
    const bool captured = _captor.IsAlive();
    _backPressed = std::exchange(_backPending, false);
    _backSwallowed = captured;
    _letter = std::exchange(_pendingLetter, 0);
    _wheel = captured ? base::Vec2(0) : _pendingWheel;
    _pendingWheel = {0, 0};

    _touches.clear();
    _captured.clear();
    // An ended finger was published in the previous frame, so its last phase is seen for exactly
    // one frame.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
    for (Finger& finger : _fingers) {
        Advance(finger);
        (finger.captured ? _captured : _touches).push_back(finger.touch);
    }
}

void Input::Advance(Finger& finger) {
    // The first report stays Began at the landing point. A finger that lands at (100, 200) and
    // moves to (100, 230) before the frame reports the move, with delta (0, 30), one frame later.
    if (!std::exchange(finger.reported, true)) return;
    Touch& touch = finger.touch;
    touch.delta = finger.latest - touch.position;
    touch.position = finger.latest;
    touch.phase = finger.ending.value_or(touch.delta == base::Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
}

Input::Finger* Input::FindHeld(std::int64_t hostId, bool isLaneKey) {
    const auto found = std::ranges::find_if(_fingers, [&](const Finger& finger) {
        return finger.hostId == hostId && finger.touch.isLaneKey == isLaneKey && !finger.ending;
    });
    return found == _fingers.end() ? nullptr : &*found;
}

void Input::Press(std::int64_t hostId, bool isLaneKey, base::Vec2 position) {
    // A press without a release in between ends the older finger, so at most one held finger
    // answers to an id.
    if (Finger* stale = FindHeld(hostId, isLaneKey)) stale->ending = TouchPhase::Ended;
    _fingers.push_back({.hostId = hostId,
                        .touch = {.fingerId = FreeFingerId(), .position = position, .isLaneKey = isLaneKey},
                        .latest = position,
                        .captured = _captor.IsAlive()});
}

void Input::PressLaneKey(int lane) {
    std::optional<base::Vec2> place;
    if (!_captor.IsAlive()) placeLaneKey(lane, place);
    if (place) Press(lane, true, *place);
}

// A finger whose end is noted but not yet published still holds its number, so a new one landing
// beside it gets another.
int Input::FreeFingerId() const {
    int id = 0;
    const auto holdsIt = [&id](const Finger& finger) { return finger.touch.fingerId == id && !finger.touch.IsOver(); };
    while (std::ranges::any_of(_fingers, holdsIt)) ++id;
    return id;
}

}  // namespace engine
