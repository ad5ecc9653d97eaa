// Runs a shell command from a test, with the built programs on the PATH.
#pragma once

#include <string>

namespace support {

struct ShellResult {
    // 128 and more when a signal ended it.
    int status = 0;
    std::string out;
    std::string err;
};

ShellResult RunShell(const std::string& command, const std::string& input = {});

}  // namespace support
