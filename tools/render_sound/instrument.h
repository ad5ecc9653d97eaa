// Renders the whole set of samples of one instrument: in tune, equally loud, prompt, and dying away by themselves.
#pragma once

#include <filesystem>

namespace render_sound {

// `program` is a General MIDI program, from 0. The samples are written in the order of their ids.
void RenderInstrument(int program, const std::filesystem::path& folder);

}  // namespace render_sound
