// Hears a song as the game plays it, to find the taps that sound no new note.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "song_arranger/score.h"
#include "song_arranger/timeline.h"

namespace songs {

class Listener {
public:
    // `folder` holds the instrument's samples, named as the game names them.
    Listener(std::filesystem::path folder, const Timeline& timeline)
        : _folder(std::move(folder)), _timeline(timeline) {}

    // Of `ticks`, those at which no new note is heard clearly in the mix of the whole score.
    std::vector<int> Unheard(const Score& score, const std::vector<int>& ticks);

private:
    // At the mix's rate.
    const std::vector<float>& SampleOf(int pitch, int velocity);

    std::filesystem::path _folder;
    const Timeline& _timeline;
    std::map<std::filesystem::path, std::vector<float>> _samples;
};

}  // namespace songs
