#include "lobby/wallet/my_ap.h"

#include <algorithm>

#include "base/text/format.h"
#include "data/commands/lobby_play_data.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "lobby/wallet/song_start.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {

// The catch-up comes before the count-down, whose first pass would charge one point and move the next charge time past
// all the others. A screen that opens may have set the count from before its rewards: it keeps it, with what fell due,
// then and whenever a charge comes.
void MyAP::OnFirstFrame() {
    _countDown.Stop();
    SWUtility::SkeletonUtility::SetAnimation(_heartSkeleton, 0, "idle", false);
    const int before = DataManager::PlayerInfo().Ap;
    UpdateChargedAP();
    _isAwake = true;
    if (HasCount()) {
        SetUI(ShownCount() + DataManager::PlayerInfo().Ap - before, false);
    } else {
        RefreshUI();
    }
    WalletWidget::OnFirstFrame();
}

void MyAP::OnForeground() {
    const int before = DataManager::PlayerInfo().Ap;
    UpdateChargedAP();
    AddAp(DataManager::PlayerInfo().Ap - before, false);
}

void MyAP::SetUI(int value, bool isAnimation) {
    WalletWidget::SetUI(value, isAnimation);
    const int maxAp = DataManager::PlayerInfo().MaxAP();
    DrawMaximum();
    // A screen that shows a gain coming in may show less than is held, and nothing may be due.
    _remainTimeGroup->SetActive(value < maxAp && DataManager::PlayerInfo().Ap < maxAp);
    if (value >= maxAp) {
        _countDown.Stop();
    } else if (_isAwake && !_countDown.IsRunning()) {
        _countDown = StartRoutine(CountDown());
    }
}

void MyAP::AddAp(int addValue, bool isAnimation) {
    // A refill may have redrawn the widget with the gain in it already.
    SetUI(std::min(ShownCount() + addValue, DataManager::PlayerInfo().Ap), isAnimation);
}

void MyAP::ShowMaximumOf(std::optional<int> level) {
    _shownLevel = level;
    DrawMaximum();
}

void MyAP::DrawMaximum() {
    const int shown =
        _shownLevel ? SWUtility::PlayerLevelUtility::GetMaxAp(*_shownLevel) : DataManager::PlayerInfo().MaxAP();
    _maxApTxt->SetText(base::Format("/{0}", shown));
}

void MyAP::ForceSetUI(int value) {
    _countTxt->SetText(TextAtRest(value));
}

Routine MyAP::CountDown() {
    const int maxAp = DataManager::PlayerInfo().MaxAP();
    while (DataManager::PlayerInfo().Ap < maxAp) {
        const ApRefill refill = PlayDataManager::Lobby().ChargeDueAP(ApCharge::Live);
        const base::TimeSpan left = refill.untilNext;
        _remainTimeTxt->SetText(base::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
        if (refill.charged > 0) {
            // Not from inside the first pass, when the handle that keeps a second count-down away is not yet held.
            co_await NextFrame();
            AddAp(refill.charged, false);
        }
        co_await Seconds(1);
    }
}

void MyAP::UpdateChargedAP() {
    PlayDataManager::Lobby().ChargeDueAP(ApCharge::CatchUp);
}

void MyAP::SaveAPData() {
    OffLineDataManager::Instance().SaveGameData(false);
}

void MyAP::OnClickPlus() {
    SongStart::OpenApShop();
}

PlayDataBindings MyAP::BindPlayData() {
    return {LOBBY::PLAY_GAME_USE_AP, LOBBY::CHARGE_AP, MISSION::ROULET_MISSON_COMPLETE,
            MISSION::ATTANDENCE_MISSON_COMPLETE};
}

void MyAP::PlayDataResultCallback(PlayDataCode code, short result) {
    if (code.major == PlayData::Protocol::MAJOR::LOBBY && result != kResultDone) return;
    if (code == LOBBY::CHARGE_AP && !IsSilent()) SoundManagerEntryExtension::Play(FXSound::GetAP);
    if (code == LOBBY::PLAY_GAME_USE_AP) OnApSpent();
    RefreshUI();
}

void MyAP::OnApSpent() {
    SWUtility::SkeletonUtility::SetAnimation(_heartSkeleton, 0, "burst", false);
    if (IsSilent()) return;
    SoundManagerEntryExtension::Play(FXSound::Ap_Use);
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    if (player.Ap < player.MaxAP() && !_countDown.IsRunning()) {
        const int minutes = SWUtility::KeyValueInfoUtility::GetValue<int>("AP_CHARGE_MIN");
        player.LastApUpdateTime = base::DateTime::Now().AddMinutes(minutes);
    }
    // Not tied to the widget: the song has been paid for, whatever becomes of the screen.
    engine::tween::After(SWUtility::SkeletonUtility::GetAnimationTime(_heartSkeleton, "burst"),
                         [] { SongStart::EnterSong(); });
}

}  // namespace SW
