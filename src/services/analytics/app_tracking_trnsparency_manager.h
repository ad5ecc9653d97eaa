// Where a platform that asks for consent to tracking would ask. A desktop does not.
#pragma once

#include "engine/core/world.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

// Unlike the other managers it ends with its scene.
class AppTrackingTrnsparencyManager : public CommonBehaviour {
public:
    // Absent only while the program is being torn down.
    static Ref<AppTrackingTrnsparencyManager> Instance() {
        if (Existing() || engine::IsTearingDown()) return Existing();
        return Existing() = engine::NewObject("AppTrackingTrnsparencyManager").Add<AppTrackingTrnsparencyManager>();
    }

    void Init() {}
    bool IsATTComplete() const { return false; }

    void OnWake() override {
        if (Existing() && Existing().Get() != this) return Owner().DestroyNow();
        Existing() = *this;
        Owner().SetParentKeepingWorld({});
    }

private:
    static Ref<AppTrackingTrnsparencyManager>& Existing() { return Global<Ref<AppTrackingTrnsparencyManager>>(); }
};

}  // namespace SW
