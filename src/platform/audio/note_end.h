// When a struck note ends: it sounds until it is let go, then dies away as its instrument's does when a key or string
// is let go, and is silent after. The mixer plays notes so, and the content tools hear them so.
#pragma once

#include <cmath>
#include <limits>

namespace platform {

struct NoteEnd {
    // How far a note falls over its release: past this it is no longer heard.
    static constexpr float kFallDb = 60;

    // Seconds into the sound; a note that is never let go rings as its sound does.
    float letGoSeconds = std::numeric_limits<float>::infinity();
    // Seconds from its letting go until it has fallen kFallDb.
    float releaseSeconds = 0;

    // Of a note held `heldSeconds`. One written without a length, or of an instrument without a release, rings as its
    // sound does.
    static NoteEnd After(double heldSeconds, double releaseSeconds) {
        if (!(heldSeconds > 0) || !(releaseSeconds > 0)) return {};
        return {static_cast<float>(heldSeconds), static_cast<float>(releaseSeconds)};
    }

    bool operator==(const NoteEnd&) const = default;

    bool IsLetGo() const { return std::isfinite(letGoSeconds); }
    bool HasDiedAway(double seconds) const { return seconds >= letGoSeconds + releaseSeconds; }
    // Of its amplitude, `seconds` into the sound.
    double Gain(double seconds) const {
        if (seconds <= letGoSeconds) return 1;
        if (HasDiedAway(seconds)) return 0;
        return std::pow(10.0, -kFallDb / 20 * (seconds - letGoSeconds) / releaseSeconds);
    }
};

}  // namespace platform
