// The result screen's opening sequence, from the stars to the last offer.
#include <algorithm>
#include <string>

#include "base/text/format.h"
#include "data/player/data_manager.h"
#include "data/tables/music_rows.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "frame/boot/game_manager.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "frame/utility/constant_utility.h"
#include "play/result/ingame_result_ui.h"
#include "play/result/next_song.h"
#include "services/games/game_service_manager.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {
namespace {

namespace tween = engine::tween;
namespace skeletons = SWUtility::SkeletonUtility;
using Mode::Guitar::GameModeType;
using SWUtility::GlobalValueUtility;

// The number of stars or crowns that earns the bravo.
constexpr int kTopPoints = 3;
// The breaths between the steps, in seconds.
constexpr float kAfterScore = 0.25f;
constexpr float kBeforeTopBar = 0.5f;
constexpr float kAfterSlide = 0.2f;

}  // namespace

// Runs the whole show as one coroutine, each co_await holding back the next step. Input is blocked
// from the first line and opens only while an offer waits for its answer, and for good in
// ShowLastOffers.
Routine IngameResultUI::OpenAnimation() {
    BlockInput(true);
    ShowBestScore();
    co_await NextFrame();
    PrepareButtons();
    // Has to come before the first GetPointAnimation, as it takes the gains off the widgets that
    // the later steps add back, and fills _boxGains for them.
    ShowWalletBeforeRun();
    co_await ShowRank();
    co_await ShowScore();
    UpdateAchievementsAndLeaderBoard(_run.score);
    if (Points() >= kTopPoints && !_run.isHighLightPlay) co_await ShowBravo();

    const bool hasBonusGold = _run.getBonusPoint > 0;
    if (hasBonusGold) co_await OfferTripleGold();
    co_await Seconds(kBeforeTopBar);
    _topAppearMoveObject->AppearAction();
    // Waits out the bar's own slide and 0.2 s more, so that the counters do not rise from widgets
    // still on the move.
    co_await Seconds(_topAppearMoveObject->_defaultMoveTime + kAfterSlide);
    // The amount is read only now because the triple offer may have raised it, for example from 40
    // to 120. The box gold follows in a separate call.
    if (hasBonusGold) co_await GetPointAnimation({.gold = _getClearBonusGold});
    if (!_run.getBonusBoxList.empty()) co_await OpenBonusBoxes();
    // Leaves out the level-up gold and AP, which ShowWalletBeforeRun has held back from the
    // widgets as well.
    co_await GetPointAnimation({_run.getExp, _boxGains.ap, _boxGains.gold, _boxGains.ruby});
    if (_run.isLevelUp) co_await OpenLevelUp();

    if (hasBonusGold) DismissBonusGold();
    // The row is arranged before its buttons slide in, so that it does not shift once they show.
    MakeRoomForFreeRubies();
    for (const Ref<AppearDisappearMoveObject>& mover : _lastAppearMoveObject) mover->AppearAction();
    co_await Seconds(kAfterSlide);
    // The lucky box takes the same place on the card as the bonus gold, so a run gets one offer or
    // the other.
    if (IsFullClear() && !hasBonusGold) co_await OfferLuckyBox();
    ShowLastOffers();
}

void IngameResultUI::PrepareButtons() {
    UpdateLikeBtnUI();
    // A negative tab turns into a huge unsigned number, so this one comparison rejects both ends
    // of the range. The icon then stays as it was.
    const auto lobbyTab = static_cast<std::size_t>(GlobalValueUtility::gSelectedBottomMenu());
    if (lobbyTab < _lobbyIconSprites.size()) _lobbyIconImage->sprite = _lobbyIconSprites[lobbyTab];

    const bool climbsStages = GlobalValueUtility::gSelectedLobyTabMenu() == TabMenuType::Stage &&
                              _baseMusicInfo->StageType == SWUtility::StageType::Stage && !_run.isHighLightPlay;
    // ChooseNextSong is asked only after a full clear of a stage song that was entered from the
    // stage tab and is no highlight play. In other cases the index keeps the value it had.
    if (climbsStages && IsFullClear()) _nextMusicIndex = ChooseNextSong(_run.musicIndex);
    // The same index drives both buttons, so exactly one of them is active: 0 or more offers the
    // next song, -1 a restart.
    _nextStageBtnObject->SetActive(_nextMusicIndex >= 0);
    _reStartBtnObject->SetActive(_nextMusicIndex < 0);
}

