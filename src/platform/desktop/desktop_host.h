// The host of a Linux desktop: a resizable window, real time, and the mouse, keyboard and touch screen.
#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"
#include "platform/options.h"

namespace platform {

// Opens the window. Throws StartError when there is no display.
std::unique_ptr<Host> CreateDesktopHost(const std::string& title, NetworkMode network);

}  // namespace platform
