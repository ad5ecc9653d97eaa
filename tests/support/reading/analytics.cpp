/*
 * Turns each line of analytics.jsonl into the event's name and its parameters; without the file
 * the list is empty.
 */
#include "support/reading/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace support {

std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataFolder) {
    std::vector<std::string> events;
    std::ifstream file(dataFolder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        // The ordered kind keeps parameters as written, not sorted by name.
        const auto record = nlohmann::ordered_json::parse(line);
        std::string& event = events.emplace_back(record.at("event"));
        for (const auto& [name, value] : record.at("params").items()) {
            // Dumping a string would add quotes.
            event += " " + name + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return events;
}

}  // namespace support
