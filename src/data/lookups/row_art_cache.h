// Keeps the art of a table's rows loaded, so that a scrolling list does not load it again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace SW {

template <class Art>
class RowArtCache {
public:
    // `load` takes a file name. Null, for a missing row or when the fallback is missing too, is remembered as well.
    std::shared_ptr<const Art> Get(int index, const std::string* fileName, std::string_view fallbackName, auto load) {
        const auto [entry, isNew] = _art.try_emplace(index);
        if (isNew && fileName) {
            entry->second = load(*fileName);
            if (!entry->second) entry->second = load(fallbackName);
        }
        return entry->second;
    }

    void Clear() { _art.clear(); }

private:
    std::map<int, std::shared_ptr<const Art>> _art;
};

}  // namespace SW
