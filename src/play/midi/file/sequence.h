// The tracks of one piece, with its time division.
#pragma once

#include <optional>
#include <vector>

#include "play/midi/file/track.h"

namespace MIDI {

class Sequence {
public:
    explicit Sequence(int division = 0) : _division(division) {}

    // Ticks a quarter note, unless it is an SMPTE division.
    int Division() const { return _division; }
    bool IsSmpte() const { return (_division & 0x8000) != 0; }

    const std::vector<Track>& Tracks() const { return _tracks; }
    int Count() const { return static_cast<int>(_tracks.size()); }
    Track& operator[](int index);
    void Add(Track track);
    void RemoveAt(int index);

    // Of the longest track.
    long long GetLength() const;
    // The unmuted tracks as one; only the solo ones when there are any. Merged again only after a change.
    const Track& GetMergedTrack();

private:
    std::vector<int> Versions() const;

    int _division;
    std::vector<Track> _tracks;
    std::optional<Track> _merged;
    std::vector<int> _mergedVersions;
};

}  // namespace MIDI
