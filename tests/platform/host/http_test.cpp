/*
 * Runs HttpClient against servers on this machine and checks what arrives at either end, and how
 * each transfer ends. Fetch sends a request and pumps the client until the transfer is done,
 * running the completions Pump hands back. The echo server answers with the method and body it
 * received, so a reply shows what was sent, and its list of requests shows whether anything was
 * sent at all. Tests that need a silent, endless or slow server start their own.
 */
#include "platform/http.h"

#include <chrono>
#include <future>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/surroundings/loopback_server.h"

namespace platform {
namespace {

using support::LoopbackServer;
using support::ServerRequest;
using support::ServerResponse;
using namespace std::chrono_literals;
using testing::Contains;
using testing::Pair;

class Http : public testing::Test {
protected:
    // Pumps as a frame would, until the transfer is done.
    HttpTransfer Fetch(const HttpRequest& request) {
        int completions = 0;
        // The callback is counted rather than trusted to run: it must have run exactly once by the
        // time the transfer is done.
        const auto transfer = client.Send(request, [&](const HttpTransfer&) { ++completions; });
        EXPECT_FALSE(transfer->IsDone());
        // The 60 seconds only keep a hung transfer from hanging the whole run; the checks after
        // the loop then report it.
        for (const auto giveUp = std::chrono::steady_clock::now() + 60s;
             !transfer->IsDone() && std::chrono::steady_clock::now() < giveUp;) {
            // Pump returns the completions instead of calling them, so without this inner loop the
            // count would stay at 0.
            for (const base::Action& completion : client.Pump(10ms)) completion();
        }
        EXPECT_TRUE(transfer->IsDone());
        EXPECT_EQ(completions, 1);
        return *transfer;
    }

