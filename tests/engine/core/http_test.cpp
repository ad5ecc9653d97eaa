/*
 * Sends requests to a small server on the same machine that answers with the request's method. A
 * transfer is finished by stepping frames, not inside SendHttp, so the tests step until it is
 * done, up to a limit of 60.
 */
#include "engine/application.h"
#include "support/fixtures/engine_test.h"
#include "support/surroundings/loopback_server.h"

namespace {

using engine::application::SendHttp;
using platform::HttpOutcome;
using platform::HttpTransfer;
using support::LoopbackServer;
using support::ServerRequest;
using support::ServerResponse;

class Http : public support::EngineTest {
protected:
    Http() { host.online = true; }

    LoopbackServer echo{[](const ServerRequest& request) { return ServerResponse{.body = request.method}; }};
};

TEST_F(Http, TheAnswerComesOnceOnALaterFrame) {
    int completions = 0;
    const auto transfer = SendHttp({.url = echo.Url()}, [&](const HttpTransfer& done) {
        EXPECT_EQ(done.body, "GET");
        ++completions;
    });
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_TRUE(StepUntil([&] { return transfer->IsDone(); }, 60));
    // Two more frames would show a completion that is called again.
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(transfer->Succeeded()) << transfer->error;
}

TEST_F(Http, NothingLeavesWhileOffline) {
    // The server is still listening, so its empty request list shows that nothing was sent.
    host.online = false;
    const auto transfer = SendHttp({.url = echo.Url()});
    EXPECT_TRUE(StepUntil([&] { return transfer->IsDone(); }, 60));
    EXPECT_EQ(transfer->outcome, HttpOutcome::ConnectionFailed);
    EXPECT_TRUE(echo.Requests().empty());
}

}  // namespace
