/*
 * Walks a chart once to find its first and last tile, its step ticks and its start offset. After
 * that only the pass offset and the step index change. DelayBy shifts the ticks that GetStartTick
 * returns, and AdvanceStep goes round the step ticks in a ring.
 */
#include "play/run/chart_plan.h"

#include <algorithm>
#include <utility>

#include "frame/logging/common_debug.h"

namespace SW::Mode::Guitar {

using SWUtility::NoteType;

ChartPlan::ChartPlan(GuitarJsonData chart, int leadInTicks) : _jsonSkillData(std::move(chart)) {
    auto& entries = _jsonSkillData.GuitarNoteList;
    int tiles = 0;
    int maxPoints = 0;
    // Events that no tile follows can never be reached, so they become step points only with the next tile.
    std::vector<int> events;
    for (int index = 0; index < std::ssize(entries); ++index) {
        GuitarNoteInfo& entry = entries[index];
        if (entry.IsTile()) {
            if (tiles++ == 0) _firstNoteIndex = index;
            _lastNoteIndex = index;
            maxPoints += entry.GetNoteScorePoint();
            _noteEventList = events;
        } else if (entry.NoteType == NoteType::Start) {
            entry.NoteLine = SWUtility::NoteLine::Line_1;
            entry.EndTick = entry.StartTick + kTileTicks;
        } else if (entry.NoteType == NoteType::Event) {
            events.push_back(entry.StartTick);
            CommonDebug::Logf("이벤트 발생 노트 카운트 : {0} / 최대 포인트 : {1}", tiles, maxPoints);
        }
    }
    // With the first tile at tick 1920 and a lead-in of 480 the offset is 1440, so GetStartTick
    // puts that tile at 480 in the first pass.
    _startOffsetTick = entries.at(_firstNoteIndex).StartTick - leadInTicks;
    _noteEventList.push_back(entries.at(_lastNoteIndex).StartTick);
    for (int step = 0; step < std::ssize(_noteEventList); ++step) {
        CommonDebug::Logf("{0} 총 노트 수 : {1} / Event : {2} / 최대 포인트 : {3}", step, tiles, _noteEventList[step],
                          maxPoints);
    }
}

int ChartPlan::EndTick() const {
    // A long last tile can outlast the entry that closes the list, so the later end counts.
    return std::max(Entries().back().EndTick, Entries()[_lastNoteIndex].EndTick);
}

void ChartPlan::AdvanceStep() {
    // The constructor always appends the last tile's tick, so the divisor is at least 1.
    _nextStepNoteEvent = (_nextStepNoteEvent + 1) % static_cast<int>(_noteEventList.size());
}

}  // namespace SW::Mode::Guitar
