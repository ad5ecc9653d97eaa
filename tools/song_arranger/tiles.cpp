/*
 * Turns a score into rows of tiles in two passes. FindRows first fixes each row's start, end,
 * pitch and whether it is a chord. LayTiles then gives the rows their lanes from front to back,
 * since LaneCost weighs each choice against the lanes of the row before. StepTicks reads only the
 * end of the last row. FindRows and StepTicks both use the last row without a check, so the score
 * must hold at least one note.
 */
#include "song_arranger/tiles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace songs {
namespace {

constexpr int kLanes = 4;
constexpr int kLongestHoldTicks = 6 * kTileTicks;
// Rows on either side whose pitches make up the range that the four lanes span.
constexpr int kContourReach = 5;

struct Eighth {
    std::vector<Note> melody;
    int highestPitch = 0;
};

std::map<int, Eighth> GroupByEighth(const Score& score) {
    std::map<int, Eighth> eighths;
    // The integer division rounds a start down to its eighth, so notes a little apart can share a
    // row. The melody keeps the score's order within it: the earliest first, and at one start the
    // highest.
    const auto eighthOf = [&](const Note& note) -> Eighth& { return eighths[note.start / kTileTicks * kTileTicks]; };
    for (const Note& note : score.melody) eighthOf(note).melody.push_back(note);
    for (const Note& note : score.accompaniment) {
        eighthOf(note).highestPitch = std::max(eighthOf(note).highestPitch, note.pitch);
    }
    return eighths;
}

std::vector<Row> FindRows(const Score& score) {
    std::vector<Row> rows;
    for (const auto& [tick, eighth] : GroupByEighth(score)) {
        // Whatever starts under a held tile gets no row of its own.
        if (!rows.empty() && tick < rows.back().end) continue;
        // Read before the new row is appended, while back() is still the row before. Of three
        // touching pairs of notes, the first and third become chords and the second a single tile.
        const bool followsChord = !rows.empty() && rows.back().isChord && rows.back().end == tick;
        Row& row = rows.emplace_back(Row{tick, tick + kTileTicks, eighth.highestPitch});
        if (eighth.melody.empty()) continue;

        const Note& lead = eighth.melody.front();
        // Counted from the row's start in whole eighths: a lead that ends three and a half eighths
        // after it gives three, one of nine gives six.
        const int heldTicks = std::min((lead.end - tick) / kTileTicks * kTileTicks, kLongestHoldTicks);
        row.pitch = lead.pitch;
        row.isChord = !followsChord && eighth.melody.size() > 1 && eighth.melody[1].start == lead.start;
        if (!row.isChord && score.holdEighths > 0 && heldTicks >= score.holdEighths * kTileTicks) {
            row.end = tick + heldTicks;
        }
    }
    // The song ends on a single tile, even where two melody notes end it.
    rows.back().isChord = false;
    return rows;
}

// The row's height among the different pitches around it, as a lane from 0 to 3.
float ContourLane(std::span<const Row> rows, int index) {
    std::vector<int> pitches;
    const int last = std::min(index + kContourReach, static_cast<int>(rows.size()) - 1);
    for (int i = std::max(index - kContourReach, 0); i <= last; ++i) pitches.push_back(rows[i].pitch);
    std::ranges::sort(pitches);
    // Without its repeats a pitch counts once. Among 60, 62, 64 and 67, the pitch 64 has rank 2
    // and gives 2.5 / 4 * 4 - 0.5 = 2. A lone pitch gives 1.5, the middle.
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    const auto rank = static_cast<float>(std::ranges::lower_bound(pitches, rows[index].pitch) - pitches.begin());
    return (rank + 0.5f) / static_cast<float>(pitches.size()) * kLanes - 0.5f;
}

// Lower is better: near the contour, moving the way the pitch moves, and not on top of the tile before.
float LaneCost(const std::vector<int>& lanes, float contour, const Row& row, const Row* previous) {
    const float middle = static_cast<float>(lanes.front() + lanes.back()) / 2;
    float cost = std::abs(middle - contour);
    if (!previous) return cost;

    const bool sharesLane = std::ranges::find_first_of(lanes, previous->lanes) != lanes.end();
    // Ten outweighs all the other costs together, and a touching row always leaves some choice
    // free, so touching rows never share a lane.
    if (sharesLane && previous->end == row.start) cost += 10;
    // A repeated pitch prefers its old lane, a new pitch a different one.
    if (sharesLane != (row.pitch == previous->pitch)) cost += 1;
    if ((lanes.back() - previous->lanes.back()) * (row.pitch - previous->pitch) < 0) cost += 2;
    return cost;
}

}  // namespace

std::vector<Row> LayTiles(const Score& score) {
    const std::vector<std::vector<int>> singles{{0}, {1}, {2}, {3}};
    const std::vector<std::vector<int>> chords{{0, 2}, {1, 3}};

    std::vector<Row> rows = FindRows(score);
    for (int i = 0; i < std::ssize(rows); ++i) {
        const float contour = ContourLane(rows, i);
        // The first of equal costs wins, which is the one further left: a song's only row, at
        // contour 1.5, goes to lane 1 and not 2.
        rows[i].lanes = std::ranges::min(rows[i].isChord ? chords : singles, {}, [&](const std::vector<int>& lanes) {
            return LaneCost(lanes, contour, rows[i], i > 0 ? &rows[i - 1] : nullptr);
        });
    }
    return rows;
}

std::vector<int> StepTicks(const Score& score, const std::vector<Row>& rows) {
    const int phraseTicks = 4 * score.barTicks;
    std::vector<int> ticks;
    for (const int thirds : {1, 2}) {
        // Half a phrase is added so that the division rounds to the nearest. With phrases of 1920
        // ticks, the first downbeat at 0 and the end at 24000, the thirds 8000 and 16000 give 4
        // and 8 phrases, so ticks 7680 and 15360.
        const int phrases = (rows.back().end * thirds / 3 - score.firstDownbeat + phraseTicks / 2) / phraseTicks;
        ticks.push_back(score.firstDownbeat + phrases * phraseTicks);
    }
    return ticks;
}

}  // namespace songs
