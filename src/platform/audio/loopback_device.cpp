/*
 * Wraps OpenAL's loopback rendering in three owners: a device with its context, a buffer that
 * holds one sound's samples, and a source that plays one buffer. Samples enter through
 * DeviceSound::Write, and a source's state is set by Apply, Seek and FollowEnd before
 * LoopbackDevice::Render mixes into the caller's span. Buffer and source calls act on whichever
 * context is current, so Select must come first. A source shares ownership of its sound, and the
 * sound of its device, so each outlives what depends on it.
 */
#include "platform/audio/loopback_device.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/memory.h"

namespace platform {
namespace {

constexpr ALCint kMostMonoSources = 224;
constexpr ALCint kMostStereoSources = 32;

// The library spreads a centred mono source over both channels at this gain; we play it at full gain on each.
constexpr float kCentreGain = 0.5956f;
constexpr float kSpeakerAngle = 0.5236f;
// The library's third resampler. Its default, linear, leaves audible images of the instrument samples.
constexpr ALint kCubicResampler = 2;

// Where the library has them, buffers that lend their own storage to be written into, which saves a copy.
struct BufferMapping {
    using Storage = void(AL_APIENTRY*)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei, ALuint);
    using Map = void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, ALuint);
    using Unmap = void(AL_APIENTRY*)(ALuint);

    // Asked of the library with a context selected.
    static const BufferMapping& Find() {
        static const BufferMapping found = [] {
            if (!alIsExtensionPresent("AL_SOFTX_map_buffer")) return BufferMapping{};
            return BufferMapping{reinterpret_cast<Storage>(alGetProcAddress("alBufferStorageSOFT")),
                                 reinterpret_cast<Map>(alGetProcAddress("alMapBufferSOFT")),
                                 reinterpret_cast<Unmap>(alGetProcAddress("alUnmapBufferSOFT")),
                                 static_cast<ALuint>(alGetEnumValue("AL_MAP_WRITE_BIT_SOFT"))};
        }();
        return found;
    }

    // The buffer's storage, to be unmapped once written; empty where the library cannot lend it.
    std::span<std::byte> Lend(ALuint buffer, ALenum format, const PcmLayout& layout) const {
        if (!storage || !map || !unmap || writeBit == 0) return {};
        const auto size = static_cast<ALsizei>(layout.bytes);
        storage(buffer, format, nullptr, size, layout.sampleRate, writeBit);
        auto* lent = static_cast<std::byte*>(map(buffer, 0, size, writeBit));
        return lent ? std::span(lent, layout.bytes) : std::span<std::byte>();
    }

    Storage storage = nullptr;
    Map map = nullptr;
    Unmap unmap = nullptr;
    ALuint writeBit = 0;
};

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it belongs to.
struct LoopbackDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

LoopbackDevice::LoopbackDevice() : _handles(std::make_unique<Handles>()) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, Mixer::kSampleRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_MONO_SOURCES, kMostMonoSources,
        ALC_STEREO_SOURCES, kMostStereoSources,
        ALC_MAX_AUXILIARY_SENDS, 0,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    _handles->device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    if (_handles->device) _handles->context.reset(alcCreateContext(_handles->device.get(), attributes));
    // A device that failed to open leaves the context null too, so this one check covers both
    // failures.
    if (!_handles->context) throw std::runtime_error("the sound mixer could not be started");
}

LoopbackDevice::~LoopbackDevice() {
    // The context is destroyed right after this body, with _handles, and OpenAL does not allow
    // that while it is current. Another device's selection is left alone.
    if (alcGetCurrentContext() == _handles->context.get()) alcMakeContextCurrent(nullptr);
}

void LoopbackDevice::Select() const {
    if (alcGetCurrentContext() != _handles->context.get()) alcMakeContextCurrent(_handles->context.get());
}

void LoopbackDevice::Render(std::span<float> samples) const {
    // The library counts frames, not floats: 512 stereo samples are 256 frames. It takes the
    // device by handle, so this needs no Select.
    alcRenderSamplesSOFT(_handles->device.get(), samples.data(),
                         static_cast<ALCsizei>(samples.size() / Mixer::kChannels));
}

