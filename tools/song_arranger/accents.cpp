#include "song_arranger/accents.h"

#include <algorithm>

namespace songs {
namespace {

// The converter plays it at volume 0.9, just below the melody's 1.
constexpr int kAccentVelocity = 119;

bool StartsAt(const Note& note, int tick) {
    return note.start == tick;
}

}  // namespace

void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (std::ranges::any_of(score.melody, [&](const Note& note) { return StartsAt(note, row.start); })) continue;
        Note* lead = nullptr;
        for (Note& note : score.accompaniment) {
            if (StartsAt(note, row.start) && (!lead || note.pitch > lead->pitch)) lead = &note;
        }
        if (lead) lead->velocity = kAccentVelocity;
    }
}

}  // namespace songs
