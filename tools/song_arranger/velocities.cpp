#include "song_arranger/velocities.h"

#include <cmath>

#include "play/midi/converter/guitar_converter.h"

namespace songs {
namespace {

// Up to here the volume is the velocity in hundredths, and the sample's band goes with it. Over it, the table plays a
// few in the 80s at 0.8 or 1, and those in the 90s louder than the loudest fill note.
constexpr int kLastInHundredths = 80;

}  // namespace

double VolumeOf(int velocity) {
    return MIDI::GuitarConverter::GetVelocityToVolume(velocity);
}

int VelocityFor(double volume, int from) {
    int velocity = from;
    while (velocity <= kLastInHundredths && VolumeOf(velocity) < volume) ++velocity;
    return velocity <= kLastInHundredths ? velocity : kLoudestVelocity;
}

int LouderBy(int velocity, double decibels) {
    return VelocityFor(VolumeOf(velocity) * std::pow(10, decibels / 20), velocity + 1);
}

}  // namespace songs
