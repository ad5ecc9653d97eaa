/*
 * Opens its own connection to the X server and sends left-button events through the XTest
 * extension.
 */
#include "support/display_mouse.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace bench {

DisplayMouse::DisplayMouse() : _display(XOpenDisplay(nullptr), XCloseDisplay) {
    if (!_display) throw std::runtime_error("there is no display");
}

void DisplayMouse::Press(bool down) {
    XTestFakeButtonEvent(_display.get(), Button1, down ? True : False, CurrentTime);
    // Xlib buffers requests, so without this the press could wait unsent.
    XFlush(_display.get());
}

}  // namespace bench
