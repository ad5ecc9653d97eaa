/*
 * Serves small GIFs from a loopback server and checks when the cross-promotion popup appears over
 * the lobby, which app it shows and what its two buttons do. The fixture writes its config and
 * apps into the tuning settings each time a game starts, so a test edits those members first and
 * then calls StartAndReturnToLobby. Several runs within one test share the server and the saved
 * data, which is how caching and the turns of the apps are observed. IsLobbyUsable is false while
 * the popup is in the way.
 */
#include <set>

#include "engine/application.h"
#include "engine/core/scenes.h"
#include "engine/resources.h"
#include "journeys/services/services_fixture.h"
#include "services/promotion/cross_promo_config.h"
#include "services/promotion/cross_promo_manager.h"
#include "services/promotion/cross_promo_view.h"
#include "services/promotion/test_cross_promo.h"
#include "support/surroundings/gif_bytes.h"
#include "support/surroundings/loopback_server.h"

namespace SW {
namespace {

using namespace KestrelGames::GifCrossPromo;
using support::GifColor;

constexpr const char* kTuning = "Config/LiveTuningSettings";
constexpr const char* kYes = "CrossPromoManager::OnPositiveButtonClicked";
constexpr const char* kNo = "CrossPromoManager::OnNegativeButtonClicked";

class Promotion : public ServicesJourney {
protected:
    Promotion() {
        setup.options.network = platform::NetworkMode::On;
        config.isEnabled = true;
        config.counterMode = CrossPromoConfig::CounterMode::PerSession;
        config.showAt = {0, 1, 2};
        // The lambda reads config and apps when a run starts, not here, so changes made in a
        // test's body still count.
        prepare = [this] {
            config.gifData = {apps};
            Global<engine::Resources>().OverrideText(kTuning, R"({"crossPromo":[)" + base::ToJson(config) + "]}");
        };
    }

    // App("harp") yields /harp0.gif?v=1 and /harp1.gif. The query on the first shows that such an
    // address is requested whole and still cached.
    RemoteCrossPromoData App(const std::string& id, float priority = 0) const {
        return {.BundleID = id,
                .GifURLs = {server.Url("/" + id + "0.gif?v=1"), server.Url("/" + id + "1.gif")},
                .Priority = priority};
    }
    static CrossPromoManager& Manager() { return *CrossPromoManager::Instance(); }

    // A run's first lobby starts the download, so the popup can show when the lobby next opens.
    void StartAndReturnToLobby() {
        // Can be called again within a test: it then starts a new run on the data the last one
        // saved.
        EnterLobby();
        StepUntil([] { return Manager().IsReady; });
        ReopenLobby();
    }
    // It lives through every scene, so while it is closed it must cost a frame nothing.
    static bool IsWindowActive() {
        const CrossPromoView& view = *Manager().view;
        return view.PopupAnimator->Owner().IsActive() || view.BackgroundAnimator->Owner().IsActive();
    }
    void ReopenLobby() {
        Global<engine::Scenes>().Load("Lobby");
        StepSeconds(2);
    }

    // Any path but /missing.png gets the same GIF of three frames, so a test can make up addresses
    // freely.
    support::LoopbackServer server{[](const support::ServerRequest& request) -> support::ServerResponse {
        if (request.target == "/missing.png") return {.status = 404};
        return {.body = support::GifBytes({{GifColor::Red}, {GifColor::Green}, {GifColor::Blue}})};
    }};
    CrossPromoConfig config;
    // Must stay below server, since App asks it for addresses while this member is being
    // initialised.
    std::vector<RemoteCrossPromoData> apps{App("harp")};
};

TEST_F(Promotion, ItPlaysADownloadedGifCachesItAndNoLeavesTheLobbyUsable) {
    apps[0].GlowElementEnabled = apps[0].UpperLeftElementEnabled = true;
    // This picture answers 404. Its element has to stay hidden although it is enabled, and the
    // popup must open all the same.
    apps[0].GlowElementURL = server.Url("/missing.png");
    apps[0].UpperLeftElementURL = server.Url("/corner.gif");
    StartAndReturnToLobby();
    EXPECT_THAT(Buttons(), testing::ElementsAre(kYes, kNo));
    EXPECT_TRUE(Manager().view->UpperLeft->Owner().IsActive());
    EXPECT_FALSE(Manager().view->Glow->Owner().IsActive());
    std::set<engine::SpriteRef> frames;
    // Collects the distinct sprites shown over 60 frames. Three means that each colour came up and
    // that repeats of the GIF add no further sprites.
    for (int frame = 0; frame < 60; ++frame, Step()) frames.insert(Manager().view->gifPlayer->image->sprite);
    EXPECT_EQ(frames.size(), 3U);

    Click(kNo);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsLobbyUsable());
    EXPECT_FALSE(IsWindowActive());
    EXPECT_EQ(ConfigUtility::Get<CrossPromoConfig>()->SavedCounter(), 2);
    ReopenLobby();
    EXPECT_THAT(Buttons(), testing::ElementsAre(kYes, kNo)) << "it stays ready";
    Click(kNo);

