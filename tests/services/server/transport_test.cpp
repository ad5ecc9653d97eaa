/*
 * Tests what happens when a request fails, may not be sent or must not leave the machine. Failures
 * are provoked with a listener that never answers, a port that can't be reached, bad addresses and
 * bad replies, and the game has to show its message and stay usable. The last test plays a whole
 * round behind a proxy that only notes whether anyone connects.
 */
#include <cstdlib>

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/files.h"
#include "support/fixtures/play_test.h"
#include "support/fixtures/server_journey.h"
#include "ui/overlay/loading_block_utility.h"

namespace {

namespace network = SWUtility::NetworkUtility;
using SWUtility::GameServerType;

// Lets clients connect on the loopback, and never answers them.
class SilentListener {
public:
    // Port 0 lets the system choose a free port, which getsockname then reads back for the url. As
    // accept is never called, clients connect through the backlog and wait in vain.
    SilentListener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_socket, generic, length) == 0 && listen(_socket, SOMAXCONN) == 0 &&
                    getsockname(_socket, generic, &length) == 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    // The object owns its socket. A copy would close the same descriptor a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    ~SilentListener() { close(_socket); }

    // A listening socket is readable while a connection waits to be accepted. The timeout of 0
    // makes this a glance that doesn't block, and since nothing is accepted, a call made earlier
    // still counts.
    bool WasCalled() const {
        pollfd waiting{_socket, POLLIN};
        return poll(&waiting, 1, 0) > 0;
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

class Transport : public support::ServerJourney {
protected:
    // Waits for the box before clicking, then gives it half a second to go, so that the next step
    // doesn't meet the old one.
    void DismissBox(std::string_view text) {
        StepUntil([text] { return Shows(text); });
        Click(kConfirmBox, 0, 2);
        StepSeconds(0.5f);
    }
};

TEST_F(Transport, AFailedRequestLeavesTheGameUsableAndTheSaveUnchanged) {
    const SilentListener silent;
    // These three addresses serve the local environments tried below, while HXR_LIVE stays with
    // the test server, which answers 404 as long as no reply is queued.
    EnterLobby({silent.url, "http://127.0.0.1:1", "no address"});
    const auto save = [this] { return base::ReadFile(dataFolder.Path() / "Data/GameData_V1.data"); };
    const auto saved = save();
    const auto buttons = Buttons();
    const auto buy = [](GameServerType environment) {
        network::SetServerType(environment);
        Group<SW::ShopPacket>().SendBuyWithRubyToAP(1);
    };

    // The numbers in brackets are the packet's major and minor code and the HTTP status. The
    // status is 0 where no HTTP reply came at all.
    for (const auto& [environment, error] : {std::pair{GameServerType::Local_Dev, "(5-5-0) Timeout"},
                                             {GameServerType::Local_DQ, "(5-5-0) Could"},
                                             {GameServerType::HXR_LIVE, "(5-5-404) HTTP 404"}}) {
        // Only the silent server gets a short time: on a busy machine the others may need longer to answer.
        Global<network::Transport>().timeoutSeconds = environment == GameServerType::Local_Dev ? 1 : 30;
        buy(environment);
        EXPECT_EQ(AwaitResult(), SW::kResultRefused);
        DismissBox(error);
    }
    // For an unusable address, or an environment without one, the message box is all that is
    // awaited.
    buy(GameServerType::Local_TQ);
    DismissBox("malformed");
    buy(GameServerType::Max);
    DismissBox("No game server");

    // Bytes that aren't valid UTF-8, an empty body, and valid JSON of the wrong shape: all three
    // are refused despite arriving in full.
    for (const std::string& garbage : {std::string("<html>\xFF\xFE"), std::string(), std::string("[1]")}) {
        Answer(garbage);
        buy(GameServerType::HXR_LIVE);
        EXPECT_EQ(AwaitResult(), SW::kResultRefused) << garbage;
    }
    network::SendPacket(SWUtility::ServerType::GameServer, SWUtility::NetworkType::None,
                        {SW::PacketProtocol::SHOP::BUY_WITH_RUBY_TO_AP});
    EXPECT_EQ(AwaitResult(), SW::kResultRefused);
    Group<SW::MusicPacket>().SendMusicInfo();
    DismissBox("(2-0-404) \"HTTP 404\"");

    EXPECT_EQ(Buttons(), buttons);
    EXPECT_EQ(save(), saved);
}

TEST_F(Transport, AnExpiredLoginReturnsToTheTitleAndTellsNoReceiver) {
    EnterLobby();
    Answer("", 401);
    // This request puts up the loading block. No receiver hears of the 401, so nothing but the
    // transport's own handling can take the block down, which the last line checks.
    Group<SW::IngamePacket>().SendGameContinue(1);
    StepUntil([] { return Shows("Returning to the title"); });
    Click(kConfirmBox, 0, 2);
    StepUntilScene("Title");
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(SWUtility::LoadingBlockUtility::IsLoading());
}

TEST_F(Transport, WithoutALoginOnlyLoggingInPassesTheGateAndOfflineNothingDoes) {
    EnterLobby();
    Global<network::Transport>().isLoggedIn = {};
    Group<SW::AccountPacket>().SendFBLogOut();
    Group<SW::MissionPacket>().SendGetMissionInfo(1);
    // Asking for a mission normally blocks the screen. No block here means that the request was
    // stopped before that point.
    EXPECT_FALSE(SWUtility::LoadingBlockUtility::IsLoading());
    Answer("");
    Group<SW::AccountPacket>().SendResist("me", Shared::Provider::NN);
    EXPECT_EQ(AwaitResult(), SW::kResultDone);
    // A single request proves that the log-out and the mission never went out, and not merely that
    // their results were lost.
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_FALSE(server.Requests()[0].headers.contains("Authorization"));

    EXPECT_TRUE(network::CheckValidSendPacket(SW::PacketProtocol::ACCOUNT::AUTHENTICATE));
    Game().Host().online = false;
    // The game needs frames to notice that the host has gone offline. The same check passed just
    // before.
    Step(2);
    EXPECT_FALSE(network::CheckValidSendPacket(SW::PacketProtocol::ACCOUNT::AUTHENTICATE));
}

// Every request of any service, to any host, would have to call on the proxy.
class OnlinePlay : public support::PlayTest {
protected:
    // The proxy is a member, so it already listens and has its url when this body runs. The
    // variables have to be set before the game starts.
    OnlinePlay() {
        setup.options.network = platform::NetworkMode::On;
        for (const char* name : kProxyVariables) setenv(name, proxy.url.c_str(), 1);
    }
    // The environment belongs to the whole process. Left in place, the variables would send later
    // tests to a closed port.
    ~OnlinePlay() override {
        for (const char* name : kProxyVariables) unsetenv(name);
    }

    static constexpr const char* kProxyVariables[] = {"http_proxy", "https_proxy"};
    SilentListener proxy;
};

TEST_F(OnlinePlay, OpensNoConnectionEvenForRankingsAndSharing) {
    StartWithPlayer();
    // A chart of a few notes keeps the run short.
    ReplaceChart(1, support::ChartOf("1 2 | 3 4"));
    StepUntilScene("Lobby");
    for (const int tab : {1, 2, 3, 0}) {
        StepSeconds(1);
        Click("BottomMenu::OnClickMenu", tab);
    }
    StartRun(1);
    Player().PlayToTheEnd();
    StepUntilResult();
    // The back key declines the offers and collects the rewards that come first.
    for (int offer = 0; offer < 10; ++offer) {
        // Gives each offer time to appear, and stops as soon as the ranking button can be clicked,
        // since one more step back would leave the result.
        StepSeconds(6);
        if (Offers("IngameResultUI::OnClickMusicRanking")) break;
        Game().Back();
    }
    Click("IngameResultUI::OnClickMusicRanking");
    StepUntil([] { return Shows("No rankings yet."); });
    Click("MusicRankingPop::OnClickShare");
    Click("RankingSharePop::OnClickForceShare");
    StepUntil([] { return Shows("Sharing is not available."); });
    // Sent directly as well, in case the screens above never asked. The second that follows gives
    // a connection time to show.
    SW::PacketManager::Group<SW::LeaderBoardPacket>()->SendReqMusicRanking(1);
    StepSeconds(1);
    EXPECT_FALSE(proxy.WasCalled());

    // The counter-check: a login does reach the proxy. Without it, the silence above could just
    // mean that the proxy isn't used.
    SW::PacketManager::Group<SW::AccountPacket>()->SendAccountAuthenticate("me", Shared::Provider::NN);
    StepUntil([this] { return proxy.WasCalled(); });
}

}  // namespace
