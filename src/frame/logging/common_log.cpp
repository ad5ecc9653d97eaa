/*
 * Holds the run's two log files and picks one for each line: the user log while a serial number is
 * set, the system log otherwise. Log, SN and SetSN share one mutex, so the number and the choice
 * of file agree.
 */
#include "frame/logging/common_log.h"

#include <mutex>
#include <utility>

#include "engine/core/world.h"
#include "frame/logging/log_system.h"

namespace SW::CommonLog {
namespace {

// The system log starts its file when this is constructed; the user log has none until SetSN
// begins it.
struct LogFiles {
    std::recursive_mutex mutex;
    LogSystem systemLog{"RVK_log_System.txt", ""};
    LogSystem userLog;
    std::string serialNumber;
};

// Null when the program's state is gone already, or not there yet: opening the file then would empty it.
LogFiles* OpenFiles() {
    return engine::IsTearingDown() ? engine::FindGlobal<LogFiles>() : &engine::Global<LogFiles>();
}

}  // namespace

void Log(const LogValue& message) {
    Log("{0}", message);
}

void Log(std::string_view format, std::span<const LogValue> args) {
    LogFiles* files = OpenFiles();
    // Without the state the line is dropped silently.
    if (!files) return;
    const std::scoped_lock lock(files->mutex);
    (files->serialNumber.empty() ? files->systemLog : files->userLog).Log(format, args);
}

std::string SN() {
    auto& files = engine::Global<LogFiles>();
    const std::scoped_lock lock(files.mutex);
    return files.serialNumber;
}

void SetSN(std::string serialNumber) {
    auto& files = engine::Global<LogFiles>();
    const std::scoped_lock lock(files.mutex);
    files.serialNumber = std::move(serialNumber);
    // An empty number just closes the user log, and lines return to the system log. "42" starts
    // "RVK_log_(42).txt" afresh, even if 42 was already set.
    files.userLog.End();
    if (!files.serialNumber.empty()) files.userLog.Begin("RVK_log_(" + files.serialNumber + ").txt", "");
}

void Close() {
    auto& files = engine::Global<LogFiles>();
    files.systemLog.End();
    files.userLog.End();
    LogSystem::Instance().End();
}

}  // namespace SW::CommonLog
