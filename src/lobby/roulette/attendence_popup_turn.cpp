// One turn of the roulette: the spin, its prize, the stamp and the stamp's reward.
#include <optional>

#include "base/random.h"
#include "base/text/format.h"
#include "data/commands/attendence_utility.h"
#include "data/commands/mission_play_data.h"
#include "data/player/data_manager.h"
#include "engine/core/time.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/roulette/wheel_angle.h"
#include "services/analytics/analytics_manager.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {
namespace {

using SWUtility::SkeletonUtility::GetAnimationTime;

constexpr float kDivideAlpha = 0.75f;
constexpr float kAppearSeconds = 0.2f;
constexpr float kDisappearSeconds = 0.1f;
// How long a reward stays after its count, and the pause once it has gone.
constexpr float kRewardHoldSeconds = 1.2f;
constexpr float kRewardPauseSeconds = 0.5f;

// The wait is polled after this call has returned, so it keeps its own copy of the tween.
engine::Wait EndOf(engine::Tween tween) {
    return Until([tween] { return !tween.IsRunning(); });
}

const AttendanceInfoCSVData* RewardRow(int index) {
    const AttendanceInfoCSVData* row = SWUtility::AttendenceUtility::GetAttendacneInfo(index);
    if (!row) CommonDebug::Logf("The attendance table has no row {0}", index);
    return row;
}

}  // namespace

// The command has granted and saved the whole turn when it returns: what follows is only to be seen, and moves the
// waits that it saved when their moments come late.
void AttendencePopupUI::StartSpin() {
    // PlanTurn runs inside the command and sets _ruletRoateDelay, which Spin then uses, so the
    // wheel turns for just as long as was planned. Without a draw the flag goes down again and the
    // button can be pressed once more.
    const std::optional<RouletteDraw> draw =
        PlayDataManager::Mission().RouletteTurn([this](const RouletteDraw& drawn) { return PlanTurn(drawn); });
    _isruletStart = draw.has_value();
    if (draw) StartRoutine(Turn(*draw));
}

// As Turn goes, but for the frames at which each of its waits ends.
TurnMoments AttendencePopupUI::PlanTurn(const RouletteDraw& draw) {
    // Must add up the same steps as Turn: a change to a wait in one needs the same change in the
    // other. A prize without a row leaves out the spin and the reward, and the stamp is then due
    // after 0.2 seconds.
    float untilStamp = kAppearSeconds;
    if (const AttendanceInfoCSVData* prize = RewardRow(draw.prize)) {
        _ruletRoateDelay = Global<base::Random>().Range(prize->rouletRotationDelayMin, prize->rouletRotationDelayMax);
        untilStamp += _ruletRoateDelay + GetAnimationTime(_ruletStarSkeleton, "result") + RewardSeconds(prize);
    }
    float stampSeconds = 0;
    // The spin is taken as already counted here, as it is in Turn: a count of 3 means box 2, the
    // third on the board. An index off the board adds no time, just as ShowStamp then waits for
    // nothing.
    const int box = GetCurAttendenceindex() - 1;
    if (box >= 0 && box < std::ssize(_attandenceIconGroups)) {
        stampSeconds = GetAnimationTime(_attandenceIconGroups[box].getStampSkeleton, "stamp") +
                       RewardSeconds(RewardRow(draw.stamp));
    }
    return {.stamp = base::TimeSpan::FromSeconds(untilStamp),
            .end = base::TimeSpan::FromSeconds(untilStamp + stampSeconds + kDisappearSeconds)};
}

