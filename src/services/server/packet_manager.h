// The game-server client's registry, which tells its listeners of every reply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

class PacketManager : public OnDemandObject<PacketManager> {
public:
    static constexpr std::string_view kObjectName = "NetworkManager";

    // Major, minor, result and error message.
    Signal<std::uint16_t, std::uint16_t, std::int16_t, const std::string&> OnPacketResult;
};

}  // namespace SW
