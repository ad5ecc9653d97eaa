/*
 * Keeps the tracks and a cached merge of them. Adding or removing a track drops the cache, but a
 * track edited through the reference from operator[] changes unseen. The cache therefore also
 * remembers each track's version and holds only while these match.
 */
#include "play/midi/file/sequence.h"

#include <algorithm>
#include <iterator>

namespace MIDI {

Track& Sequence::operator[](int index) {
    return _tracks[InRange(index, 0, Count() - 1, "Index into sequence out of range.")];
}

void Sequence::Add(Track track) {
    _tracks.push_back(std::move(track));
    _merged.reset();
}

void Sequence::RemoveAt(int index) {
    InRange(index, 0, Count() - 1, "Index for removing track from sequence out of range.");
    _tracks.erase(_tracks.begin() + index);
    _merged.reset();
}

long long Sequence::GetLength() const {
    long long length = 0;
    for (const Track& track : _tracks) length = std::max(length, track.GetLength());
    return length;
}

const Track& Sequence::GetMergedTrack() {
    if (_merged && _mergedVersions == Versions()) return *_merged;

    const bool anySolo = std::ranges::any_of(_tracks, &Track::Solo);
    Track merged;
    for (const Track& track : _tracks) {
        // Mute wins over solo: a muted solo track is left out, yet still keeps the tracks without
        // solo out.
        if (!track.Mute() && (track.Solo() || !anySolo)) merged = Track::Merge(merged, track);
    }
    _mergedVersions = Versions();
    // The reference stays good only until the cache is dropped or merged anew.
    return _merged.emplace(std::move(merged));
}

std::vector<int> Sequence::Versions() const {
    std::vector<int> versions;
    std::ranges::transform(_tracks, std::back_inserter(versions), &Track::Version);
    return versions;
}

}  // namespace MIDI
