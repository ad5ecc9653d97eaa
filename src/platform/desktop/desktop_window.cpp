/*
 * Opens the SDL window and turns SDL's events into HostEvents. The constructor starts the video
 * before it asks for the display's size and creates the window, and the destructor undoes both in
 * reverse. Translate sorts events by type and leaves keys and window changes to helpers that need
 * no window. Touch and mouse positions pass through ToScreen, so callers get them in the units of
 * kScreenPixels whatever the window's size.
 */
#include "platform/desktop/desktop_window.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/environment.h"
#include "platform/options.h"
#include "platform/video/renderer.h"

namespace platform {
namespace {

using Kind = HostEvent::Kind;

// Touch screens number their fingers from 0.
constexpr std::int64_t kMouseFinger = -1;
// By their place on the keyboard, whatever its layout.
constexpr std::array<SDL_Scancode, kLaneKeyCount> kLaneKeys{SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_J,
                                                            SDL_SCANCODE_K};
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kSmallestFraction = 4;

void StartVideo() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    const bool hasWayland = !EnvironmentVariable("WAYLAND_DISPLAY").empty();
    // SDL chooses its driver when the video starts, so this must be set before. The names are
    // tried in order, X11 first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    // Otherwise a touch would arrive twice, once as its finger and once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(std::string("there is no display: ") + SDL_GetError());
    // An input method would hold the lane keys back.
    SDL_StopTextInput();
}

base::Vec2 OpeningSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kScreenPixels;
    const base::Vec2 room = base::Vec2(usable.w, usable.h) * kShareOfDisplay / kScreenPixels;
    // The tighter direction decides, which keeps the proportions. Room for 0.8 of the width and
    // 0.5 of the height opens at half size, and the 1 keeps a large display from enlarging it.
    return kScreenPixels * std::min({room.x, room.y, 1.0f});
}

std::optional<HostEvent> TranslateKey(const SDL_KeyboardEvent& key) {
    // A held key counts once, at its first press.
    if (key.repeat != 0) return std::nullopt;
    const bool down = key.state == SDL_PRESSED;
    if (down && key.keysym.sym == SDLK_ESCAPE) return HostEvent{Kind::Back};
    // Lane keys are looked up by place before letters by symbol, so the key at F gives lane 1 and
    // never a LetterDown.
    const auto* lane = std::ranges::find(kLaneKeys, key.keysym.scancode);
    if (lane == kLaneKeys.end()) {
        const bool isLetter = key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z;
        return down && isLetter ? std::optional(HostEvent{Kind::LetterDown, key.keysym.sym}) : std::nullopt;
    }
    return HostEvent{down ? Kind::LaneKeyDown : Kind::LaneKeyUp, lane - kLaneKeys.begin()};
}

std::optional<HostEvent> TranslateWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        // Losing the focus is enough, even while the window can still be seen.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return HostEvent{Kind::Background};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return HostEvent{Kind::Foreground};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return HostEvent{Kind::Exposed};
        default:
            return std::nullopt;
    }
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title) {
    StartVideo();
    const glm::ivec2 size = OpeningSize();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // Copied before the video is shut down, as later SDL calls may change the message. A
        // constructor that throws gets no destructor call, so the shutdown is done here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartError("cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(_window, kScreenWidth / kSmallestFraction, kScreenHeight / kSmallestFraction);
}

DesktopWindow::~DesktopWindow() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<HostEvent> DesktopWindow::Translate(const SDL_Event& event) const {
    const auto finger = [&](Kind kind) {
        // SDL gives touches as shares of the window, from 0 to 1, and the mouse in window points,
        // so only touches are scaled by the size.
        return HostEvent{kind, event.tfinger.fingerId, ToScreen(base::Vec2(event.tfinger.x, event.tfinger.y) * Size())};
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
            return finger(Kind::FingerDown);
        case SDL_FINGERMOTION:
            return finger(Kind::FingerMove);
        case SDL_FINGERUP:
            return finger(Kind::FingerUp);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return HostEvent{event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp, kMouseFinger,
                             ToScreen({event.button.x, event.button.y})};
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is held.
            return HostEvent{Kind::FingerMove, kMouseFinger, ToScreen({event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL:
            return HostEvent{.kind = Kind::Wheel,
                             .position = ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                             .scroll = {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TranslateKey(event.key);
        case SDL_WINDOWEVENT:
            return TranslateWindowChange(event.window);
        // SDL also makes this of SIGTERM and SIGINT.
        case SDL_QUIT:
            return HostEvent{Kind::Quit};
        default:
            return std::nullopt;
    }
}

base::Vec2 DesktopWindow::Size() const {
    glm::ivec2 size{};
    // In window points, as the mouse events are; on a high-density display the drawable has more
    // pixels than this.
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

base::Vec2 DesktopWindow::ToScreen(base::Vec2 windowPoint) const {
    const glm::ivec2 size = Size();
    const base::Rect screen = FitScreen(size.x, size.y);
    // With a fitted screen from 100 to 900 across, a point at 500 gives (500 - 100) / 800, half
    // the screen's width. Points beside it are not clamped: 50 gives a negative position.
    return (windowPoint - screen.Min()) / screen.Size() * kScreenPixels;
}

}  // namespace platform
