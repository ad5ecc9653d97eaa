#include "base/record.h"

#include <algorithm>

#include "base/text/strings.h"

namespace base::detail {

std::string_view TakeMemberName(std::string_view& names) {
    const auto first = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), first.size() + 1));
    return Trim(first);
}

}  // namespace base::detail
