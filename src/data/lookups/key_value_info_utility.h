// The tuning values of the KeyValueInfo table.
#pragma once

#include <string>
#include <string_view>

namespace SWUtility::KeyValueInfoUtility {

// For int, double and std::string. Gives 0 or nothing for an unknown key and until all the game tables are loaded;
// throws base::FormatError for a value that is not the number asked for.
template <class T>
T GetValue(std::string_view key);

}  // namespace SWUtility::KeyValueInfoUtility