DeviceSound::DeviceSound(std::shared_ptr<const LoopbackDevice> device, const PcmLayout& layout)
    : _device(std::move(device)), _layout(layout), _length(layout.Seconds()), _mono(layout.channels == 1) {
    _device->Select();
    alGenBuffers(1, &_buffer);
}

// The samples go straight into the library's storage where it lends it, and its pages are taken all at once.
bool DeviceSound::Write(const std::function<bool(std::span<std::byte>)>& write) {
    _device->Select();
    const ALenum format = _mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    const BufferMapping& mapping = BufferMapping::Find();
    if (const std::span<std::byte> lent = mapping.Lend(_buffer, format, _layout); !lent.empty()) {
        TakePagesFor(lent);
        const bool written = write(lent);
        // Comes before the result is returned, so a failed write does not leave the buffer mapped.
        mapping.unmap(_buffer);
        return written;
    }
    const auto copy = std::make_unique_for_overwrite<std::byte[]>(_layout.bytes);
    if (!write({copy.get(), _layout.bytes})) return false;
    alBufferData(_buffer, format, copy.get(), static_cast<ALsizei>(_layout.bytes), _layout.sampleRate);
    return true;
}

DeviceSound::~DeviceSound() {
    _device->Select();
    alDeleteBuffers(1, &_buffer);
}

DeviceSource::DeviceSource(std::shared_ptr<const DeviceSound> sound) : _sound(std::move(sound)) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_sound->_buffer));
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    // A source's gain is capped at 1 by default, which would cut off the boost that Apply gives
    // mono sounds, up to 1 / 0.5956 or about 1.68.
    alSourcef(_source, AL_MAX_GAIN, 1 / kCentreGain);
}

DeviceSource::~DeviceSource() {
    // Runs before _sound is released, as OpenAL refuses to delete a buffer that a source still
    // holds.
    alDeleteSources(1, &_source);
}

void DeviceSource::Apply(const VoiceSettings& settings) {
    // Full pan to the right turns the source 0.5236 radians, or 30 degrees, off straight ahead, to
    // x = 0.5 and z = -0.87; pan 0 gives x = 0 and z = -1.
    const float angle = std::clamp(settings.pan, -1.0f, 1.0f) * kSpeakerAngle;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    // Volume 0.5 becomes 0.84 for a mono sound, which the library's centre gain brings back to
    // 0.5; stereo is passed as it is.
    _volume = std::clamp(settings.volume, 0.0f, 1.0f) / (_sound->_mono ? kCentreGain : 1);
    _end = settings.end;
    ApplyGain(Position());
    alSourcei(_source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    if (settings.pitch > 0) {
        alSourcef(_source, AL_PITCH, settings.pitch);
        // Playing a source that already sounds would restart it, and one that has ended must not
        // begin again because a setting changed. What remains is a new source or a paused one,
        // which goes on from where it was held.
        if (!IsSounding() && !HasEnded()) alSourcePlay(_source);
    } else {
        alSourcePause(_source);
    }
}

void DeviceSource::ApplyGain(float seconds) {
    alSourcef(_source, AL_GAIN, _volume * static_cast<float>(_end.Gain(seconds)));
}

void DeviceSource::FollowEnd() {
    // A held source keeps its gain, as its position does not move.
    if (!IsSounding()) return;
    const float seconds = Position();
    if (_end.HasDiedAway(seconds)) {
        alSourceStop(_source);
    } else {
        ApplyGain(seconds);
    }
}

void DeviceSource::Seek(float seconds) {
    if (seconds >= _sound->Length()) {
        alSourceStop(_source);
    } else {
        alSourcef(_source, AL_SEC_OFFSET, std::max(seconds, 0.0f));
    }
}

float DeviceSource::Position() const {
    float seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

bool DeviceSource::IsSounding() const {
    return State() == AL_PLAYING;
}

bool DeviceSource::HasEnded() const {
    return State() == AL_STOPPED;
}

// A source that the library refused, being out of them, reads as ended.
int DeviceSource::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace platform
