/*
 * Runs HTTP requests on one libcurl multi handle, which moves on only inside Pump. Send queues an
 * Exchange and starts it when the request is well formed; Pump drops the cancelled ones, lets
 * libcurl work, records what has finished and returns the callbacks for its caller to run. Caller
 * and Exchange share the HttpTransfer, whose outcome leaves Pending once and then stays. There is
 * no lock, so Send, Pump and Cancel belong on one thread.
 */
#include "platform/http.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <string_view>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/text/strings.h"

namespace platform {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 10;
constexpr long kStalledBytesPerSecond = 1024;
// Over every reply of a transfer, redirects included. libcurl bounds their bytes; this bounds the work of many short
// lines, all of which arrive within one frame.
constexpr int kMostHeaderLines = 1000;

using CurlMulti = std::unique_ptr<CURLM, decltype([](CURLM* multi) { curl_multi_cleanup(multi); })>;
using CurlText = std::unique_ptr<char, decltype(&curl_free)>;
using CurlEasy = std::unique_ptr<CURL, decltype([](CURL* easy) { curl_easy_cleanup(easy); })>;
using CurlLines = std::unique_ptr<curl_slist, decltype([](curl_slist* lines) { curl_slist_free_all(lines); })>;

// The unsigned char matters: isgraph is undefined for negative values, which bytes above 127 may
// be as plain char. Spaces and colons are refused because they would end a method or a header name
// early.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c) && c != ':'; });
}

// A line break would start a header of its own, and a NUL would cut the text short where it is
// passed on as a C string.
bool IsOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// libcurl would guess a missing scheme, and so take a bare file name for a host.
bool HasScheme(std::string_view url) {
    return url.find("://") < url.find_first_of("/?#");
}

bool IsSecure(std::string_view url) {
    constexpr std::string_view kSecure = "https:";
    return base::EqualsIgnoringCase(url.substr(0, kSecure.size()), kSecure);
}

bool IsWellFormed(const HttpRequest& request) {
    const auto isSound = [](const auto& header) { return IsToken(header.first) && IsOneLine(header.second); };
    return IsToken(request.method) && IsOneLine(request.url) && HasScheme(request.url) &&
           std::ranges::all_of(request.headers, isSound);
}

CurlLines HeaderLines(const HttpHeaders& headers) {
    // A name without a value removes the header, so libcurl does not hold back a large body to
    // wait for the server's consent. It also gives the list its head, which stays the same as
    // lines are appended, so the results below need not be kept.
    CurlLines lines(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : headers) {
        // "Name;" is how libcurl is told to send an empty value.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        curl_slist_append(lines.get(), line.c_str());
    }
    return lines;
}

// One transfer as libcurl sees it. Its address is stable.
class Exchange {
public:
    explicit Exchange(HttpClient::OnDone callback) : onDone(std::move(callback)) {}
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        // A handle must leave the multi before it is cleaned up. Members are destroyed after this
        // body, so `_easy` still exists here. This is also what ends a cancelled transfer that is
        // still running.
        if (_easy) curl_multi_remove_handle(_multi, _easy.get());
    }

    void Start(CURLM* multi, const HttpRequest& request) {
        _multi = multi;
        _easy.reset(curl_easy_init());
        // libcurl copies the URL but only points at the header list, so the list is kept for as
        // long as the transfer.
        _requestHeaderLines = HeaderLines(request.headers);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request.url) ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Else giving up on a slow name look-up would wait for it.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // 2.5 becomes 2500, and 0 stays 0, which libcurl takes as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // The low-speed check and the connection have separate limits, so the same seconds go to
        // both. A 0 switches the low-speed check off, but gives connecting libcurl's default of
        // 300 seconds.
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.stallSeconds));
        Set(CURLOPT_LOW_SPEED_LIMIT, kStalledBytesPerSecond);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallSeconds));
        _largestReply = request.largestReply;
        // Ends the transfer early when the announced length is too great. AppendToBody keeps the
        // limit when no length is announced.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_largestReply));
        Set(CURLOPT_HTTPHEADER, _requestHeaderLines.get());
        Set(CURLOPT_WRITEFUNCTION, AppendToBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, CountHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        SetMethod(request);
        // This only queues the transfer; Perform moves it on.
        curl_multi_add_handle(multi, _easy.get());
    }

    bool Is(const CURL* easy) const { return _easy.get() == easy; }

    void ReadProgress() const {
        if (!_easy || transfer->IsDone()) return;
        curl_off_t length = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server does not give one, and progress then stays 0 until the
        // end. With 256 of 1024 bytes it is 0.25.
        if (length > 0) transfer->progress = static_cast<float>(transfer->body.size()) / static_cast<float>(length);
    }

    void Finish(CURLcode result) const {
        if (transfer->IsDone()) return;
        long status = 0;
        // Read before the outcome is chosen, so that a transfer that fails after its headers came
        // still tells its status.
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer->status = static_cast<int>(status);
        // The handlers' own flags are tested before `result`: when a handler stops a transfer,
        // libcurl reports a write error, which would otherwise pass for a failed connection.
        if (_hasTooManyHeaderLines) {
            Fail(HttpOutcome::TooLarge, fmt::format("The reply has more than {} header lines", kMostHeaderLines));
        } else if (_isTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            Fail(HttpOutcome::TooLarge, fmt::format("The reply is longer than {} bytes", _largestReply));
        } else if (result != CURLE_OK) {
            const bool timedOut = result == CURLE_OPERATION_TIMEDOUT;
            Fail(timedOut ? HttpOutcome::TimedOut : HttpOutcome::ConnectionFailed, curl_easy_strerror(result));
        } else if (status >= kFirstErrorStatus) {
            // To libcurl a 404 is CURLE_OK, since a reply did arrive, so the status needs a test
            // of its own.
            Fail(HttpOutcome::ErrorStatus, fmt::format("HTTP {}", status));
        } else {
            transfer->outcome = HttpOutcome::Success;
            transfer->progress = 1;
        }
    }

    // The first outcome stands, so FailAll leaves a finished or cancelled transfer as it is.
    void Fail(HttpOutcome outcome, std::string error) const {
        if (transfer->IsDone()) return;
        transfer->outcome = outcome;
        transfer->error = std::move(error);
    }

    bool WasRefused() const { return !_easy; }

    const std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    const HttpClient::OnDone onDone;

