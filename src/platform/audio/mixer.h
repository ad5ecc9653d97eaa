// The one mix of everything that sounds. An AudioOutput pulls it; without one, the frames do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/note_end.h"
#include "platform/audio/sound_file.h"

namespace platform {

// Decoded samples, ready to be played by the mixer that loaded them. A voice keeps its sound alive.
class Sound {
public:
    virtual ~Sound() = default;
    // Seconds.
    virtual float Length() const = 0;
};

// One playing of a sound. Ids are never reused, and that of an ended voice is harmless.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1;
    // 0 holds the voice where it is.
    float pitch = 1;
    // From -1 (left) to 1 (right); for mono sounds.
    float pan = 0;
    bool loop = false;
    // The voice ends once its note has died away.
    NoteEnd end;

    bool operator==(const VoiceSettings&) const = default;
};

// Render may be called from another thread; all else belongs to the main one.
class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kBlockFrames = 256;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Null when the file is missing or is no mono or stereo sound.
    std::shared_ptr<const Sound> Load(const std::filesystem::path& file);
    std::shared_ptr<const Sound> Load(const std::optional<Pcm>& pcm);

    // These four are heard from the next Commit, all at one instant.
    VoiceId Play(std::shared_ptr<const Sound> sound, const VoiceSettings& settings, float startSeconds = 0);
    void Change(VoiceId voice, const VoiceSettings& settings);
    void Seek(VoiceId voice, float seconds);
    void Stop(VoiceId voice);
    void Commit();

    // Seconds into the sound; nothing once the voice has ended.
    std::optional<float> Position(VoiceId voice);

    // While suspended the mix is silent and stands still.
    void SetSuspended(bool suspended);

    // Commits, and moves the mix on by a frame's length unless an output pulls it.
    void Advance(double seconds);
    void SetPulledByOutput(bool pulled);
    // The next interleaved frames of the mix, within -1 to 1.
    void Render(std::span<float> samples);

    // Writes all that Advance mixes to a WAV file, in place of an earlier recording. False when it cannot be created.
    bool StartRecording(const std::filesystem::path& file);
    void StopRecording();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace platform
