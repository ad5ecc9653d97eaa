// The log file of the run, for lines that stay off the console.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/logging/log_value.h"

namespace SW::CommonLog {

void Log(const LogValue& message);
void Log(std::string_view format, std::span<const LogValue> args);
inline void Log(std::string_view format, const LogValue& arg) {
    Log(format, std::span(&arg, 1));
}

// While a serial number is set, lines go to a user log named after it in place of the system log.
std::string SN();
void SetSN(std::string serialNumber);

void Close();

}  // namespace SW::CommonLog