private:
    // Taking fewer bytes than were given ends the transfer.
    static std::size_t AppendToBody(const char* bytes, std::size_t size, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        std::string& body = self.transfer->body;
        // Subtracting cannot wrap, as the body never grows past the limit, while adding to the
        // body's size could overflow. With a limit of 100 and 90 bytes held, 10 more are taken and
        // 11 end the transfer.
        if (size * count > self._largestReply - body.size()) {
            self._isTooLarge = true;
            return 0;
        }
        body.append(bytes, size * count);
        return size * count;
    }

    static std::size_t CountHeaderLine(const char*, std::size_t size, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        if (++self._headerLinesSeen > kMostHeaderLines) {
            self._hasTooManyHeaderLines = true;
            return 0;
        }
        return size * count;
    }

    // The value goes through a variadic call unconverted, so its type must be the one libcurl
    // reads for the option: 1L and not 1 where it expects a long.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetMethod(const HttpRequest& request) {
        const std::string& method = request.method;
        if (!request.body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
            // The size must be set before the body is copied: libcurl then copies that many bytes,
            // NULs included, instead of stopping at the first NUL. After the copy the request need
            // not outlive Send.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        // Without this libcurl would wait for the body that a reply to HEAD announces but does not
        // carry.
        if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        // POST is already chosen by setting the body. Naming it here would also repeat it after a
        // redirect such as 303, where libcurl changes to GET.
        if (method != "POST") Set(CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    CURLM* _multi = nullptr;
    std::size_t _largestReply = kLargestReply;
    bool _isTooLarge = false;
    int _headerLinesSeen = 0;
    bool _hasTooManyHeaderLines = false;
    CurlLines _requestHeaderLines;
    // Declared after the header lines so that it is destroyed before them, as it points at them.
    CurlEasy _easy;
};

}  // namespace

// Both guard the empty text, whose length of 0 would have the library look for a terminator.
std::string PercentEncode(std::string_view text) {
    if (text.empty()) return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!encoded) throw std::bad_alloc();
    return encoded.get();
}

std::string PercentDecode(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    if (!decoded) throw std::bad_alloc();
    // The length is passed on because "%00" decodes to a NUL, at which a C string would end.
    return {decoded.get(), static_cast<std::size_t>(length)};
}

void HttpTransfer::Cancel() {
    if (IsDone()) return;
    // Only a mark: the next Pump drops the Exchange, and with it the network work.
    outcome = HttpOutcome::Cancelled;
    error = "Cancelled";
}

struct HttpClient::State {
    // Made on first use, as starting TLS is slow.
    CurlMulti multi;
    // Declared after `multi`, so destroyed before it: each Exchange still takes its handle out of
    // a living multi. A list keeps addresses fixed, which libcurl's handlers rely on.
    std::list<Exchange> exchanges;

    void DropCancelled() {
        exchanges.remove_if([](const Exchange& each) { return each.transfer->outcome == HttpOutcome::Cancelled; });
    }

    void Perform(std::chrono::milliseconds patience) {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // Waits only while a transfer is running. The poll returns at the first activity, and the
        // second perform takes in what arrived.
        if (count > 0 && patience.count() > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
            curl_multi_perform(multi.get(), &count);
        }
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            for (const Exchange& exchange : exchanges) {
                if (exchange.Is(message->easy_handle)) exchange.Finish(message->data.result);
            }
        }
    }
};

HttpClient::HttpClient() : _state(std::make_unique<State>()) {}
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::Send(const HttpRequest& request, OnDone onDone) {
    if (!_state->multi) _state->multi.reset(curl_multi_init());
    Exchange& exchange = _state->exchanges.emplace_back(std::move(onDone));
    if (IsWellFormed(request)) exchange.Start(_state->multi.get(), request);
    return exchange.transfer;
}

bool HttpClient::IsBusy() const {
    return !_state->exchanges.empty();
}

std::vector<base::Action> HttpClient::Pump(std::chrono::milliseconds patience) {
    // Comes first so that a cancelled transfer neither causes a wait nor yields a callback.
    _state->DropCancelled();
    const auto isPending = [](const Exchange& exchange) { return !exchange.transfer->IsDone(); };
    if (std::ranges::any_of(_state->exchanges, isPending)) _state->Perform(patience);

    std::vector<base::Action> due;
    for (const Exchange& exchange : _state->exchanges) {
        if (exchange.WasRefused()) exchange.Fail(HttpOutcome::ConnectionFailed, "Malformed request");
        exchange.ReadProgress();
        if (isPending(exchange)) continue;
        // The copies keep callback and transfer alive after the Exchange is removed below. As the
        // callbacks run after Pump has returned, they may call Send without disturbing this loop.
        due.emplace_back([onDone = exchange.onDone, transfer = exchange.transfer] { onDone(*transfer); });
    }
    _state->exchanges.remove_if(std::not_fn(isPending));
    return due;
}

void HttpClient::FailAll(const std::string& error) {
    // Only marks the transfers; their callbacks come from the next Pump.
    for (const Exchange& exchange : _state->exchanges) exchange.Fail(HttpOutcome::ConnectionFailed, error);
}

}  // namespace platform
