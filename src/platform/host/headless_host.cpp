/*
 * Drives the program without a window: posted events are handed over at the next frame, and
 * requests are kept in public fields to be read afterwards.
 */
#include "platform/host/headless_host.h"

namespace platform {

HeadlessHost::HeadlessHost(NetworkMode network)
    : device{.model = "Headless", .operatingSystem = "Linux"},
      online(network == NetworkMode::Auto ? HasNetworkLink() : network == NetworkMode::On) {}

float HeadlessHost::WaitForFrame(std::vector<HostEvent>& events) {
    events.insert(events.end(), _posted.begin(), _posted.end());
    _posted.clear();
    return frameSeconds;
}

void HeadlessHost::OpenAddress(const std::string& address) {
    openedAddresses.push_back(address);
}

}  // namespace platform
