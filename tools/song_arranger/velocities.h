// The velocities at which the arranger voices a fill note, and the volumes the game plays them at.
#pragma once

namespace songs {

// The loudest fill note: the converter plays it at 0.9, just below the melody's 1, from the samples of 111 to 120.
inline constexpr int kLoudestVelocity = 119;

double VolumeOf(int velocity);
// The softest velocity from `from` up that plays at least `volume`, or the loudest fill's when none under it does.
int VelocityFor(double volume, int from = 1);
// The softest velocity that plays `decibels` louder than `velocity`, or the loudest fill's.
int LouderBy(int velocity, double decibels);

}  // namespace songs
