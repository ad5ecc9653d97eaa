// The base of the three command handlers: it reports their results to the listeners.
#pragma once

#include "data/commands/play_data_listener.h"
#include "data/events/event_dispatcher.h"

namespace SWUtility {
using PlayDataParameterCallbackInfo = SW::EventSubscriber<SW::IPlayDataCallbackBase>;
}

namespace SW {

struct PlayDataFamily {
    using Major = PlayData::Protocol::MAJOR;
    using Listener = IPlayDataCallbackBase;
    static constexpr auto kBindings = &Listener::BindPlayData;
    static constexpr auto kIsReady = &Listener::ValidPlayDataRecvState;
    static constexpr auto kOnResult = &Listener::PlayDataResultCallback;
    static constexpr bool kReachesNewcomers = true;
};

class BasePlayData : public EventChannel<PlayDataFamily> {
public:
    using EventChannel::EventChannel;

    // Gives `result` back, for the command to return.
    short PlayDataResultProcess(auto minor, short result = kResultDone) {
        ReportResult(minor, result);
        return result;
    }
};

}  // namespace SW
