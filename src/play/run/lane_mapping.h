// Which screen lane each chart lane falls in: rotated or mirrored anew for every pass.
#pragma once

#include "data/tables/music_rows.h"
#include "play/chart_format/guitar_json_data.h"

namespace SW::Mode::Guitar {

class LaneMapping {
public:
    LaneMapping() = default;
    LaneMapping(int laneCount, SWUtility::NoteMirrorType option) : _laneCount(laneCount), _option(option) {}

    void RandomChangeLine();
    // From 0. A chart lane that the screen lacks gives an index that is not valid.
    int GetShiftNoteLine(SWUtility::NoteLine noteLine) const;
    bool IsValid(int lane) const { return lane >= 0 && lane < _laneCount; }

private:
    int _laneCount = 0;
    SWUtility::NoteMirrorType _option{};
    int _noteLineShiftOffset = 0;
    bool _bnoteLineReverse = false;
};

}  // namespace SW::Mode::Guitar
