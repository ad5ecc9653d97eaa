#include "frame/logging/log_system.h"

#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "base/console.h"
#include "base/files.h"
#include "base/time/date_time.h"
#include "engine/application.h"
#include "engine/core/globals.h"
#include "frame/utility/data_folder_names.h"

namespace SW {
namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
}

}  // namespace

LogSystem& LogSystem::Instance() {
    return engine::Global<LogSystem>();
}

void LogSystem::Begin(std::string_view fileName, std::string_view fullPath) {
    const std::scoped_lock lock(_mutex);
    End();
    CreateFile(fileName, fullPath);
}

void LogSystem::End() {
    const std::scoped_lock lock(_mutex);
    _output.reset();
}

bool LogSystem::bCreateFile() const {
    const std::scoped_lock lock(_mutex);
    return _output != nullptr;
}

// Anything but a regular file of the log's own at its name is set aside and the log starts afresh, saying so. So is
// anything but a folder at the name of the game's folder of logs, which would otherwise leave a run without a log.
bool LogSystem::CreateFile(std::string_view fileName, std::string_view fullPath) {
    const std::scoped_lock lock(_mutex);
    const bool isInOwnFolder = fullPath.empty();
    const std::filesystem::path file =
        (isInOwnFolder ? engine::application::DataFolder() / DataFolderNames::kLogs : std::filesystem::path(fullPath)) /
        fileName;
    std::string refusal;
    try {
        try {
            _output = base::OpenInPlace(file, base::InPlace::Emptied);
        } catch (const base::RefusedFile& error) {
            refusal = error.what();
            if (const auto aside = base::SetAside(file)) {
                refusal += ", and is kept as " + aside->filename().string();
            } else if (const auto folderAside = isInOwnFolder && !IsFolder(file.parent_path())
                                                    ? base::SetAside(file.parent_path())
                                                    : std::nullopt) {
                refusal +=
                    fmt::format(", and {} is kept as {}", DataFolderNames::kLogs, folderAside->filename().string());
            } else {
                throw;
            }
            _output = base::OpenInPlace(file, base::InPlace::Emptied);
        }
    } catch (const std::exception& error) {
        base::console::Error(FormatLogValues("[Error] CreateFile Fail / Message : {0} / StackTrace : {1}",
                                             {{error.what(), "LogSystem::CreateFile"}}));
        return false;
    }
    if (!refusal.empty()) Log(refusal);
    return true;
}

void LogSystem::Log(const LogValue& message) {
    Log("{0}", message);
}

void LogSystem::Log(std::string_view format, std::span<const LogValue> args) {
    // First, as a warning is a line of its own and needs the builder.
    UString::WarnOfDescribedValues(args);

    const std::scoped_lock lock(_mutex);
    if (!_output && !CreateFile("Log.txt", "")) return;

    const auto now = base::DateTime::Now();
    _msg.AppendFormat("[{0}/{1}/{2} {3}:{4}:{5}.{6}] ", now.Day(), now.Month(), now.Year(), now.Hour(), now.Minute(),
                      now.Second(), now.Millisecond());
    _msg.AppendFormatCut(format, args);
    // A full disk loses the line; there is nowhere left to report it.
    UStringStreamExtensions::Write(*_output, _msg);
    std::fputc(UString::newLine, _output.get());
    std::fflush(_output.get());
    _msg.Clear();
}

void LogSystem::DebugLog(std::string_view format, std::span<const LogValue> args) {
    base::console::Info(FormatLogValues(format, args));
}

}  // namespace SW
