/*
 * Plays the reward counting sound for whichever widget asks, at most once per length of the clip.
 * OnWake registers the object globally, and SoundCount finds it there or does nothing.
 */
#include "lobby/wallet/my_goods.h"

#include "engine/core/service.h"
#include "frame/boot/login_manager.h"
#include "frame/sound/sound_manager_entry_extension.h"

namespace SW {

void MyGoods::SoundCount() {
    if (const Ref<MyGoods> goods = Global<Ref<MyGoods>>()) goods->PlayGoodsCountSound();
}

Routine MyGoods::SetGoodsInfo() {
    co_await Until([] { return engine::Service<LoginManager>().IsLoginProcessSuccess(); });
}

void MyGoods::OnWake() {
    Global<Ref<MyGoods>>() = this;
}

void MyGoods::OnFirstFrame() {
    if (const auto clip = SoundManagerEntryExtension::GetAudioClip(FXSound::GoodsCount)) {
        _goodSoundLength = clip->Length();
    }
}

void MyGoods::PlayGoodsCountSound() {
    // Requests during the sound are dropped, not queued.
    if (_isgoodsCountAni) return;
    SoundManagerEntryExtension::Play(FXSound::GoodsCount);
    _isgoodsCountAni = true;
    Invoke([this] { _isgoodsCountAni = false; }, _goodSoundLength);
}

}  // namespace SW
