// Plays single notes and MIDI files on the General MIDI sound font, into memory.
#pragma once

#include <filesystem>
#include <memory>

#include <fluidsynth.h>

#include "render_sound/take.h"

namespace render_sound {

class Synthesiser {
public:
    enum class Space { Dry, Room };

    Synthesiser(int sampleRate, Space space);

    // The instrument of PlayNote: a General MIDI program, from 0.
    void SelectProgram(int program);
    // Both give stereo. The note is held throughout.
    Take PlayNote(int pitch, int velocity, double detuneCents, double seconds);
    // The same, let go after `heldSeconds`.
    Take PlayLetGoNote(int pitch, int velocity, double heldSeconds, double seconds);
    Take PlayFile(const std::filesystem::path& midiFile, double seconds);

private:
    Take Render(double seconds);

    int _sampleRate;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
};

}  // namespace render_sound
