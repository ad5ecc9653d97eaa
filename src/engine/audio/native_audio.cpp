/*
 * Keeps a fixed list of tracks, each tied to at most one voice of the shared mixer. A NativeTrack
 * holds just an index and looks its track up in every call, so a handle outlives ShutDown and
 * works again once Initialize has made a track at that index.
 */
#include "engine/audio/native_audio.h"

#include "engine/core/globals.h"

namespace engine {

bool NativeTrack::IsValid() const {
    return NativeAudio::Find(_index) != nullptr;
}

void NativeTrack::Play(const AudioClipPtr& sample, const NativePlayOptions& options) const {
    NativeAudio::Track* track = NativeAudio::Find(_index);
    if (!track || !sample) return;
    // Stop also resets the track to its defaults, so it has to run before the new settings, voice
    // and length are stored.
    Stop();
    track->settings = {.volume = options.volume, .pan = options.pan, .loop = options.loop, .end = options.end};
    track->voice = Global<Audio>().Mixer().Play(sample->sound, track->settings, options.offsetSeconds);
    track->length = sample->Length();
}

void NativeTrack::Stop() const {
    NativeAudio::Track* track = NativeAudio::Find(_index);
    if (!track) return;
    Global<Audio>().Mixer().Stop(track->voice);
    *track = {};
}

void NativeTrack::Pause() const {
    NativeAudio::Track* track = NativeAudio::Find(_index);
    if (!track) return;
    // Pitch 0 holds the voice where it is, so its position is kept, unlike after Stop.
    track->settings.pitch = 0;
    Global<Audio>().Mixer().Change(track->voice, track->settings);
}

float NativeTrack::PlaybackTime() const {
    const NativeAudio::Track* track = NativeAudio::Find(_index);
    // A finished voice has no position, so the stored length stands in: a 2.5 second sample then
    // reads 2.5. Stop has cleared the length, which gives 0.
    return track ? Global<Audio>().Mixer().Position(track->voice).value_or(track->length) : 0;
}

void NativeTrack::SetPlaybackTime(float seconds) const {
    if (const NativeAudio::Track* track = NativeAudio::Find(_index))
        Global<Audio>().Mixer().Seek(track->voice, seconds);
}

// The tracks are voices of the one mixer, which has its own block size and keeps them through the background.
void NativeAudio::Initialize(const Options& options) {
    ShutDown();
    _tracks.resize(options.trackCount);
}

void NativeAudio::ShutDown() {
    // The ids in the list are what the voices are stopped by, so this comes before the clear.
    for (const Track& track : _tracks) Global<Audio>().Mixer().Stop(track.voice);
    _tracks.clear();
}

// With four tracks, 0 to 3 are found; a default handle's -1 gives null. The pointer holds only
// until the list is next resized or cleared.
NativeAudio::Track* NativeAudio::Find(int index) {
    NativeAudio& audio = Global<NativeAudio>();
    return index >= 0 && index < audio.TrackCount() ? &audio._tracks[index] : nullptr;
}

}  // namespace engine
