/*
 * Runs an HTTP server on a thread of its own and passes requests of five methods to one handler.
 * Each request is recorded before the handler sees it, and the response is then sent whole, cut
 * off or endlessly. The mutex guards the record and also keeps handler calls apart.
 */
#include "support/surroundings/loopback_server.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace support {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::vector<ServerRequest> requests;
    std::atomic<bool> isStopping = false;
    // Declared last to be destroyed first: it joins the thread while the server is still there.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(std::function<ServerResponse(const ServerRequest&)> handler)
    : _state(std::make_unique<State>()) {
    const httplib::Server::Handler answer = [this, handler = std::move(handler)](const auto& in, auto& out) {
        // Held while the handler runs, so a handler that calls Requests() would deadlock.
        const std::scoped_lock lock(_state->mutex);
        _state->requests.push_back({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        ServerResponse response = handler(_state->requests.back());
        out.status = response.status;
        if (response.endlessEvery) {
            out.set_chunked_content_provider(
                "", [this, body = response.body, pause = *response.endlessEvery](auto, auto& sink) {
                    std::this_thread::sleep_for(pause);
                    return !_state->isStopping && sink.write(body.data(), body.size());
                });
        } else if (response.cutOff) {
            // A body of 3 bytes is announced as 4; returning false after the 3 drops the
            // connection.
            out.set_content_provider(response.body.size() + 1, "", [body = response.body](auto, auto, auto& sink) {
                sink.write(body.data(), body.size());
                return false;
            });
        } else {
            out.body = std::move(response.body);
        }
        out.headers.insert(response.headers.begin(), response.headers.end());
    };
    httplib::Server& server = _state->server;
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
    // Else stopping would wait for the client's idle connection.
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to Url() once the constructor returns.
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("cannot listen on the loopback");
    _state->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Set before stopping, so that an endless response ends at its next turn instead of holding up
    // the join.
    _state->isStopping = true;
    _state->server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::vector<ServerRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}  // namespace support
