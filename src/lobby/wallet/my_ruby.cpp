/*
 * Keeps the ruby count up to date from play data and packets, and sounds the rubies that come from
 * a free advertisement or from linking an account. The plus button switches the lobby's menu to
 * the shop.
 */
#include "lobby/wallet/my_ruby.h"

#include "frame/sound/sound_manager_entry_extension.h"

namespace SW {
namespace {

// Waits a frame, so the sound follows the redraw that the callback makes at once.
Routine SoundRubiesNextFrame() {
    co_await NextFrame();
    SoundManagerEntryExtension::Play(FXSound::GetRuby);
}

}  // namespace

void MyRuby::SetUI(int value, bool isAnimation) {
    WalletWidget::SetUI(value, isAnimation);
    if (_plusBtnObj) _plusBtnObj->SetActive(true);
}

void MyRuby::OnClickPlus() {
    // Nothing happens without a menu, or when the shop is already selected.
    if (_bottomMenu && _bottomMenu->SelectMenuType() != BottomMenuType::BM_Shop) {
        _bottomMenu->SetMenuButton(BottomMenuType::BM_Shop);
    }
}

PlayDataBindings MyRuby::BindPlayData() {
    return {LOBBY::UNLOCK_SPECIAL_MUSIC, LOBBY::AD_FREE_RUBY, LOBBY::CHARGE_AP, MISSION::ROULET_MISSON_COMPLETE,
            MISSION::ATTANDENCE_MISSON_COMPLETE};
}

void MyRuby::PlayDataResultCallback(PlayDataCode code, short result) {
    if (result != kResultDone) return;
    if (code == LOBBY::AD_FREE_RUBY) StartRoutine(SoundRubiesNextFrame());
    RefreshUI();
}

PacketBindings MyRuby::BindPackets() {
    // The base widget's own packets must stay in the list, so these are added to it.
    PacketBindings bindings = WalletWidget::BindPackets();
    bindings.emplace_back(PacketProtocol::ACCOUNT::RESISTER_EXTERNAL_TOKEN);
    bindings.emplace_back(PacketProtocol::MISSION::MISSION_COMPLETE);
    return bindings;
}

void MyRuby::PacketResultCallback(PacketCode code, short result) {
    if (code == PacketProtocol::ACCOUNT::RESISTER_EXTERNAL_TOKEN && result == kResultDone) {
        SoundManagerEntryExtension::Play(FXSound::GetRuby);
    }
    // The base handles each packet too, whatever its result.
    WalletWidget::PacketResultCallback(code, result);
}

}  // namespace SW
