// A journey that is online, with the send gate open and the game server played on the loopback.
#pragma once

#include <mutex>
#include <string>

#include "base/json/json.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"
#include "services/server/transport/network_utility.h"
#include "support/journey_test.h"
#include "support/loopback_server.h"

namespace support {

class ServerJourney : public JourneyTest {
protected:
    static constexpr std::int64_t kMyUid = 77;

    ServerJourney() { setup.options.network = platform::NetworkMode::On; }

    // The development environments take these addresses in order; the live one is `server`.
    void EnterLobby(std::vector<std::string> otherServers = {}) {
        otherServers.resize(static_cast<std::size_t>(SWUtility::GameServerType::Max), server.Url(""));
        setup.options.settings.push_back("gameServerUrls=" + base::ToJson(otherServers));
        JourneyTest::EnterLobby([](auto& player) { player.UserID = kMyUid; });
        Global<SWUtility::NetworkUtility::Transport>().isLoggedIn = [] { return true; };
        SW::PacketManager::Instance()->OnPacketResult.Add(
            [this](auto, auto, std::int16_t result, const auto&) { results.push_back(result); });
    }

    // For the next request only. Any other is answered with 404, but a PATCH with 204.
    void Answer(std::string body, int status = 200) {
        const std::scoped_lock lock(_mutex);
        _answers.push_back({status, std::move(body)});
    }

    // Of the first reply since the last call.
    int AwaitResult() {
        StepUntil([this] { return !results.empty(); });
        return std::exchange(results, {}).front();
    }

    template <class T>
    static const T& Group() {
        return *SW::PacketManager::Group<T>();
    }

private:
    ServerResponse Respond(const ServerRequest& request) {
        const std::scoped_lock lock(_mutex);
        if (_answers.empty()) return {request.method == "PATCH" ? 204 : 404};
        ServerResponse next = std::move(_answers.front());
        _answers.erase(_answers.begin());
        return next;
    }

    std::mutex _mutex;
    std::vector<ServerResponse> _answers;

protected:
    std::vector<int> results;
    LoopbackServer server{[this](const ServerRequest& request) { return Respond(request); }};
};

}  // namespace support
