// What a run derives from its chart: the step points, the start offset and where each pass lies on the clock.
#pragma once

#include <vector>

#include "play/chart_format/guitar_json_data.h"

namespace SW::Mode::Guitar {

class ChartPlan {
public:
    // The chart must hold a tile. Its first one reaches the line `leadInTicks` after the clock starts.
    ChartPlan(GuitarJsonData chart, int leadInTicks);

    const GuitarJsonData& Chart() const { return _jsonSkillData; }
    const std::vector<GuitarNoteInfo>& Entries() const { return _jsonSkillData.GuitarNoteList; }
    // The ticks of the step points, and then that of the last tile.
    const std::vector<int>& StepTicks() const { return _noteEventList; }
    int StartOffsetTick() const { return _startOffsetTick; }
    int FirstNoteIndex() const { return _firstNoteIndex; }
    int LastNoteIndex() const { return _lastNoteIndex; }
    int EndTick() const;
    // Later passes leave out the start entry.
    int RestartIndex() const { return Entries().size() > 1 ? 1 : 0; }
    int RestartTick() const { return Entries()[RestartIndex()].StartTick; }

    // The clock tick of a chart tick in the present pass.
    int GetStartTick(int skillStartTick) const { return skillStartTick + _passOffsetTick - _startOffsetTick; }
    void DelayBy(int ticks) { _passOffsetTick += ticks; }

    int NextStepIndex() const { return _nextStepNoteEvent; }
    int NextStepTick() const { return _noteEventList[_nextStepNoteEvent]; }
    // After the last tile it begins again.
    void AdvanceStep();

private:
    GuitarJsonData _jsonSkillData;
    std::vector<int> _noteEventList;
    int _nextStepNoteEvent = 0;
    int _startOffsetTick = 0;
    int _passOffsetTick = 0;
    int _firstNoteIndex = 0;
    int _lastNoteIndex = 0;
};

}  // namespace SW::Mode::Guitar
