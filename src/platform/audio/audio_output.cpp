#include "platform/audio/audio_output.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace platform {
namespace {

void PullMix(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

// Left to itself, the system's sound library writes eight lines about a missing card to standard error.
void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : _mixer(mixer) {
    snd_lib_error_set_handler(IgnoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    _started = true;
    const SDL_AudioSpec wanted{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::kChannels,
                               .samples = Mixer::kBlockFrames,
                               .callback = PullMix,
                               .userdata = &mixer};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!IsOpen()) return;
    _mixer.SetPulledByOutput(true);
    SDL_PauseAudioDevice(_device, 0);
}

// Stopping the sound system waits for its search for cards, which naps for a tenth of a second at a time. Without a
// card, that would hold up the start, so it is put off until here.
AudioOutput::~AudioOutput() {
    if (IsOpen()) {
        SDL_CloseAudioDevice(_device);
        _mixer.SetPulledByOutput(false);
    }
    if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
