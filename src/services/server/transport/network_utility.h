// The game-server client's transport: the environments, the send gate, and one HTTP request for each packet.
//
// A reply reaches PacketManager::OnRecv as {"code": status, "data": body} or {"code": status, "error": text}.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json/json.h"
#include "frame/vocabulary.h"
#include "services/server/base_packet.h"

namespace SWUtility {

// HXR_LIVE is the production service and HXR_DQ the test service; the others are development servers.
enum class GameServerType { Local_Dev, Local_DQ, Local_TQ, HXR_DEV, HXR_DQ, HXR_LIVE, Max };
enum class NetworkType { None, TCP, HTTP };
enum class HttpMethod { GET, POST, DELETE, PUT, PATCH };

namespace NetworkUtility {

inline constexpr std::string_view JsonContentType = "application/json";

// Nothing connects to it.
struct TcpServerInfo {
    // A host name when IsDNS is set.
    std::string IP;
    std::string Port;
    bool IsDNS = false;

    std::string ToString() const { return IP + ":" + Port; }
};

struct ServerURLInfo {
    // Scheme, host and port, with no "/" at the end.
    std::string _gameServerUrl;
    TcpServerInfo _tcpServerInfo;
};

// Reached as Global<Transport>().
struct Transport {
    SWUtility::GameServerType environment = SWUtility::GameServerType::HXR_LIVE;
    float timeoutSeconds = 30;
    // The seam through which tests open the send gate. The game never sets it, and asks the start-up process instead.
    std::function<bool()> isLoggedIn;
};

struct PacketRequest {
    SW::PacketCode code;
    HttpMethod method = HttpMethod::GET;
    // With its query, already escaped.
    std::string path;
    std::string body;
    // Blocks touches until the request has ended, however it ends.
    bool isLoading = false;
};

void SetServerType(SWUtility::GameServerType type);
SWUtility::GameServerType GameServerType();
// Nothing for a value that is not an environment.
std::optional<ServerURLInfo> GetServerURL(SWUtility::GameServerType type);
// The current environment's base address; empty for anything but the game server.
std::string GetServerURL(ServerType serverType);

// The send gate: the device is online, and either a login is recorded or this request asks for one.
bool CheckValidSendPacket(SW::PacketCode code);
// What the gate refuses is dropped without a word. There are no retries.
void SendPacket(ServerType serverType, NetworkType networkType, const PacketRequest& request);
// A success goes to the dispatcher, and a failure's envelope to `onError`.
Routine Request(PacketRequest request, std::string url, Callback<const PacketData&> onError);

// Tells the player, and goes to the title however the box is closed.
void ReturnToTitle();

// Escapes nothing.
std::string AddParameterQuery(const std::string& base, const std::string& prefix,
                              const std::vector<std::pair<std::string, std::string>>& queryParam);

template <class T>
struct PatchOperation {
    std::string op;
    std::string path;
    T value;
    RECORD(op, path, value)
};

// A JSON Patch that replaces one number or string.
template <class T>
std::string GetPatchData(const std::string& path, const T& value) {
    return base::ToJson(std::vector{PatchOperation<T>{"replace", path, value}});
}

}  // namespace NetworkUtility
}  // namespace SWUtility
