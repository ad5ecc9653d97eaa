#include "platform/audio/loopback_device.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform {
namespace {

constexpr ALCint kMostMonoSources = 224;
constexpr ALCint kMostStereoSources = 32;

// The library spreads a centred mono source over both channels at this gain; we play it at full gain on each.
constexpr float kCentreGain = 0.5956f;
constexpr float kSpeakerAngle = 0.5236f;
// The library's third resampler. Its default, linear, leaves audible images of the instrument samples.
constexpr ALint kCubicResampler = 2;

}  // namespace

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
    if (!_handles->context) throw std::runtime_error("the sound mixer could not be started");
}

LoopbackDevice::~LoopbackDevice() {
    if (alcGetCurrentContext() == _handles->context.get()) alcMakeContextCurrent(nullptr);
}

void LoopbackDevice::Select() const {
    if (alcGetCurrentContext() != _handles->context.get()) alcMakeContextCurrent(_handles->context.get());
}

void LoopbackDevice::Render(std::span<float> samples) const {
    alcRenderSamplesSOFT(_handles->device.get(), samples.data(),
                         static_cast<ALCsizei>(samples.size() / Mixer::kChannels));
}

DeviceSound::DeviceSound(std::shared_ptr<const LoopbackDevice> device, const PcmBytes& pcm)
    : _device(std::move(device)), _length(pcm.Seconds()), _mono(pcm.channels == 1) {
    _device->Select();
    alGenBuffers(1, &_buffer);
    alBufferData(_buffer, _mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size()), pcm.sampleRate);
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
    alSourcef(_source, AL_MAX_GAIN, 1 / kCentreGain);
}

DeviceSource::~DeviceSource() {
    alDeleteSources(1, &_source);
}

void DeviceSource::Apply(const VoiceSettings& settings) {
    const float angle = std::clamp(settings.pan, -1.0f, 1.0f) * kSpeakerAngle;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(_source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f) / (_sound->_mono ? kCentreGain : 1));
    alSourcei(_source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    if (settings.pitch > 0) {
        alSourcef(_source, AL_PITCH, settings.pitch);
        if (!IsSounding() && !HasEnded()) alSourcePlay(_source);
    } else {
        alSourcePause(_source);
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