void IngameResultUI::ShowBestScore() {
    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(_run.musicIndex);
    // Without a record above zero the label keeps the "-" that the layout gave it.
    if (record && record->MaxScore > 0) _bestScoreText->SetText(std::to_string(record->MaxScore));
}

// Two points in clear mode play "star_intro_02" once and then loop "star_idle_02"; endless mode
// uses "Crown" names. With a delay of 0.4 s and an intro of 1 s, the routine waits 0.4 s, plays
// the sound, and waits the other 0.6 s. Other modes show the skeleton and return at once.
Routine IngameResultUI::ShowRank() {
    _resultRankSkeleton->Owner().SetActive(true);
    const bool isEndless = _gameMode == GameModeType::EndlessTileMode;
    if (!isEndless && _gameMode != GameModeType::ClearMode) co_return;

    const int points = Points();
    const std::string_view mark = isEndless ? "Crown" : "star";
    const std::string intro = base::Format("{0}_intro_{1:00}", mark, points);
    skeletons::SetAnimation(_resultRankSkeleton, 0, intro, false);
    float left = skeletons::GetAnimationTime(_resultRankSkeleton, intro);
    // No idle animation exists for zero points, and points - 1 would pick the sound before the
    // first one.
    if (points > 0) {
        skeletons::AddAnimation(_resultRankSkeleton, 0, base::Format("{0}_idle_{1:00}", mark, points), true);
        co_await Seconds(_pointSoundDelay);
        // Relies on the three sounds of each kind being consecutive enum values: 3 points play the
        // one two after GetStar_1.
        SoundManagerEntryExtension::Play((isEndless ? FXSound::GetCrown_1 : FXSound::GetStar_1) + (points - 1));
        // An intro shorter than the sound delay would leave a negative wait, hence the floor of
        // zero.
        left = std::max(left - _pointSoundDelay, 0.0f);
    }
    co_await Seconds(left);
}

Routine IngameResultUI::ShowScore() {
    _titleText->Owner().SetActive(true);
    _titleText->SetText(_baseMusicInfo->Title());
    _artistText->SetText(_baseMusicInfo->Artist());
    _scoreText->Owner().SetActive(true);
    _scoreText->SetCount(_run.score);
    // With the layout's 0.6 s of counting, this comes to 0.85 s.
    co_await Seconds(_scoreText->_animationTime + kAfterScore);
    // Started on its own instead of awaited: the badge loops for as long as it has frames, and the
    // sequence would not get past it.
    if (_run.isNewRecord) _newRecordAnimation = StartRoutine(SpriteAnimation());
}

Routine IngameResultUI::SpriteAnimation() {
    constexpr float kPopSeconds = 0.3f;
    co_await NextFrame();
    _newRecordImage->Owner().SetActive(true);
    tween::Scale(_newRecordImage->Owner(), Vec3(1), kPopSeconds).From(Vec3(0)).With(engine::Ease::OutBack);
    // An empty list has to end the routine here, because the inner loop would then wait for
    // nothing and this one would spin without yielding.
    while (!_newRecordSprites.empty()) {
        for (const engine::SpriteRef& frame : _newRecordSprites) {
            _newRecordImage->sprite = frame;
            co_await Seconds(_newRecordSpriteChangeTime);
        }
    }
}

void IngameResultUI::UpdateAchievementsAndLeaderBoard(int score) {
    if (!GameManager::IsOnLine()) return;
    const Ref<GameServiceManager> services = GameServiceManager::Instance();
    services->UpdateAchievements();
    // An equal score is sent too, so a new best still goes out when the stored maximum already
    // includes this run.
    if (score >= DataManager::PlayerInfo().TotalMaxScore()) services->UpdateLeaderBoard(score);
}

