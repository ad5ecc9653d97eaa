#include "services/server/transport/log_mask.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/text/format.h"
#include "base/text/strings.h"

namespace SW {
namespace {

using LoggedJson = nlohmann::ordered_json;

enum class Secret { None, Text, Any };

// An account's Id is all that a login asks for, and the FbId in a ranking is such an id. A mission's Id is a number,
// and stays. The Uids are account numbers, and adid is the device's advertising id.
constexpr std::pair<std::string_view, Secret> kSecretMembers[] = {
    {"AccesToken", Secret::Text}, {"RefreshToken", Secret::Text}, {"Id", Secret::Text},     {"FbId", Secret::Text},
    {"adid", Secret::Any},        {"Uid", Secret::Any},           {"PlayUid", Secret::Any}, {"PlayerUid", Secret::Any},
};
// Printing recurses, so what a server nests deeper is left out.
constexpr int kDeepestLogged = 16;

Secret SecretOf(std::string_view name) {
    for (const auto& [secret, kind] : kSecretMembers) {
        if (base::EqualsIgnoringCase(name, secret)) return kind;
    }
    return Secret::None;
}

bool IsMasked(Secret secret, const LoggedJson& value) {
    return secret == Secret::Any ? value.is_primitive() && !value.is_null()
                                 : secret == Secret::Text && value.is_string();
}

}  // namespace

std::string MaskedForLog(std::string_view body) {
    if (body.empty()) return {};
    Secret secret = Secret::None;
    const auto mask = [&secret](int depth, LoggedJson::parse_event_t event, LoggedJson& node) {
        if (event == LoggedJson::parse_event_t::key) secret = SecretOf(node.get<std::string>());
        if (event == LoggedJson::parse_event_t::value && IsMasked(secret, node)) node = kMasked;
        return depth <= kDeepestLogged;
    };
    const LoggedJson masked = LoggedJson::parse(body, mask, /*allow_exceptions=*/false);
    return masked.is_structured() ? masked.dump() : base::Format("({0} bytes)", body.size());
}

}  // namespace SW