    // A second run must take the GIF from disk: the server's list covers both runs and may hold
    // the address only once.
    StartAndReturnToLobby();
    EXPECT_THAT(Buttons(), testing::ElementsAre(kYes, kNo));
    EXPECT_EQ(std::ranges::count(server.Requests(), "/harp0.gif?v=1", &support::ServerRequest::target), 1);
}

TEST_F(Promotion, TheAppsTakeTurnsByPriorityAndAClickedGifIsNotShownAgain) {
    // The two with priority 5 come before the one with 1, although that is listed first, and
    // between equals the listed order decides. The fourth run begins the round again.
    apps = {App("low", 1), App("first", 5), App("second", 5)};
    for (const std::string id : {"first", "second", "low", "first"}) {
        StartAndReturnToLobby();
        Click(kYes);
        EXPECT_FALSE(IsWindowActive());
        // Exactly one address is expected in each run, so the host's list starts empty with every
        // start.
        EXPECT_THAT(Game().Host().openedAddresses, testing::ElementsAre("market://details?id=" + id));
        // After a yes nothing more is shown in this run, whereas after a no the popup comes back
        // with the next lobby.
        ReopenLobby();
        EXPECT_TRUE(IsLobbyUsable()) << "once a run";
    }
    // The first app's turn comes twice. Its first GIF was clicked in the opening run, so the last
    // download is its other one.
    EXPECT_EQ(server.Requests().back().target, "/first1.gif");
}

TEST_F(Promotion, TheFirstRequestOfAnInstallNeverShows) {
    // With 0 left out, the first return to the lobby shows nothing and the next one, in the same
    // run, does.
    config.showAt = {1, 2};
    StartAndReturnToLobby();
    EXPECT_TRUE(IsLobbyUsable());
    ReopenLobby();
    EXPECT_FALSE(IsLobbyUsable());
}

TEST_F(Promotion, TheTrialComponentAsksForItOnTheAKey) {
    // With only 0 listed the lobby visit itself brings no popup, so the one at the end must come
    // from the component.
    config.showAt = {0};
    StartAndReturnToLobby();
    engine::NewObject("Trial").Add<TestCrossPromo>();
    // The check runs before each letter, so the second turn also proves that 'b' did nothing.
    for (const char letter : {'b', 'a'}) {
        EXPECT_TRUE(IsLobbyUsable());
        Game().Host().Post({platform::HostEvent::Kind::LetterDown, letter});
        StepSeconds(0.5f);
    }
    EXPECT_THAT(Buttons(), testing::ElementsAre(kYes, kNo));
}

TEST_F(Promotion, ThereIsNoneAsShippedOrWithoutUsableSettings) {
    // In order: the settings as they are, no settings at all, a showAt of the wrong type, and a
    // promotion that is enabled but lists no apps.
    const std::vector<std::function<void()>> builds{
        [] {},
        [] { Global<engine::Resources>().Hide(kTuning); },
        [] { Global<engine::Resources>().OverrideText(kTuning, R"({"crossPromo":[{"showAt":"x"}]})"); },
        [] {
            Global<engine::Resources>().OverrideText(
                kTuning, R"({"crossPromo":[{"isEnabled":true,"counterMode":1,"showAt":[0,1]}]})");
        },
    };
    for (const auto& build : builds) {
        // Replaces the fixture's own hook, so config and apps play no part here.
        prepare = build;
        EnterLobby();
        ReopenLobby();
        EXPECT_TRUE(IsLobbyUsable());
        EXPECT_FALSE(IsWindowActive());
    }
}

}  // namespace
}  // namespace SW
