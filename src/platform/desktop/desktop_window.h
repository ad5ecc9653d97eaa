// The game's window, and what happens to it in the game's terms.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/host.h"

union SDL_Event;

namespace platform {

class DesktopWindow {
public:
    // As large as fits the display. Throws StartError.
    explicit DesktopWindow(const std::string& title);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    SDL_Window* Handle() const { return _window; }
    // Nothing for an event that the game does not care about.
    std::optional<HostEvent> Translate(const SDL_Event& event) const;

private:
    base::Vec2 Size() const;
    base::Vec2 ToScreen(base::Vec2 windowPoint) const;

    SDL_Window* _window = nullptr;
};

}  // namespace platform
