/*
 * Stores the frame's reachability first, then signals it if it differs from before.
 */
#include "frame/boot/network_reachability_state.h"

#include <utility>

#include "engine/application.h"

void SW::NetworkReachabilityState::OnManagerFrame() {
    const auto now = engine::application::Reachability();
    if (std::exchange(_netWorkStatus, now) != now) StateChangeCallback(now);
}
