// The social service, of which the game uses only the start-up. Reach it as engine::Service<Social>().
#pragma once

#include "base/callback.h"
#include "sdk/common/error.h"

namespace sdk {

class Social {
public:
    virtual ~Social() = default;

    virtual bool IsStarted() const = 0;
    // `done` runs on a later frame, also after a failure. `onCover` hears when the service covers or uncovers the game.
    virtual void Start(base::Action done, base::Callback<bool /*isGameShown*/> onCover) = 0;
    virtual void ReportActivation() = 0;
};

}  // namespace sdk
