// An HTTP server on a free port of 127.0.0.1 that answers as the test says and remembers what it was asked.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct ServerRequest {
    std::string method;
    // The path with its query.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct ServerResponse {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    // Announces a longer body than it sends, and hangs up.
    bool cutOff = false;
    // Sends the body again and again, this long apart, until the client hangs up.
    std::optional<std::chrono::milliseconds> endlessEvery;
};

class LoopbackServer {
public:
    // The handler runs on the server's threads, one call at a time.
    explicit LoopbackServer(std::function<ServerResponse(const ServerRequest&)> handler);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& path = "/") const;
    std::vector<ServerRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace support
