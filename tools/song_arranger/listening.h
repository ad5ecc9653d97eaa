// Hears a song as the game plays it, to find the taps that sound no new note.
#pragma once

#include <array>
#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "onsets/onsets.h"
#include "platform/audio/note_end.h"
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

    // Hears the whole score once: the detectors that remember how loud the song has been hear each tap after this as
    // they would in the whole song as it is now. Before, they hear each from the 2 s before it alone.
    void Remember(const Score& score);

private:
    // A note where it starts in the mix, and where it is let go and has died away.
    struct Placed {
        long start;
        const Note* note;
        platform::NoteEnd end;
        long length;
    };
    std::vector<Placed> Place(const Score& score, long phase);
    // Where the game starts the note at `tick` in the mix, with its frames `phase` samples into their grid.
    long StartOf(int tick, long phase) const;
    // Of the samples from `from` to `to`.
    std::vector<float> Mix(const std::vector<Placed>& notes, long from, long to);
    const onsets::Memory& MemoryBefore(std::size_t detector, long sample) const;

    // At the mix's rate.
    const std::vector<float>& SampleOf(int pitch, int velocity);
    // A note's gain at each sample of the mix, up to `length` at least. The release is the instrument's, the same for
    // every note.
    const std::vector<float>& GainOf(const platform::NoteEnd& end, long length);
    // Adds to `unheard` those of `ticks` that are not heard with the frames `phase` samples into their grid. A tap
    // already in it is not listened for again.
    void HearAtPhase(const Score& score, const std::vector<int>& ticks, long phase, std::set<int>& unheard);

    // A stretch of the mix, from and to a sample, and the notes that sound in it as they are mixed: where each starts,
    // its pitch, velocity and when it is let go. Equal stretches are the same mix.
    struct Stretch {
        long from = 0;
        long to = 0;
        // How many times the song was remembered before it was heard.
        int remembered = 0;
        // The taps listened for, from `from`: only the onsets near them are found.
        std::vector<long> taps;
        std::vector<std::tuple<long, int, int, float>> notes;
        auto operator<=>(const Stretch&) const = default;
    };

    std::filesystem::path _folder;
    const Timeline& _timeline;
    std::vector<int> _rowStarts;
    float _release;
    std::map<std::filesystem::path, std::vector<float>> _samples;
    // By when a note is let go.
    std::map<float, std::vector<float>> _gains;
    // Each detector's memory of the song, by its place in onsets::kDetectors.
    std::array<std::vector<onsets::Memory>, onsets::kDetectors.size()> _memories;
    int _remembered = 0;
    // What each detector found in a stretch already heard.
    std::map<Stretch, std::array<std::optional<std::vector<long>>, onsets::kDetectors.size()>> _heard;

    // A stretch of one tap as it was last heard, which the search for a fill note's level hears again and again with
    // only that note changed: heard again, it is heard anew only from where its mix changed.
    struct Kept {
        long from = 0;
        int remembered = 0;
        // Within the stretch: the detectors heard only near it.
        long tap = 0;
        std::vector<float> mix;
        // Of the mix.
        std::optional<onsets::Spectra> spectra;
        // What each detector heard, as it is of the first hops of `spectra`, where it heard the same.
        std::array<std::optional<onsets::Hearing>, onsets::kDetectors.size()> hearings;
        std::array<std::size_t, onsets::kDetectors.size()> sameHops{};
    };
    // By where the frames fall.
    std::map<long, Kept> _kept;
};

}  // namespace songs
