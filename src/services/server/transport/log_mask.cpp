#include "services/server/transport/log_mask.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/text/format.h"
#include "base/text/strings.h"

namespace SW {
namespace {

using LoggedJson = nlohmann::ordered_json;

// An account's Id is all that a login asks for, and the FbId in a ranking is such an id. A mission's Id is a number,
// and stays.
constexpr std::string_view kSecretMembers[] = {"AccesToken", "RefreshToken", "Id", "FbId"};
// Printing recurses, so what a server nests deeper is left out.
constexpr int kDeepestLogged = 16;

bool IsSecretMember(std::string_view name) {
    return std::ranges::any_of(kSecretMembers, [name](auto secret) { return base::EqualsIgnoringCase(name, secret); });
}

}  // namespace

std::string MaskedForLog(std::string_view body) {
    if (body.empty()) return {};
    bool isSecret = false;
    const auto mask = [&isSecret](int depth, LoggedJson::parse_event_t event, LoggedJson& node) {
        if (event == LoggedJson::parse_event_t::key) isSecret = IsSecretMember(node.get<std::string>());
        if (event == LoggedJson::parse_event_t::value && isSecret && node.is_string()) node = kMasked;
        return depth <= kDeepestLogged;
    };
    const LoggedJson masked = LoggedJson::parse(body, mask, /*allow_exceptions=*/false);
    return masked.is_structured() ? masked.dump() : base::Format("({0} bytes)", body.size());
}

}  // namespace SW
