// The geometry of the prize wheel, in degrees. A sector whose minimum is above its maximum wraps through 0.
#pragma once

namespace SW {

inline constexpr float kFullTurn = 360;

// The same direction, from 0 up to a full turn.
float WithinTurn(float degrees);
float SectorSpan(float min, float max);
// Where a wheel that has turned so far comes to rest: as it stands when that is in the sector, else on an edge.
float StopAngle(float turned, float min, float max);

}  // namespace SW
