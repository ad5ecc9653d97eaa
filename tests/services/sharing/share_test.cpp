/*
 * Checks the ways a result can be shared: a link shortened over REST, a link from the link
 * service, and a screenshot. The routines run as coroutines and report their end through one
 * shared flag, while the local share sheet records what would have been shared. Failures must end
 * the routine too, but share nothing.
 */
#include "base/files.h"
#include "engine/core/service.h"
#include "frame/utility/common_utility.h"
#include "sdk/share/local_share_services.h"
#include "services/sharing/share_utility.h"
#include "support/fixtures/server_journey.h"

namespace {

namespace share = SWUtility::ShareUtility;

class Sharing : public support::ServerJourney {
protected:
    // The settings point the link shortener at the test server. They are read from the options, so
    // they must be in place before the game is started.
    Sharing() {
        setup.options.settings = {"shortLinkUrl=" + server.Url("/shorten"), "linkDomain=https://l.example"};
        EnterLobby();
    }

    void RunToCompletion(Routine routine) {
        // The flag keeps its value from the run before. If it weren't cleared, the wait would end
        // at once.
        share::ISComplete() = false;
        SWUtility::CommonUtility::StartCoroutine(std::move(routine));
        StepUntil([] { return share::ISComplete(); });
    }

    static const std::vector<sdk::ShareRequest>& Shared() { return engine::Service<sdk::LocalShareSheet>().Shared(); }

    // The title is percent-encoded on purpose: the REST link carries it decoded, as "A B", and the
    // service's link as it is.
    const SW::ShareInfo info{SW::SharePopType::Music_Rank, "A%20B", "Jo", "f1", 2, 5, 300, 3, 1};
};

TEST_F(Sharing, TheRestLinkIsSharedOnlyWhenThereIsOne) {
    // The 500 carries a usable link, so this also shows that the status is checked before the body
    // is believed.
    for (const auto& [body, status] : {std::pair{R"({"shortLink":"stale"})", 500}, {"<html>", 200}, {"{}", 200}}) {
        Answer(body, status);
        RunToCompletion(share::GetLink("https://t.example/\"", info));
    }
    EXPECT_TRUE(Shared().empty());

    // The quote at the end of the address arrives as %22, so it can't end the JSON string early.
    const support::ServerRequest request = server.Requests().front();
    EXPECT_TRUE(request.target.starts_with("/shorten?key="));
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    // "1;2;A B;300;3;1;5;Jo;f1;"
    EXPECT_EQ(request.body, R"({"longDynamicLink":"https://l.example/?link=https%3A%2F%2Ft.example%2F%22%3F)"
                            R"(MTsyO0EgQjszMDA7MzsxOzU7Sm87ZjE7","suffix":{"option":"UNGUESSABLE"}})");

    Answer(R"({"shortLink":"https://l.example/x"})");
    RunToCompletion(share::GetLink("https://t.example", info));
    ASSERT_EQ(Shared().size(), 1);
    EXPECT_TRUE(Shared()[0].text.ends_with("#Strumwell->https://l.example/x"));
    // The text must be the message itself and not the key it is looked up by.
    EXPECT_FALSE(Shared()[0].text.starts_with("SHARE_MSG"));
    EXPECT_THAT(Log(), testing::HasSubstr(Shared()[0].text));
}

TEST_F(Sharing, TheServicesLinkCompletesWhateverBecomesOfIt) {
    auto& links = engine::Service<sdk::LocalShortLinks>();
    for (const auto failures : {sdk::LocalShortLinks::Failures{.cancelled = true}, {.unreachable = true}, {}}) {
        // Checked before each run, so it covers the two failing ones. Only the last run, without a
        // failure, may share.
        EXPECT_TRUE(Shared().empty());
        links.failures = failures;
        RunToCompletion(share::ShareLink(info));
    }
    ASSERT_EQ(Shared().size(), 1);
    // "type=1;musictitle=A%20B;highscore=300;starcount=3;crowncount=1"
    EXPECT_EQ(links.Targets().at(Shared()[0].text),
              "https://strumwell.example/share?"
              "dHlwZT0xO211c2ljdGl0bGU9QSUyMEI7aGlnaHNjb3JlPTMwMDtzdGFyY291bnQ9Mztjcm93bmNvdW50PTE=");
}

TEST_F(Sharing, AScreenshotIsAStripOfTheScreenButTheEntryPointsAreOff) {
    EXPECT_EQ(share::StartShareLink(info).error, "Share Feature Disabled");
    EXPECT_EQ(share::ShareScreenShot("look").error, "Share Feature Disabled");
    share::ShareText("");
    share::ShareTexture({}, "look");
    EXPECT_TRUE(Shared().empty());
    // The disabled entry points don't start a routine, so nothing sets the flag.
    EXPECT_FALSE(share::ISComplete());

    // Starts the routine itself, past the entry point that is switched off.
    RunToCompletion(share::StartShareScreenShot("look"));
    ASSERT_EQ(Shared().size(), 1);
    EXPECT_EQ(Shared()[0].file, dataFolder.Path() / "MyImage.png");
    // The strip is as wide as the screen and runs from row 1280 - 358 - 376 = 546 to row 922.
    EXPECT_TRUE(platform::ReadImage(Shared()[0].file) ==
                engine::screen::Capture().Cropped(0, 1280 - 358 - 376, 720, 376));
    // The header's bit depth and colour type: 8 bits a channel, and red, green and blue without alpha.
    const std::string png = base::ReadFile(Shared()[0].file).value_or("");
    // A PNG has 8 bytes of signature, 8 of chunk length and type, then 4 each for width and
    // height, so the bit depth is byte 24 and the colour type byte 25.
    ASSERT_GT(png.size(), 26);
    EXPECT_EQ(std::pair(int{png[24]}, int{png[25]}), std::pair(8, 2));
}

}  // namespace
