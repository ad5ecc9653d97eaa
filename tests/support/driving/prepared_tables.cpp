/*
 * Swaps CSV tables for a test's own text under the resource path that the packaged ones have.
 */
#include "support/driving/prepared_tables.h"

#include <regex>

#include <fmt/format.h>

#include "engine/resources.h"

namespace support {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("CSVData/{}", name);
}

}  // namespace

void OverrideKeyValue(std::string_view key, int value) {
    // Matches a whole row but not its line ending. With key A and value 5, "A,3,x" becomes "A,5";
    // an unknown key changes nothing.
    const std::regex row(fmt::format("(^|\n){},[^\r\n]*", key));
    OverrideTable("KeyValueInfo",
                  std::regex_replace(PackagedTable("KeyValueInfo"), row, fmt::format("$1{},{}", key, value)));
}

void OverrideTable(std::string_view name, std::string csv) {
    engine::Global<engine::Resources>().OverrideText(PathOf(name), std::move(csv));
}

std::string PackagedTable(std::string_view name) {
    return engine::LoadResource<engine::TextResource>(PathOf(name))->text;
}

}  // namespace support
