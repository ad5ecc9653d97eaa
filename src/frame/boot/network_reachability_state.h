// Polls once a frame whether the network can be reached. Reach it as GameManager::NetworkState().
#pragma once

#include "frame/boot/managers.h"
#include "platform/host/device.h"

namespace SW {

// It reads as offline until the first frame.
class NetworkReachabilityState : public BaseManager, public ManagerUpdate {
public:
    platform::Reachability State() const { return _netWorkStatus; }
    bool IsOnLine() const { return _netWorkStatus != platform::Reachability::NotReachable; }
    void Initialize() { _netWorkStatus = platform::Reachability::NotReachable; }

    void OnManagerFrame() override;

    Signal<platform::Reachability> StateChangeCallback;

private:
    platform::Reachability _netWorkStatus = platform::Reachability::NotReachable;
};

}  // namespace SW
