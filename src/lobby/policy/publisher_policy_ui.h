// The popup that asks for consent to the privacy policy before the game may start.
#pragma once

#include "frame/behaviour/common_behaviour.h"

namespace SW {

class PublisherPolicyUI : public CommonBehaviour {
public:
    void Open(Callback<bool> onConfirm);
};

}  // namespace SW
