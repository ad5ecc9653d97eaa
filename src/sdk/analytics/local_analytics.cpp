#include "sdk/analytics/local_analytics.h"

#include <fstream>
#include <system_error>

#include "base/console.h"
#include "base/json/json.h"
#include "engine/application.h"

namespace sdk {
namespace {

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
        const bool isWritable = !failures.dependencyCheck && std::ofstream(_file, std::ios::app).is_open();
        done(isWritable ? DependencyStatus::Available : DependencyStatus::NotWritable);
    });
}

void LocalAnalytics::Log(const std::string& event, const std::vector<EventParameter>& parameters) {
    const std::string line = EventLine(event, parameters);
    std::error_code error;
    if (const auto size = std::filesystem::file_size(_file, error); !error && size + line.size() > kLargestFile) {
        std::filesystem::rename(_file, _file.string() + ".old", error);
    }
    std::ofstream file(_file, std::ios::app);
    if (!(file << line << std::flush)) base::console::Warning("Cannot write to " + _file.string());
}

}  // namespace sdk
