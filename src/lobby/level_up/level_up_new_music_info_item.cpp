#include "lobby/level_up/level_up_new_music_info_item.h"

#include "data/lookups/key_value_info_utility.h"
#include "frame/boot/game_manager.h"
#include "lobby/songs/song_card.h"
#include "lobby/wallet/song_start.h"
#include "services/ads/ad_manager.h"

namespace SW {

void LevelUpNewMusicInfoItem::Init(const MusicInfoCSVData& song, bool isShowAd) {
    _musicindex = song.Index;
    _isShowAd = isShowAd;
    _card->Show(song);
    _appearTween.Clear();
    _appearGroup->SetLocalPosition(_appearStartPosition);
}

void LevelUpNewMusicInfoItem::Slide(Vec3 from, Vec3 to) {
    _appearTween.Clear();
    _appearTween = engine::tween::MoveLocal(_appearGroup, to, _appearTime)
                       .From(from)
                       .With(_appearTweenType)
                       .Then([group = _appearGroup, rest = _appearEndPosition] { group->SetLocalPosition(rest); });
}

bool LevelUpNewMusicInfoItem::IsInterstitialDue() const {
    const Ref<ADManager> ads = ADManager::Instance();
    return ads->_playAdCount > SWUtility::KeyValueInfoUtility::GetValue<int>("RESULT_INTERSTITIAL_AD_RATE") &&
           GameManager::IsOnLine() && !_isShowAd && ads->IsValidAd(AdFormat::INTERSTITIAL);
}

void LevelUpNewMusicInfoItem::OnClickPlay() {
    if (!SongStart::CheckAp()) return;
    if (!IsInterstitialDue()) return StartSong();

    const auto closed = [this](bool, RewardAdType) { Invoke(BIND(this, LevelUpNewMusicInfoItem::StartSong), 0); };
    const auto failed = [](const std::string& message) { CommonDebug::Log(message); };
    const Ref<ADManager> ads = ADManager::Instance();
    ads->ShowAd(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount, {}, Tie(this, closed), failed, /*isLoading=*/true);
    ads->_playAdCount = 0;
}

void LevelUpNewMusicInfoItem::StartSong() const {
    if (SongStart::Spend(_musicindex, "LvUp_NewMusic")) ++ADManager::Instance()->_playAdCount;
}

}  // namespace SW
