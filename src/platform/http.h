// An HTTP client that never blocks a frame and completes on the main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.h"

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The largest package: one that unpacks to more is refused by the archive in any case.
inline constexpr std::size_t kLargestReply = 256U << 20U;

struct HttpRequest {
    std::string method = "GET";
    // http or https only. A redirect from https keeps to https.
    std::string url;
    HttpHeaders headers;
    // Any bytes.
    std::string body;
    // For the whole transfer; 0 is no limit, and then only a stalled transfer times out.
    float timeoutSeconds = 0;
    // A transfer that moves less than a kilobyte a second for this long, connecting included, times out.
    int stallSeconds = 30;
    // Of the reply's body. A longer one ends the transfer as TooLarge.
    std::size_t largestReply = kLargestReply;
};

enum class HttpOutcome { Pending, Success, ErrorStatus, ConnectionFailed, TimedOut, TooLarge, Cancelled };

// A request on its way, and then its answer. It changes only between frames.
struct HttpTransfer {
    HttpOutcome outcome = HttpOutcome::Pending;
    // Of the download, from 0 to 1.
    float progress = 0;
    // 0 when no answer came. From 400 on the outcome is ErrorStatus, and the body is still there.
    int status = 0;
    std::string body;
    // Empty on success.
    std::string error;

    bool IsDone() const { return outcome != HttpOutcome::Pending; }
    bool Succeeded() const { return outcome == HttpOutcome::Success; }
    // Ends a pending transfer; its callback is not called.
    void Cancel();
};

// For one value in a path or a query: everything but letters, digits and "-._~" is escaped.
std::string PercentEncode(std::string_view text);
// What is not an escape stays as it is.
std::string PercentDecode(std::string_view text);

class HttpClient {
public:
    using OnDone = base::Callback<const HttpTransfer&>;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    // Poll the transfer or give a callback. Even a refused request (a line break in a header) fails only in a later
    // Pump.
    std::shared_ptr<HttpTransfer> Send(const HttpRequest& request, OnDone onDone = {});

    bool IsBusy() const;
    // Moves the transfers on, waiting up to `patience` for them, and gives the callbacks that are now due.
    std::vector<base::Action> Pump(std::chrono::milliseconds patience = {});
    void FailAll(const std::string& error);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace platform
