// Hears a song as the game plays it, to find the taps that sound no new note.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "song_arranger/score.h"

namespace songs {

// Where the game starts the note at `tick`, in samples of `rate`: it plays at 60 frames a second, and sounds a tile in
// the frame that taps it, `phase` samples into the frame grid. A note inside a tile waits whole frames after the tap;
// one in a later eighth of a long tile starts a frame sooner, as the hold reaches its eighth during a frame.
// `rowStarts` is in order.
long StartInPlay(const Timeline& timeline, const std::vector<int>& rowStarts, int tick, int rate, long phase);

class Listener {
public:
    // `folder` holds the instrument's samples, named as the game names them, and its release; `rowStarts` are where the
    // tiles begin. Each note is let go at its written end.
    Listener(std::filesystem::path folder, const Timeline& timeline, std::vector<int> rowStarts);

    // Of `ticks`, in order, those at which no new note is heard clearly in the mix of the whole score, wherever the
    // game's frames fall.
    std::vector<int> Unheard(const Score& score, const std::vector<int>& ticks);
    // The same with the frames at one place only: eight times quicker, for a first search that Unheard then confirms.
    std::vector<int> RoughlyUnheard(const Score& score, const std::vector<int>& ticks);

private:
    // At the mix's rate.
    const std::vector<float>& SampleOf(int pitch, int velocity);
    std::vector<int> UnheardAtPhase(const Score& score, const std::vector<int>& ticks, long phase);

    std::filesystem::path _folder;
    const Timeline& _timeline;
    std::vector<int> _rowStarts;
    float _release;
    std::map<std::filesystem::path, std::vector<float>> _samples;
};

}  // namespace songs
