/*
 * Starts Xvfb through a shell and reads two lines from its output: the process number, then the
 * display number.
 */
#include "support/surroundings/virtual_display.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace support {

VirtualDisplay::VirtualDisplay(const std::string& options)
    : _server(popen(("echo $$; exec Xvfb -displayfd 1 -noreset -nolisten tcp " + options).c_str(), "re")) {
    // The shell prints its own number, which exec hands on to Xvfb.
    _process = ReadNumber();
    setenv("DISPLAY", fmt::format(":{}", ReadNumber()).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    // Must precede pclose, which waits for the process to end.
    kill(_process, SIGTERM);
    pclose(_server);
    unsetenv("DISPLAY");
}

int VirtualDisplay::ReadNumber() {
    std::array<char, 32> line{};
    if (!std::fgets(line.data(), line.size(), _server)) throw std::runtime_error("Xvfb did not start");
    return std::stoi(line.data());
}

}  // namespace support