// Takes the draw by value, because the routine goes on after StartSpin and its local draw are
// gone. A missing row skips its own part of the show, but the turn still reaches EndTurn, which
// lets the player close the popup again.
Routine AttendencePopupUI::Turn(RouletteDraw draw) {
    InitRoulet();
    _isValidClose = false;
    _closeBtnGroup->SetActive(false);
    const AttendanceInfoCSVData* prize = RewardRow(draw.prize);
    if (prize) co_await Spin(*prize);

    co_await EndOf(FadeDivide(0, kDivideAlpha, kAppearSeconds));
    co_await SetCenterRewardAppear(prize);
    // Comes after the prize has gone and before the stamp falls, the moment that PlanTurn gave as
    // stamp.
    PlayDataManager::Mission().TurnStamped();
    co_await ShowStamp(GetCurAttendenceindex() - 1, draw.stamp);
    co_await EndTurn();
}

void AttendencePopupUI::InitRoulet() {
    // Each spin counts its turns from 0, which StopAngle needs to tell whether a wheel fell short.
    _rotationRuletEuler = 0;
    _ruletBodyTransform->localAngles.z = 0;
    _ruletLightSkeleton->Play("idle", {.loop = true});
    _ruletStarSkeleton->Play("idle", {.loop = true});
    _divideBG->Owner().SetActive(false);
    _centerRewardScaleGroup->SetActive(false);
    _centerRewardScaleGroup->localScale = Vec3(0);
}

Routine AttendencePopupUI::Spin(const AttendanceInfoCSVData& prize) {
    SoundManagerEntryExtension::Play(FXSound::RouletStart);
    _ruletLightSkeleton->Play("play", {.loop = true});
    const auto setSpeed = [this](float speed) { _rotatepersec = speed; };
    // The tween sets the speed, and OnFrame adds it up into the angle. At 4 turns a second, easing
    // out by the cube, the wheel covers a quarter of speed times time, which is one turn for each
    // second: 4.25 seconds end at 90 degrees. The delays in the table therefore decide where the
    // wheel stops, and a change of speed or easing would move it to other sectors.
    co_await EndOf(engine::tween::Value(Owner(), _startRotateSpeed * kFullTurn, 0, _ruletRoateDelay, setSpeed)
                       .With(_ruletRotateTweenType));

    // The frames' steps don't add up exactly, so the end is brought into the prize's sector. For a
    // sector from 100 to 140, a wheel that has turned 1531 stands at 91 and is moved to 100.
    _rotationRuletEuler = StopAngle(_rotationRuletEuler, prize.RouletMinDegree, prize.RouletMaxDegree);
    _ruletBodyTransform->localAngles.z = _rotationRuletEuler;
    co_await SetRouletResult();
}

Routine AttendencePopupUI::SetRouletResult() {
    SoundManagerEntryExtension::Play(FXSound::RouletStop);
    _ruletLightSkeleton->Play("result", {.loop = true});
    _ruletStarSkeleton->Play("result");
    co_await Seconds(GetAnimationTime(_ruletStarSkeleton, "result"));
}

void AttendencePopupUI::OnFrame() {
    // The flag stays up until EndTurn, long after the wheel has stopped; what keeps the wheel
    // still by then is the speed, which the tween has brought down to 0.
    if (!_isruletStart) return;
    _rotationRuletEuler += _rotatepersec * engine::time::Delta();
    _ruletBodyTransform->localAngles.z = _rotationRuletEuler;
}

engine::Tween AttendencePopupUI::FadeDivide(float from, float to, float seconds) {
    // Set before the shade is switched on, so that it does not appear with the alpha of an earlier
    // fade.
    _divideBG->SetAlpha(from);
    _divideBG->Owner().SetActive(true);
    return engine::tween::Fade(_divideBG->Owner(), to, seconds);
}

