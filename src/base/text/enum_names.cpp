#include "base/text/enum_names.h"

#include <algorithm>

#include "base/text/numbers.h"
#include "base/text/strings.h"

namespace base::detail {

std::vector<EnumMember> ReadEnumMembers(std::string_view signature, int firstValue) {
    const auto open = signature.find("= ") + 3;
    const auto close = signature.find_first_of(">}", signature.rfind(", "));
    std::vector<EnumMember> members;
    int value = firstValue;
    for (auto rest = signature.substr(open, close - open); !rest.empty(); ++value) {
        const auto spelled = rest.substr(0, rest.find(", "));
        rest.remove_prefix(std::min(rest.size(), spelled.size() + 2));
        const auto name = spelled.substr(spelled.find_last_of(":)") + 1);
        if (!TryParse<int>(name)) members.push_back({name, value});
    }
    return members;
}

std::string FindEnumName(const std::vector<EnumMember>& members, long long value) {
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    return member != members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> FindEnumValue(const std::vector<EnumMember>& members, std::string_view text) {
    const auto member = std::ranges::find(members, Trim(text), &EnumMember::name);
    return member != members.end() ? member->value : TryParse<int>(text);
}

}  // namespace base::detail
