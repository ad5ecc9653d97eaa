/*
 * Sends packets to the current environment's server and turns each outcome into a reply.
 * SendPacket asks the gate, SendOverHttp finds the address, and the Request coroutine waits for
 * the transfer and hands the envelope to PacketManager::OnRecv or to the failure path. The
 * environment, the timeout and the login check are shared through Global<Transport>, while the
 * token is read from the PacketManager.
 */
#include "services/server/transport/network_utility.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/console.h"
#include "base/text/format.h"
#include "data/language/language_utility.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "frame/boot/game_manager.h"
#include "frame/boot/login_manager.h"
#include "frame/utility/common_utility.h"
#include "services/server/packet_manager.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"
#include "ui/overlay/loading_block_utility.h"

namespace SWUtility::NetworkUtility {
namespace {

constexpr int kLoginExpired = 401;

bool IsLoggedIn() {
    const Transport& transport = Global<Transport>();
    return transport.isLoggedIn ? transport.isLoggedIn()
                                : engine::Service<SW::LoginManager>().CheckGameServerLoginAuth();
}

// Built anew for each request, so a changed token counts from the next one. Without a token, as
// before a login, there is no Authorization header.
platform::HttpHeaders RequestHeaders() {
    platform::HttpHeaders headers{{"Content-Type", std::string(JsonContentType) + ";v=0.4"}};
    const std::string& token = SW::PacketManager::Instance()->AccessToken;
    if (!token.empty()) headers.emplace_back("Authorization", "bearer " + token);
    return headers;
}

// A 401 stops here: neither group nor listeners hear of it, and the player is sent to the title.
// Other failures go on to OnRecv, marked as errors.
void ReportFailure(SW::PacketCode code, const PacketData& envelope) {
    if (envelope.at("code") != kLoginExpired) return SW::PacketManager::Instance()->OnRecv(code, envelope, true);
    SW::CommonDebug::Logf("SeverToken만료 예외처리 code : {0}", kLoginExpired);
    ReturnToTitle();
}

void SendOverHttp(ServerType serverType, const PacketRequest& request) {
    const std::string server = GetServerURL(serverType);
    // With no usable address the player gets a box, and no reply follows.
    if (!server.starts_with("http://") && !server.starts_with("https://")) {
        return MessageBoxUtility::MessageBoxConfirm(server.empty() ? "No game server is selected."
                                                                   : "The game server's address is malformed.");
    }
    // Copies the code, because the coroutine can outlive the caller's request.
    const auto onError = [code = request.code](const PacketData& envelope) { ReportFailure(code, envelope); };
    CommonUtility::StartCoroutine(Request(request, server + request.path, onError));
}

}  // namespace

void SetServerType(SWUtility::GameServerType type) {
    Global<Transport>().environment = type;
}

SWUtility::GameServerType GameServerType() {
    return Global<Transport>().environment;
}

std::optional<ServerURLInfo> GetServerURL(SWUtility::GameServerType type) {
    const platform::Settings& settings = engine::application::Settings();
    const auto index = static_cast<std::size_t>(type);
    // Also turns away an environment for which the settings list no address.
    if (type >= GameServerType::Max || index >= settings.gameServerUrls.size()) return std::nullopt;

    ServerURLInfo info{settings.gameServerUrls[index]};
    if (index < settings.gameServerSockets.size()) {
        const std::string& socket = settings.gameServerSockets[index];
        // Splits at the last colon: "game:9000" gives "game" and "9000". Without a colon the whole
        // text is the host and the port stays empty.
        const std::size_t colon = socket.rfind(':');
        info._tcpServerInfo = {socket.substr(0, colon), colon == std::string::npos ? "" : socket.substr(colon + 1),
                               type >= GameServerType::HXR_DQ};
    }
    return info;
}

std::string GetServerURL(ServerType serverType) {
    const auto info = GetServerURL(GameServerType());
    return info && serverType == ServerType::GameServer ? info->_gameServerUrl : "";
}

bool CheckValidSendPacket(SW::PacketCode code) {
    using SW::PacketProtocol::ACCOUNT;
    // The two login codes are tested first, so they never depend on IsLoggedIn.
    return SW::GameManager::IsOnLine() && (code == ACCOUNT::AUTHENTICATE || code == ACCOUNT::RESIST || IsLoggedIn());
}

void SendPacket(ServerType serverType, NetworkType networkType, const PacketRequest& request) {
    if (!CheckValidSendPacket(request.code)) return;
    if (networkType == NetworkType::HTTP) SendOverHttp(serverType, request);
    // Sends nothing and reports success at once, within this call, with null data. TCP matches
    // neither branch, so it does nothing.
    if (networkType == NetworkType::None) SW::PacketManager::Instance()->OnRecv(request.code, nullptr, false);
}

// Takes the request and the address by value, since a coroutine's references could dangle after
// the wait.
Routine Request(PacketRequest request, std::string url, Callback<const PacketData&> onError) {
    // The enumerator's name becomes the HTTP method, so renaming one changes what is sent. The
    // timeout is cut to whole seconds: 7.9 becomes 7.
    const auto transfer =
        engine::application::SendHttp({.method = base::EnumName(request.method),
                                       .url = std::move(url),
                                       .headers = RequestHeaders(),
                                       .body = std::move(request.body),
                                       .timeoutSeconds = std::trunc(Global<Transport>().timeoutSeconds)});
    const auto hasEnded = [transfer] { return transfer->IsDone(); };
    if (request.isLoading) LoadingBlockUtility::Loading(SW::GameManager::Instance()->Owner(), {hasEnded});
    co_await Until(hasEnded);

    PacketData envelope{{"code", transfer->status}};
    if (transfer->Succeeded()) {
        envelope["data"] = transfer->body;
        SW::PacketManager::Instance()->OnRecv(request.code, envelope, false);
    } else {
        base::console::Error(transfer->error);
        envelope["error"] = transfer->error;
        onError(envelope);
    }
}

void ReturnToTitle() {
    const Action leave = [] { SW::FadeToScene(SW::SceneType::Title); };
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("RETURN_TO_TITLE"), leave, leave);
}

std::string AddParameterQuery(const std::string& base, const std::string& prefix,
                              const std::vector<std::pair<std::string, std::string>>& queryParam) {
    std::string url = base + prefix + '?';
    for (const auto& [key, value] : queryParam) url += base::Format("{0}={1}&", key, value);
    // Drops the last "&", so a=1 and b=2 end as "?a=1&b=2". With no parameters it drops the "?"
    // instead.
    url.pop_back();
    return url;
}

}  // namespace SWUtility::NetworkUtility