Routine AttendencePopupUI::ShowStamp(int box, int index) {
    if (box < 0 || box >= std::ssize(_attandenceIconGroups)) {
        CommonDebug::Logf(
            "ATTANDENCE_MISSON_COMPLETE Fail!!! GetCurAttendenceindex:{0}, curAttandecneid:{1}, "
            "_attandenceIconGroups.Count:{2}",
            box, box, static_cast<int>(_attandenceIconGroups.size()));
    } else {
        SoundManagerEntryExtension::Play(FXSound::AttandenceStamp);
        const Ref<engine::Skeleton> stamp = _attandenceIconGroups[box].getStampSkeleton;
        // The animated stamp stays up until EndTurn, where SetAttandenceIcon switches it off and
        // shows the still one.
        stamp->Owner().SetActive(true);
        stamp->Play("stamp");
        AnalyticsManager::Instance()->LogEvent("Attandence_Roulet");
        AnalyticsManager::Instance()->LogEvent(base::Format("Attandence_Roulet_{0}", box + 1));
        co_await Seconds(GetAnimationTime(stamp, "stamp"));
        co_await SetCenterRewardAppear(RewardRow(index));
    }
}

const engine::SpriteRef* AttendencePopupUI::RewardIcon(const AttendanceInfoCSVData* row) const {
    if (!row) return nullptr;
    // Signed, so a type before Ap gives a negative index and is refused, as is one past the last
    // icon.
    const int icon = static_cast<int>(row->rewardType) - static_cast<int>(AttendanceRewardType::Ap);
    return icon >= 0 && icon < std::ssize(_centerRewardIconSprites) ? &_centerRewardIconSprites[icon] : nullptr;
}

float AttendencePopupUI::RewardSeconds(const AttendanceInfoCSVData* row) const {
    if (!RewardIcon(row)) return 0;
    // The fixed parts come to 2 seconds, 0.2 + 1.2 + 0.1 + 0.5, and the count's own time is added.
    // They are the waits of SetCenterRewardAppear and SetCenterRewardDisAppear, and a row that
    // those would not show gives 0.
    return kAppearSeconds + _centerRewardValueTxt->_animationTime + kRewardHoldSeconds + kDisappearSeconds +
           kRewardPauseSeconds;
}

Routine AttendencePopupUI::SetCenterRewardAppear(const AttendanceInfoCSVData* row) {
    if (!row) co_return;
    const engine::SpriteRef* icon = RewardIcon(row);
    if (!icon) {
        CommonDebug::Logf("Attendance row {0} has an unknown reward type", row->Index);
        co_return;
    }
    const Ref<Object> group = _centerRewardScaleGroup;
    group->SetActive(true);
    _centerRewardIconImg->sprite = *icon;
    co_await EndOf(engine::tween::Scale(group, Vec3(1), kAppearSeconds).From(Vec3(0)).With(engine::Ease::InCubic));

    SoundManagerEntryExtension::Play(FXSound::GoodsCount);
    _centerRewardValueTxt->Initialize();
    _centerRewardValueTxt->SetCount(row->rewardValue, true);
    co_await Seconds(_centerRewardValueTxt->_animationTime + kRewardHoldSeconds);
    co_await SetCenterRewardDisAppear();
}

Routine AttendencePopupUI::SetCenterRewardDisAppear() {
    const Ref<Object> group = _centerRewardScaleGroup;

    co_await EndOf(engine::tween::Scale(group, Vec3(0), kDisappearSeconds).With(engine::Ease::OutCubic));
    _centerRewardValueTxt->Initialize();
    group->SetActive(false);
    // Part of the reward's time, so the stamp or the closing fade doesn't follow at once.
    co_await Seconds(kRewardPauseSeconds);
}

Routine AttendencePopupUI::EndTurn() {
    co_await EndOf(FadeDivide(kDivideAlpha, 0, kDisappearSeconds));
    PlayDataManager::Mission().TurnShown();
    _divideBG->Owner().SetActive(false);
    _closeBtnGroup->SetActive(true);
    SetAttandenceIcon();
    SetStartButtonUI();
    // Both flags must change before the last line, since Close does nothing during a turn. When no
    // spin is left, the popup closes by itself.
    _isruletStart = false;
    _isValidClose = true;
    if (!DataManager::PlayerInfo().IsValidAttendenceUse()) Close();
}

}  // namespace SW
