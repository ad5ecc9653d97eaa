// One log file of dated lines. Logging is safe from any thread and never throws.
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "base/files.h"
#include "frame/logging/log_value.h"
#include "frame/logging/ustring.h"

namespace SW {

class LogSystem {
public:
    // A longer line is cut.
    static constexpr int kLongestLine = 64000;

    // A log without a file tries "Log.txt" in the default folder on each line.
    LogSystem() = default;
    LogSystem(std::string_view fileName, std::string_view fullPath) { Begin(fileName, fullPath); }

    static LogSystem& Instance();

    // Starts the file afresh. `fullPath` ends with a separator; an empty one means "Log/" in the data folder.
    void Begin(std::string_view fileName, std::string_view fullPath);
    void End();
    // Whether a file is open.
    bool bCreateFile() const;
    // False, with a line on the console, when the file cannot be opened.
    bool CreateFile(std::string_view fileName, std::string_view fullPath);

    // Each line is flushed, so that it survives a crash.
    void Log(const LogValue& message);
    void Log(std::string_view format, std::span<const LogValue> args);
    void Log(std::string_view format, const LogValue& arg) { Log(format, std::span(&arg, 1)); }
    // To the console alone.
    static void DebugLog(std::string_view format, std::span<const LogValue> args);

private:
    mutable std::recursive_mutex _mutex;
    base::OpenFile _output;
    UString _msg{kLongestLine};
};

}  // namespace SW
