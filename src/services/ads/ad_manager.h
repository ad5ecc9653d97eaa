// The one entry through which the screens show advertisements.
#pragma once

#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

class ADManager : public OnDemandObject<ADManager> {
public:
    static constexpr std::string_view kObjectName = "ADManager";

    void Init() { _isInit = true; }
    bool IsReadyAD() const { return _isInit; }
    // Asks for an interstitial and a rewarded advertisement.
    void RequestAll();

private:
    bool _isInit = false;
};

}  // namespace SW
