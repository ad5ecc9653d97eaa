// The tuning values of the play mode, one set to an in-game scene. A "tile" is an eighth note; times are seconds.
#pragma once

#include "engine/animation/ease.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW::Mode::Guitar {

class GuitarGameModeSettings : public CommonBehaviour {
public:
    // Between endless passes from the third on, and from the chart's last note to whatever follows it.
    int MusicRestartOffsetTiles = 3;
    int MusicEndOffsetTiles = 1;
    float ReadyCountTime = 2;
    // The length of a step's speed-up.
    int EventChangeBpmTiles = 1;
    // After a continue the tempo climbs back from ContinueStartBpm in this time.
    float ContinueChangeBpmTime = 2;
    int ContinueStartBpm = 100;
    // The rewind before a continue.
    float ReverseTweenTime = 0.5f;
    engine::Ease ReverseTweenType = engine::Ease::OutQuad;
    // The lead-in before the first tile, and before the tile at which a pause or a continue resumes.
    int StartReverseTick = 720;
    float EncorePlayTime = 2;
    // Into the endless mode's encore.
    float EncoreSpeedUpDelay = 0.5f;
    // From this tempo on, the speed-ups shrink.
    float InflectStepBpm = 230;

    // The play mode reads none of these.
    int ClearModePhaseChangeAddBpmCount = 3;
    int SpeedUpChallengeModePhaseChangeAddBpmCount = 3;
    int MusicEndFirstAddBpmCount = 3;
    int MusicEndDefaultAddBpmCount = 3;
    float SpeedUpChallengeModeMaxAddBpm = 12;

    static Ref<GuitarGameModeSettings>& Instance() { return Global<Ref<GuitarGameModeSettings>>(); }

    void OnWake() override { Instance() = this; }
};

}  // namespace SW::Mode::Guitar
