/*
 * Appends each event to _file as one line of JSON, opening the file anew for every event.
 * CheckDependencies tries the same opening to learn whether logging can work. Runtime errors on
 * either path become console warnings, so they do not reach the caller.
 */
#include "sdk/analytics/local_analytics.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>
#include <sys/stat.h>

#include "base/console.h"
#include "base/files.h"
#include "base/json/json.h"
#include "engine/application.h"
#include "engine/core/errors.h"

namespace sdk {
namespace {

// An event "level_up" with the integer "level" 3 becomes {"event":"level_up","params":{"level":3}}
// and a line end.
std::string EventLine(const std::string& event, const std::vector<EventParameter>& parameters) {
    namespace json = base::json;
    const auto line = json::NewDocument();
    json::MakeObject(*line);
    json::Write(json::AddMember(*line, "event"), event);
    json::Node& params = json::AddMember(*line, "params");
    json::MakeObject(params);
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { json::Write(json::AddMember(params, parameter.name), value); },
                   parameter.value);
    }
    return json::Print(*line, base::JsonStyle::Compact) + '\n';
}

}  // namespace

void LocalAnalytics::CheckDependencies(base::Callback<DependencyStatus> done) {
    engine::application::Post([this, done = std::move(done)] {
        bool isWritable = false;
        try {
            // A set failures.dependencyCheck gives NotWritable without touching the file.
            isWritable = !failures.dependencyCheck && Open();
        } catch (const std::runtime_error& error) {
            base::console::Warning(error.what());
        }
        done(isWritable ? DependencyStatus::Available : DependencyStatus::NotWritable);
    });
}

void LocalAnalytics::Log(const std::string& event, const std::vector<EventParameter>& parameters) {
    const std::string line = EventLine(event, parameters);
    try {
        base::OpenFile file = Open();
        struct stat facts{};
        // A line that fills the file exactly to kLargestFile still fits. If the size cannot be
        // read, the line is simply appended.
        if (fstat(fileno(file.get()), &facts) == 0 &&
            static_cast<std::uintmax_t>(facts.st_size) + line.size() > kLargestFile) {
            // Closed before the renaming, so that the line goes to the new file and not to the old
            // one.
            file.reset();
            base::RenameInItsFolder(_file, _file.filename().string() + ".old");
            file = Open();
        }
        // Flushing here brings out a write error that buffering would hide until the file is
        // closed. The system_error is a runtime_error, so the handler below reports it.
        if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size() || std::fflush(file.get()) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot write " + _file.string());
        }
    } catch (const std::runtime_error& error) {
        base::console::Warning(std::string("Cannot write to ") + _file.string() + ": " + error.what());
    }
}

// What is at the file's name and is no file of ours is set aside, and a new file is begun.
base::OpenFile LocalAnalytics::Open() const {
    try {
        return base::OpenInPlace(_file, base::InPlace::Appended);
    } catch (const base::RefusedFile& refusal) {
        const auto aside = base::SetAside(_file);
        // With nothing set aside, a second try would meet the same obstacle, so the refusal goes
        // on to the caller.
        if (!aside) throw;
        engine::ReportWarning(fmt::format("{}, and is kept as {}", refusal.what(), aside->filename().string()));
        return base::OpenInPlace(_file, base::InPlace::Appended);
    }
}

}  // namespace sdk
