/*
 * Keeps a list of wanted voices on the main thread and turns it into sound in two stages. Play,
 * Change, Seek and Stop only edit that list; Commit then creates or updates the sources and drops
 * finished voices. Render mixes the sources and runs the limiter, called either by the sound
 * card's callback or by Advance when no output pulls. Commit and Render share the mutex, since
 * they may run on different threads, while the voice list itself is touched only outside Render.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/audio/limiter.h"
#include "platform/audio/loopback_device.h"
#include "platform/audio/sound_file.h"

namespace platform {
namespace {

// What the main thread wants of a voice; a commit brings its source in line.
struct Voice {
    VoiceId id = VoiceId::None;
    std::shared_ptr<const DeviceSound> sound;
    VoiceSettings settings;
    std::optional<float> seekTo;
    bool changed = true;
    // A stopped voice fades over the next block, where a cut would click.
    bool stopped = false;
    std::uint64_t blocksAtLastChange = 0;
    std::unique_ptr<DeviceSource> source;
};

// Applies what has changed; false when the voice is over.
bool UpdateVoice(Voice& voice, std::uint64_t blocksRendered) {
    if (voice.stopped) {
        const bool fading = voice.source && voice.source->IsSounding();
        // The muted source must go through one Render before it is dropped: with the volume set to
        // 0 at block 40, commits keep the voice while the count is 40 and drop it at 41. A voice
        // stopped before it had a source goes at once.
        if (!fading || (!voice.changed && blocksRendered > voice.blocksAtLastChange)) return false;
    }
    if (voice.changed) {
        if (!voice.source) voice.source = std::make_unique<DeviceSource>(voice.sound);
        // The seek comes first, so that a source which Apply starts begins at the right place.
        if (voice.seekTo) voice.source->Seek(*voice.seekTo);
        voice.source->Apply(voice.settings);
        voice.seekTo.reset();
        voice.changed = false;
        voice.blocksAtLastChange = blocksRendered;
    }
    return !voice.source->HasEnded();
}

std::shared_ptr<const Sound> LoadOnto(std::shared_ptr<const LoopbackDevice> device, const PcmLayout& layout,
                                      const std::function<bool(std::span<std::byte>)>& write) {
    if (layout.channels > Mixer::kChannels) return nullptr;
    auto sound = std::make_shared<DeviceSound>(std::move(device), layout);
    return sound->Write(write) ? sound : nullptr;
}

}  // namespace

struct Mixer::State {
    Voice* Find(VoiceId id) {
        // The binary search holds because ids only grow and Play appends. A stopped voice counts
        // as missing, so later changes cannot bring it back during its fade.
        const auto found = std::ranges::lower_bound(voices, id, {}, &Voice::id);
        return found != voices.end() && found->id == id && !found->stopped ? &*found : nullptr;
    }

    std::shared_ptr<const LoopbackDevice> device = std::make_shared<LoopbackDevice>();
    // In the order of their ids.
    std::vector<Voice> voices;
    std::uint64_t lastVoiceId = 0;
    bool pulledByOutput = false;
    double framesOwed = 0;
    std::vector<float> frameMix;
    std::optional<WavWriter> recording;

    // Held while rendering and while committing. It guards the members below.
    std::mutex mutex;
    Limiter limiter;
    // The sources of the voices whose notes are let go, which die away block by block.
    std::vector<DeviceSource*> letGo;
    std::uint64_t blocksRendered = 0;
    bool suspended = false;
};

Mixer::Mixer() : _state(std::make_unique<State>()) {}

Mixer::~Mixer() {
    // Destroying the state deletes the remaining sources, and those calls act on the current
    // context.
    _state->device->Select();
}

std::shared_ptr<const Sound> Mixer::Load(const std::filesystem::path& file) {
    const auto opened = SoundFile::Open(file);
    if (!opened) return nullptr;
    return LoadOnto(_state->device, opened->Layout(), [&](std::span<std::byte> to) { return opened->CopySamples(to); });
}

std::shared_ptr<const Sound> Mixer::Load(const std::optional<Pcm>& pcm) {
    if (!pcm) return nullptr;
    return LoadOnto(_state->device, PcmLayout::Of(*pcm), [&](std::span<std::byte> to) {
        std::ranges::copy(std::as_bytes(std::span(pcm->samples)), to.begin());
        return true;
    });
}

VoiceId Mixer::Play(std::shared_ptr<const Sound> sound, const VoiceSettings& settings, float startSeconds) {
    if (!sound) return VoiceId::None;
    const VoiceId id{++_state->lastVoiceId};
    // startSeconds fills seekTo, and changed starts as true, so the next Commit creates the source
    // and places it there.
    _state->voices.push_back(
        {id, std::static_pointer_cast<const DeviceSound>(std::move(sound)), settings, startSeconds});
    return id;
}

void Mixer::Change(VoiceId voice, const VoiceSettings& settings) {
    Voice* found = _state->Find(voice);
    if (!found || found->settings == settings) return;
    found->settings = settings;
    found->changed = true;
}

void Mixer::Seek(VoiceId voice, float seconds) {
    Voice* found = _state->Find(voice);
    if (!found) return;
    found->seekTo = seconds;
    found->changed = true;
}

void Mixer::Stop(VoiceId voice) {
    Voice* found = _state->Find(voice);
    if (!found) return;
    found->settings.volume = 0;
    found->stopped = found->changed = true;
}

void Mixer::Commit() {
    if (_state->voices.empty()) return;
    _state->device->Select();
    const std::scoped_lock lock(_state->mutex);
    std::erase_if(_state->voices, [&](Voice& voice) { return !UpdateVoice(voice, _state->blocksRendered); });
    // Dropping a voice frees its source, so these raw pointers are rebuilt under the same lock,
    // before Render can follow a stale one.
    _state->letGo.clear();
    for (const Voice& voice : _state->voices) {
        if (voice.source && voice.source->IsLetGo()) _state->letGo.push_back(voice.source.get());
    }
}

std::optional<float> Mixer::Position(VoiceId voice) {
    const Voice* found = _state->Find(voice);
    if (!found) return std::nullopt;
    if (found->seekTo) return found->seekTo;
    // Voices that were held together must report one instant, so the hold takes effect before it is read.
    if (found->changed && found->settings.pitch <= 0) {
        Commit();
        // Looked up afresh, as the commit may have erased voices and moved this one. It has also
        // cleared changed, so the call does not recurse again.
        return Position(voice);
    }
    _state->device->Select();
    // Play leaves a seek pending until a commit has made the source, so a voice that gets this far
    // has one. The position is read before the end is checked, so a voice that finishes in between
    // gives no position rather than 0.
    const float seconds = found->source->Position();
    return found->source->HasEnded() ? std::nullopt : std::optional(seconds);
}

void Mixer::SetSuspended(bool suspended) {
    Commit();
    const std::scoped_lock lock(_state->mutex);
    _state->suspended = suspended;
}

void Mixer::Advance(double seconds) {
    // The limiter still holds the end of a voice that this commit drops.
    const bool anythingToHear = !_state->voices.empty();
    Commit();
    if (_state->pulledByOutput) return;

    _state->framesOwed += seconds * kSampleRate;
    const long frames = std::max(0L, std::lround(_state->framesOwed));
    // The rounding error is carried over: 800.4 owed gives 800 frames and leaves 0.4, and 800.4
    // more gives 801 and leaves -0.2.
    _state->framesOwed -= static_cast<double>(frames);
    if (!anythingToHear && !_state->recording) return;

    _state->frameMix.resize(frames * kChannels);
    if (anythingToHear) {
        Render(_state->frameMix);
    } else {
        std::ranges::fill(_state->frameMix, 0.0f);
    }
    if (_state->recording) _state->recording->Write(_state->frameMix);
}

void Mixer::SetPulledByOutput(bool pulled) {
    _state->pulledByOutput = pulled;
}

void Mixer::Render(std::span<float> samples) {
    const std::scoped_lock lock(_state->mutex);
    if (_state->suspended || samples.empty()) {
        std::ranges::fill(samples, 0.0f);
        return;
    }
    if (_state->letGo.empty()) {
        _state->device->Render(samples);
    } else {
        _state->device->Select();
        // Gains are stepped once for each kBlockFrames, however long the request; the last piece
        // may be shorter.
        for (std::size_t from = 0; from < samples.size(); from += kBlockFrames * kChannels) {
            for (DeviceSource* source : _state->letGo) source->FollowEnd();
            _state->device->Render(
                samples.subspan(from, std::min<std::size_t>(kBlockFrames * kChannels, samples.size() - from)));
        }
    }
    _state->limiter.Process(samples);
    // Counts rendered calls, whatever their length; suspended ones do not count, so a stopped
    // voice still waits for its fade.
    ++_state->blocksRendered;
}

bool Mixer::StartRecording(const std::filesystem::path& file) {
    StopRecording();
    _state->recording = WavWriter::Create(file, kSampleRate, kChannels);
    return _state->recording.has_value();
}

void Mixer::StopRecording() {
    _state->recording.reset();
}

}  // namespace platform
