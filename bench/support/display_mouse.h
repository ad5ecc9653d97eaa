// The left mouse button, pressed through the display server as a player's own mouse would be.
#pragma once

#include <memory>

struct _XDisplay;

namespace bench {

class DisplayMouse {
public:
    // On the display that DISPLAY names. Throws std::runtime_error without one.
    DisplayMouse();

    void Press(bool down);

private:
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> _display;
};

}  // namespace bench
