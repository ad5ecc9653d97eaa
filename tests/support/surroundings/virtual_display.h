// An X server of one's own, which DISPLAY names while it lives.
#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

namespace support {

class VirtualDisplay {
public:
    // Tall enough for the game's window to open at its full size.
    static constexpr const char* kFullSize = "-screen 0 800x1440x24";

    // The options are those of Xvfb.
    explicit VirtualDisplay(const std::string& options = "-screen 0 1280x1024x24");
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    int ReadNumber();

    std::FILE* _server;
    pid_t _process = 0;
};

}  // namespace support
