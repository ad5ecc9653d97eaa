// Tables of a test's own, put in place of the packaged ones before the game loads them (in a journey's `prepare`).
#pragma once

#include <string>
#include <string_view>

namespace support {

// A row of CSVData/KeyValueInfo with another value.
void OverrideKeyValue(std::string_view key, int value);
// A whole table of CSVData, as CSV text with its two header rows.
void OverrideTable(std::string_view name, std::string csv);
// The packaged text of a table of CSVData.
std::string PackagedTable(std::string_view name);

}  // namespace support
