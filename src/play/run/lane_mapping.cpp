/*
 * RandomChangeLine draws a new rotation and mirror flag, and GetShiftNoteLine applies whichever of
 * them the option asks for.
 */
#include "play/run/lane_mapping.h"

#include "base/random.h"
#include "frame/logging/common_debug.h"

namespace SW::Mode::Guitar {

void LaneMapping::RandomChangeLine() {
    auto& random = Global<base::Random>();
    // Adding the lane count keeps the offset above zero, so the remainder taken later is never
    // negative: with 4 lanes, offset 5 sends lane 2 to 7 % 4 = 3.
    _noteLineShiftOffset = random.Range(1 - _laneCount, _laneCount - 1) + _laneCount;
    _bnoteLineReverse = random.Range(0, 100) >= 50;
    CommonDebug::Logf("RandomChangeLine LineShiftOffset : {0}", _noteLineShiftOffset);
}

int LaneMapping::GetShiftNoteLine(SWUtility::NoteLine noteLine) const {
    using enum SWUtility::NoteMirrorType;
    const int lane = static_cast<int>(noteLine) - 1;
    if (!IsValid(lane)) return lane;
    if (_option == Note_Mirror_Shift) return (_noteLineShiftOffset + lane) % _laneCount;
    return _option == Note_Mirror_Reverse && _bnoteLineReverse ? _laneCount - 1 - lane : lane;
}

}  // namespace SW::Mode::Guitar
