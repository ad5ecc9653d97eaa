// Reading back the log file of a run.
#pragma once

#include <filesystem>
#include <string>

#include "base/files.h"

namespace support {

inline std::string ReadLog(const std::filesystem::path& dataFolder, const char* name = "RVK_log_System.txt") {
    return base::ReadFile(dataFolder / "Log" / name).value_or("");
}

}  // namespace support
