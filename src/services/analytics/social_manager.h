// Starts the social service at boot.
#pragma once

#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

class SocialManager : public OnDemandObject<SocialManager> {
public:
    static constexpr std::string_view kObjectName = "SocialManager";

    void Init();
    void InitCallBack() const;
    // Pauses the game while the service covers it.
    void OnGameCovered(bool isGameShown) const;
};

}  // namespace SW