Routine IngameResultUI::ShowBravo() {
    SoundManagerEntryExtension::Play(FXSound::ResutBravo);
    _bravoSkeleton->Owner().SetActive(true);
    skeletons::SetAnimation(_bravoSkeleton, 0, "intro", false);
    // Waits a fixed time, whatever the intro's length, so the next step may begin while the
    // skeleton still plays.
    co_await Seconds(_bravoWaitTime);
}

Routine IngameResultUI::OfferTripleGold() {
    ShowBonusGold();
    _bonusRewardGroup->SetActive(true);
    tween::FadeGroup(_bonusRewardGroup, 1, _bonusRewardScaleTime).From(0.0f).With(_bonusRewardScaleTweenType);
    tween::Scale(_bonusRewardScaleGroup, Vec3(1), _bonusRewardScaleTime).From(Vec3(0)).With(_bonusRewardScaleTweenType);
    co_await Seconds(_bonusRewardScaleTime);

    _clearBonusGoldAdBtnObject->SetActive(true);
    // The way to decline appears later than the advertisement button. The timer is kept because an
    // early answer must cancel it; otherwise it would show the close button after the offer is
    // over.
    const engine::Tween closeDelay = tween::After(SWUtility::ConstantUtility::CloseBtnDelayForAdFree,
                                                  BIND(_clearBonusGoldAdCloseBtnObject, Object::SetActive, true));
    // Renewed before input opens, so that an answer reaches this offer and an earlier one is not
    // taken for it.
    _offer = {};
    BlockInput(false);
    // The answer itself is not read. TripleBonusGold has already paid and updated the field, so a
    // tripled, declined or failed offer goes on in the same way.
    co_await _offer.Given();
    closeDelay.Cancel();
    _clearBonusGoldAdBtnObject->SetActive(false);
    _clearBonusGoldAdCloseBtnObject->SetActive(false);
    BlockInput(true);
}

void IngameResultUI::ShowBonusGold() const {
    _bonusRewardText->SetText(base::Format("X {0}", _getClearBonusGold));
}

// It fades as it goes, so the best score beneath comes up whole.
void IngameResultUI::DismissBonusGold() const {
    // Fade and move last equally long, so the group is transparent by the time the end of the move
    // switches it off.
    tween::FadeGroup(_bonusRewardGroup, 0, _bonusRewardDisappearTime).With(_bonusRewardDisappearTweenType);
    tween::MoveLocal(_bonusRewardGroup, _bonusRewardDisappearPosition, _bonusRewardDisappearTime)
        .With(_bonusRewardDisappearTweenType)
        .Then(BIND(_bonusRewardGroup, Object::SetActive, false));
}

// The player may leave instead of answering.
Routine IngameResultUI::OfferLuckyBox() {
    _offer = {};
    BlockInput(false);
    // Set while the routine still waits, since closing must be possible without an answer. The
    // last offers come only once there is one.
    _isValidClose = true;
    _luckyBoxAdBtnObject->SetActive(true);
    co_await _offer.Given();
}

// The round buttons stand centred alone, or with the free rubies when these are to be offered.
void IngameResultUI::MakeRoomForFreeRubies() {
    _adFreeRubySlot->SetActive(DataManager::PlayerInfo().ADFreeRubyCount > 0);
    if (const auto row = _adFreeRubySlot->Parent()->Get<engine::LayoutGroup>()) row->Arrange();
}

void IngameResultUI::ShowLastOffers() {
    if (DataManager::PlayerInfo().ADFreeRubyCount > 0) _adFreeRubyAppearMoveObject->AppearAction();
    // This is the condition that rules out the lucky box, so the notice does not slide over an
    // offer in the same place.
    if (_run.getBonusPoint > 0) {
        SoundManagerEntryExtension::Play(FXSound::RankUp);
        _unlockModeAppearMoveObject->AppearAction();
    }
    BlockInput(false);
    _isValidClose = true;
}

}  // namespace SW
