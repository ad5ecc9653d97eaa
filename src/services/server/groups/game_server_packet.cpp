#include "services/server/game_server_packet.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "base/text/format.h"
#include "data/language/language_utility.h"
#include "frame/logging/common_debug.h"
#include "platform/http.h"
#include "services/server/groups/server_reply.h"
#include "services/server/transport/endpoints.h"
#include "services/server/transport/log_mask.h"
#include "ui/message/message_box_utility.h"

namespace SW {
namespace {

void ShowPacketError(const Endpoint& endpoint, int status, const std::string& error) {
    const bool isQuoted = endpoint.trait == Endpoint::Trait::QuotesError;
    SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescriptionFormat(
        "DEFAULT_PACKET_ERROR", static_cast<int>(endpoint.code.major), endpoint.code.minor, status,
        isQuoted ? base::ToJson(error) : error));
}

bool Receive(const Endpoint& endpoint, const auto& apply, const SWUtility::PacketData& envelope, bool isError) {
    if (!envelope.is_object()) return false;
    const int status = envelope.value("code", 0);
    CommonDebug::Logf("{0} errorCode : {1}", endpoint.receiver, status);
    if (endpoint.trait == Endpoint::Trait::RefusedByNoContent && status == ServerReply::kNoContent) return false;
    if (isError) {
        ShowPacketError(endpoint, status, envelope.value("error", ""));
        return false;
    }
    if (!envelope.contains("data")) return false;

    const ServerReply reply{status, envelope.value("data", "")};
    try {
        if (!apply(reply)) return false;
    } catch (const base::JsonError&) {
        // The error's own text may quote the reply, tokens and all.
        CommonDebug::Logf("{0} could not read its reply", endpoint.receiver);
        return false;
    }
    if (endpoint.trait == Endpoint::Trait::BriefLog) {
        CommonDebug::Logs(endpoint.receiver, "Success!");
    } else {
        CommonDebug::Logs(endpoint.receiver, "Succcesed!", MaskedForLog(reply.data));
    }
    return true;
}

// A dot needs no escape, but ".." alone would climb the path.
std::string EscapeArgument(const std::string& argument) {
    if (argument == ".") return "%2E";
    return argument == ".." ? "%2E%2E" : platform::PercentEncode(argument);
}

}  // namespace

GameServerPacket::GameServerPacket(PacketProtocol::MAJOR major) : BasePacket(SWUtility::ServerType::GameServer, major) {
    for (const Endpoint& endpoint : Endpoints()) {
        if (endpoint.code.major != major) continue;
        _packetPath[endpoint.code.minor] = endpoint.path;
        SetReceiver(endpoint.code, [](const ServerReply&) { return true; });
    }
}

void GameServerPacket::SetReceiver(PacketCode code, Receiver receiver) {
    _packetReceiver[code.minor] = [&endpoint = EndpointOf(code), apply = std::move(receiver)](
                                      std::uint16_t, const SWUtility::PacketData& envelope, bool isError) {
        return Receive(endpoint, apply, envelope, isError) ? kResultDone : kResultRefused;
    };
}

void GameServerPacket::Send(PacketCode code, std::initializer_list<std::string> arguments,
                            const std::string& body) const {
    const Endpoint& endpoint = EndpointOf(code);
    std::vector<std::string> escaped;
    std::string line(endpoint.sender);
    for (const std::string& argument : arguments) {
        escaped.push_back(EscapeArgument(argument));
        line.append(" ").append(endpoint.trait == Endpoint::Trait::AccountsInPath ? kMasked : escaped.back());
    }
    if (!body.empty()) line.append(" ").append(MaskedForLog(body));

    const std::vector<base::FormatItem> items(escaped.begin(), escaped.end());
    SWUtility::NetworkUtility::SendPacket(ServerType(), SWUtility::NetworkType::HTTP,
                                          {code, endpoint.method, base::FormatItems(GetMinorPath(code.minor), items),
                                           body, endpoint.trait == Endpoint::Trait::BlocksTouches});
    CommonDebug::Log(line);
}

}  // namespace SW
