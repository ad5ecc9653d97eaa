// The low-latency path: a fixed set of tracks, each of which plays one sample at a time.
#pragma once

#include <vector>

#include "engine/audio/audio.h"

namespace engine {

struct NativePlayOptions {
    float volume = 1;
    float pan = 0;
    float offsetSeconds = 0;
    bool loop = false;
    platform::NoteEnd end;
};

// A handle of one track. While it is not valid, every call does nothing.
class NativeTrack {
public:
    NativeTrack() = default;
    explicit NativeTrack(int index) : _index(index) {}

    bool IsValid() const;
    int Index() const { return _index; }

    // Cuts what the track was playing.
    void Play(const AudioClipPtr& sample, const NativePlayOptions& options) const;
    void Stop() const;
    void Pause() const;
    // Seconds. A sample that has finished reports its length, a stopped track 0.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds) const;

private:
    int _index = -1;
};

// Reach it as Global<NativeAudio>(). Every loaded clip is already in the mixer's memory and serves as a sample.
class NativeAudio {
public:
    static constexpr int kDeviceBuffer = -1;

    struct Options {
        int trackCount = 0;
        int bufferFrames = kDeviceBuffer;
        bool keepInBackground = false;
    };

    void Initialize(const Options& options);
    void ShutDown();
    bool IsInitialized() const { return !_tracks.empty(); }
    int TrackCount() const { return static_cast<int>(_tracks.size()); }

private:
    friend class NativeTrack;

    struct Track {
        platform::VoiceId voice = platform::VoiceId::None;
        platform::VoiceSettings settings;
        float length = 0;
    };
    static Track* Find(int index);

    std::vector<Track> _tracks;
};

}  // namespace engine
