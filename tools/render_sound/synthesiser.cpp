/*
 * Renders notes and MIDI files to stereo samples in memory through FluidSynth. The constructor
 * fills in the settings, builds the synth from them and loads the sound font; the play methods
 * then start the sound and leave it to Render to draw the samples out. All of them share one
 * synth, so the program and the tuning of channel 0 carry over from one call to the next.
 */
#include "render_sound/synthesiser.h"

#include <stdexcept>

namespace render_sound {
namespace {

constexpr int kMidiChannels = 16;
constexpr int kReverbController = 91;
constexpr int kReverbSend = 70;

}  // namespace

Synthesiser::Synthesiser(int sampleRate, Space space)
    : _sampleRate(sampleRate), _settings(nullptr, delete_fluid_settings) {
    // Without this the library probes the sound card's drivers.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

    _settings.reset(new_fluid_settings());
    fluid_settings_t* settings = _settings.get();
    // The synth takes these up as it is created, so they must be set before new_fluid_synth.
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.reverb.active", space == Space::Room);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
    // Otherwise starting a MIDI file would reset the synth and undo the reverb sends made below.
    fluid_settings_setint(settings, "player.reset-synth", 0);

    _synth.reset(new_fluid_synth(settings));
    if (!_synth || fluid_synth_sfload(_synth.get(), STRUMWELL_SOUND_FONT, 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load " STRUMWELL_SOUND_FONT);
    }
    fluid_synth_set_interp_method(_synth.get(), -1, FLUID_INTERP_HIGHEST);
    // In a dry space the reverb unit is off, and these sends change nothing.
    for (int channel = 0; channel < kMidiChannels; ++channel) {
        fluid_synth_cc(_synth.get(), channel, kReverbController, kReverbSend);
    }
}

void Synthesiser::SelectProgram(int program) {
    fluid_synth_program_change(_synth.get(), 0, program);
}

Take Synthesiser::PlayNote(int pitch, int velocity, double detuneCents, double seconds) {
    constexpr double kFlushSeconds = 0.01;

    // The tuning stays on the channel after the note, which is why PlayLetGoNote sets it back to
    // 0.
    fluid_synth_set_gen(_synth.get(), 0, GEN_FINETUNE, static_cast<float>(detuneCents));
    fluid_synth_noteon(_synth.get(), 0, pitch, velocity);
    Take take = Render(seconds);
    // The library renders whole blocks, and the rest of the last one must not open the next note.
    fluid_synth_all_sounds_off(_synth.get(), 0);
    Render(kFlushSeconds);
    return take;
}

Take Synthesiser::PlayLetGoNote(int pitch, int velocity, double heldSeconds, double seconds) {
    fluid_synth_set_gen(_synth.get(), 0, GEN_FINETUNE, 0);
    fluid_synth_noteon(_synth.get(), 0, pitch, velocity);
    Take take = Render(heldSeconds);
    fluid_synth_noteoff(_synth.get(), 0, pitch);
    // `heldSeconds` must not exceed `seconds`, as a negative rest would turn into a huge unsigned
    // frame count.
    const Take rest = Render(seconds - heldSeconds);
    take.samples.insert(take.samples.end(), rest.samples.begin(), rest.samples.end());
    fluid_synth_all_sounds_off(_synth.get(), 0);
    Render(0.01);
    return take;
}

Take Synthesiser::PlayFile(const std::filesystem::path& midiFile, double seconds) {
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(_synth.get()),
                                                                                 delete_fluid_player);
    if (!fluid_is_midifile(midiFile.c_str())) throw std::runtime_error(midiFile.string() + " is no MIDI file");
    fluid_player_add(player.get(), midiFile.c_str());
    fluid_player_play(player.get());
    // The player moves on as the synth renders, so this both plays the file and records it. A file
    // that ends early leaves its ringing and then silence up to `seconds`.
    return Render(seconds);
}

Take Synthesiser::Render(double seconds) {
    Take take{_sampleRate, 2};
    take.samples.resize(take.FramesIn(seconds) * take.channels);
    float* const samples = take.samples.data();
    // Left goes to the even places and right to the odd ones, each in steps of 2: half a second at
    // 44100 Hz is 22050 frames in 44100 floats.
    fluid_synth_write_float(_synth.get(), static_cast<int>(take.Frames()), samples, 0, 2, samples, 1, 2);
    return take;
}

}  // namespace render_sound
