// The process's environment variables.
#pragma once

#include <cstdlib>
#include <string>

namespace platform {

// Empty when it is not set.
inline std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace platform
