// The game server's REST interface: one row for each packet code.
#pragma once

#include <span>
#include <string_view>

#include "services/server/transport/network_utility.h"

namespace SW {

struct Endpoint {
    enum class Trait {
        Usual,
        BlocksTouches,
        // Its success is logged without the reply.
        BriefLog,
        // Its error box has the error text in double quotes.
        QuotesError,
        // Status 204 is a refusal, and shows no box.
        RefusedByNoContent,
        // The items of its path are account ids or numbers, which the log masks.
        AccountsInPath,
    };

    PacketCode code;
    SWUtility::HttpMethod method;
    // A composite format.
    std::string_view path;
    // What the log calls the request and its reply.
    std::string_view sender;
    std::string_view receiver;
    Trait trait = Trait::Usual;
};

std::span<const Endpoint> Endpoints();
// Throws std::out_of_range for a code that has no row.
const Endpoint& EndpointOf(PacketCode code);

}  // namespace SW
