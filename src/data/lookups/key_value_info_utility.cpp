/*
 * Looks a key up in the KeyValueInfo table and parses its cell as the type asked for.
 */
#include "data/lookups/key_value_info_utility.h"

#include "data/tables/csv_data_manager.h"
#include "frame/encoding/parse_utility.h"

namespace SWUtility::KeyValueInfoUtility {

template <class T>
T GetValue(std::string_view key) {
    const auto& tables = SW::CSVDataManager::Instance();
    const auto row = tables.KEYVALUEINFO.find(key);
    if (!tables.LoadedDone() || row == tables.KEYVALUEINFO.end()) return {};
    return ParseUtility::GetValue<T>(row->second.Value);
}

// The template's body is visible only in this source, so another type needs its own line here to
// link.
template int GetValue(std::string_view);
template double GetValue(std::string_view);
template std::string GetValue(std::string_view);

}  // namespace SWUtility::KeyValueInfoUtility
