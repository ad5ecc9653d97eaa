/*
 * Makes the chart entries for bonus tiles and bonus boxes. The tiles fill rows from tick 0 until
 * the count is used up. The boxes follow the plan's steps with a falling chance, and
 * GetBonusBoxLine looks through the plan's entries for a lane that is free at the box's tick. Both
 * kinds are one tile long and draw on the shared random generator.
 */
#include "play/run/bonus_entries.h"

#include <algorithm>

#include "base/random.h"
#include "frame/extensions/list_extension.h"
#include "frame/logging/common_debug.h"

namespace SW::Mode::Guitar {
namespace {

constexpr int kFirstBoxTick = 1920;
constexpr int kBoxTicksAfterStep = 960;
// In percent.
constexpr int kFirstStepBoxChance = 75;
constexpr int kBoxChanceDrop = 25;

std::vector<SWUtility::NoteLine> AllLanes() {
    using enum SWUtility::NoteLine;
    return {Line_1, Line_2, Line_3, Line_4};
}

GuitarNoteInfo OneTileEntry(SWUtility::NoteType type, SWUtility::NoteLine lane, int tick) {
    return {.NoteLine = lane, .NoteType = type, .StartTick = tick, .EndTick = tick + kTileTicks};
}

GuitarNoteInfo CreateBonusBox(const ChartPlan& plan, int startTick) {
    return OneTileEntry(SWUtility::NoteType::Normal, GetBonusBoxLine(plan, startTick), startTick);
}

}  // namespace

std::vector<GuitarNoteInfo> BuildBonusTiles(int count) {
    std::vector<GuitarNoteInfo> tiles;
    auto lanes = AllLanes();
    for (int tick = 0; count > 0; tick += kTileTicks) {
        // Capped by what is left, so a count of 5 may become rows of 3, 1 and 1. A count of zero
        // gives no tiles.
        const int inRow = Global<base::Random>().Range(1, std::min(count, static_cast<int>(lanes.size())));
        // Taking the first lanes of a shuffled list keeps the tiles of one row on different lanes.
        ListExtension::Shuffle(lanes);
        for (int i = 0; i < inRow; ++i) tiles.push_back(OneTileEntry(SWUtility::NoteType::None, lanes[i], tick));
        count -= inRow;
    }
    return tiles;
}

std::vector<GuitarNoteInfo> BuildBonusBox(const ChartPlan& plan) {
    // The first box does not depend on chance.
    std::vector boxes{CreateBonusBox(plan, kFirstBoxTick)};
    // The last step gets no box, and a plan without steps skips the loop.
    for (int step = 0; step + 1 < std::ssize(plan.StepTicks()); ++step) {
        const int tick = plan.StepTicks()[step];
        // Gives 75, 50 and 25 percent, then 0 from the fourth step on, so no box is drawn there.
        const int chance = kFirstStepBoxChance - kBoxChanceDrop * step;
        const bool isDrawn = Global<base::Random>().Range(0, 100) < chance;
        if (isDrawn) boxes.push_back(CreateBonusBox(plan, tick + kBoxTicksAfterStep));
        CommonDebug::Logf("{0} 번째 박스 생성{1}! 확률 : {2}% / Tick : {3}", step, isDrawn ? "" : " 안함", chance,
                          tick);
    }
    return boxes;
}

SWUtility::NoteLine GetBonusBoxLine(const ChartPlan& plan, int startTick) {
    auto lanes = AllLanes();
    for (const GuitarNoteInfo& entry : plan.Entries()) {
        const bool takesLane = entry.IsTile() || entry.NoteType == SWUtility::NoteType::Start;
        // Both ends count: an entry that ends exactly at startTick still takes its lane.
        if (takesLane && entry.StartTick <= startTick && startTick <= entry.EndTick) std::erase(lanes, entry.NoteLine);
    }
    if (!lanes.empty()) return ListExtension::Shuffle(lanes).front();
    CommonDebug::Logf("해당 틱에 모든 라인 사용중이라 생성 불가능.. StartTick : {0}", startTick);
    return SWUtility::NoteLine::None;
}

}  // namespace SW::Mode::Guitar