    HttpClient client;
    LoopbackServer echo{[](const ServerRequest& request) -> ServerResponse {
        if (request.target == "/moved") return {302, "", {{"Location", "/"}}};
        // As https cannot be served here, this shows that the redirect's schemes are limited at all.
        if (request.target == "/to-a-file") return {302, "", {{"Location", "file:///etc/passwd"}}};
        return {request.target == "/missing" ? 404 : 200, request.method + request.body};
    }};
};

TEST_F(Http, CarriesMethodsHeadersAndBytesBothWays) {
    // 300,003 bytes with zeros, a byte that is not valid UTF-8 and a line end, so a body treated
    // as text or cut at a zero would not compare equal.
    const std::string bytes = std::string(300'000, '\0') + "\xFF\r\n";
    for (const std::string method : {"POST", "PUT", "PATCH", "DELETE"}) {
        const HttpTransfer answer =
            Fetch({method, echo.Url(), {{"X-Token", "t"}, {"Content-Type", "image/gif"}}, bytes});
        EXPECT_TRUE(answer.Succeeded()) << answer.error;
        // Compared inside EXPECT_TRUE so that a failure prints the method and not 300,000 bytes.
        EXPECT_TRUE(answer.body == method + bytes) << method;
        EXPECT_EQ(answer.progress, 1);
        EXPECT_THAT(echo.Requests().back().headers, Contains(Pair("X-Token", "t")));
    }
    // The redirect leads to "/", and the reply is the echo of a GET, the method used when a
    // request names none.
    EXPECT_EQ(Fetch({.url = echo.Url("/moved")}).body, "GET");
}

TEST_F(Http, AnErrorStatusKeepsItsBody) {
    const HttpTransfer answer = Fetch({.url = echo.Url("/missing")});
    EXPECT_EQ(answer.outcome, HttpOutcome::ErrorStatus);
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.body, "GET");
}

TEST_F(Http, RefusesWhatCouldSmuggleAHeaderOrReadAFile) {
    // In turn: a line break in a header's value, one in a header's name, a method that brings its
    // own request line, an address without a scheme, and a scheme other than http.
    const std::vector<HttpRequest> requests{{.url = echo.Url(), .headers = {{"A", "b\r\nC: d"}}},
                                            {.url = echo.Url(), .headers = {{"A\nB", "c"}}},
                                            {.method = "GET / HTTP/1.1\r\nA:", .url = echo.Url()},
                                            {.url = echo.Url().substr(std::string_view("http://").size())},
                                            {.url = "file:///etc/passwd"}};
    for (const HttpRequest& request : requests) EXPECT_EQ(Fetch(request).outcome, HttpOutcome::ConnectionFailed);
    // Has to come before the last fetch, which does reach the server and is refused at the
    // redirect.
    EXPECT_TRUE(echo.Requests().empty());
    EXPECT_EQ(Fetch({.url = echo.Url("/to-a-file")}).outcome, HttpOutcome::ConnectionFailed);
}

TEST_F(Http, NothingLeavesOnceCancelled) {
    // Cancelled before the first Pump, so neither the callback nor the server may hear of the
    // request.
    client.Send({.url = echo.Url()}, [](const HttpTransfer&) { ADD_FAILURE() << "called back"; })->Cancel();
    for (int pump = 0; pump < 2; ++pump) EXPECT_TRUE(client.Pump(10ms).empty());
    EXPECT_FALSE(client.IsBusy());
    EXPECT_TRUE(echo.Requests().empty());
}

TEST_F(Http, ASilentServerTimesOut) {
    std::promise<void> release;
    // A shared future can be copied along with the handler and waited on by more than one request.
    const LoopbackServer silent([released = release.get_future().share()](const ServerRequest&) {
        released.wait();
        return ServerResponse{};
    });
    EXPECT_EQ(Fetch({.url = silent.Url(), .timeoutSeconds = 0.1f}).outcome, HttpOutcome::TimedOut);
    // Lets the handler return before the server it runs on is destroyed at the end of the test.
    release.set_value();
}

TEST_F(Http, AReplyEndsAtItsCapWhetherAnnouncedOrEndless) {
    // The cap is 1 MiB. The endless reply passes it after 16 chunks of 64 KiB, while the other
    // reply is 2 MiB from the start.
    constexpr std::size_t kCap = 1U << 20U;
    const LoopbackServer server([](const ServerRequest& request) -> ServerResponse {
        const std::string chunk(64U << 10U, 'x');
        if (request.target == "/endless") return {.body = chunk, .endlessEvery = 0ms};
        return {.body = std::string(2 * kCap, 'x')};
    });
    for (const char* path : {"/endless", "/announced"}) {
        const HttpTransfer answer = Fetch({.url = server.Url(path), .largestReply = kCap});
        EXPECT_EQ(answer.outcome, HttpOutcome::TooLarge) << path << ": " << answer.error;
        EXPECT_LE(answer.body.size(), kCap);
    }
    // A reply exactly as long as its cap still succeeds, so the limit itself is allowed.
    EXPECT_TRUE(Fetch({.url = server.Url("/announced"), .largestReply = 2 * kCap}).Succeeded());
}

TEST_F(Http, AReplyOfEndlessHeaderLinesEndsAtTheirCap) {
    const LoopbackServer server([](const ServerRequest& request) {
        ServerResponse response{.body = "body"};
        // The path gives the number of header lines: "/500" adds X-0 to X-499. It must be a
        // number, as std::stoi throws on anything else.
        for (int i = 0; i < std::stoi(request.target.substr(1)); ++i)
            response.headers.emplace(fmt::format("X-{}", i), "v");
        return response;
    });
    EXPECT_TRUE(Fetch({.url = server.Url("/500")}).Succeeded());
    // The body is four bytes here too, so it must be the header lines that make this reply too
    // large.
    const HttpTransfer answer = Fetch({.url = server.Url("/5000")});
    EXPECT_EQ(answer.outcome, HttpOutcome::TooLarge) << answer.error;
}

TEST_F(Http, AStalledTransferTimesOutWithoutAnOverallLimit) {
    const LoopbackServer trickle(
        [](const ServerRequest&) { return ServerResponse{.body = "x", .endlessEvery = 50ms}; });
    // One byte every 50 ms is about 20 a second. That still counts as a stall, so a steady trickle
    // does not keep a transfer alive, and the body checked below shows that bytes did arrive.
    const HttpTransfer answer = Fetch({.url = trickle.Url(), .stallSeconds = 1});
    EXPECT_EQ(answer.outcome, HttpOutcome::TimedOut) << answer.error;
    EXPECT_FALSE(answer.body.empty());
}

}  // namespace
}  // namespace platform
