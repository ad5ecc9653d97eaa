/*
 * Shows one currency's balance as text and can count up to a new amount while the icon pulses. The
 * two mission packets, when their result is done, lead through RefreshUI to SetUI, which either
 * draws the value at once or hands it to CountAnimation. The callbacks added on the first frame
 * are removed in OnDestroy, so the two must stay paired.
 */
#include "lobby/wallet/wallet_widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text/format.h"
#include "data/player/data_manager.h"
#include "lobby/wallet/my_goods.h"

namespace SW {

float CountPulse(std::int64_t gain, float progress, float peak) {
    constexpr std::int64_t kMostPulses = 15;
    const auto pulses = static_cast<float>(std::min(gain, kMostPulses));
    // The sine passes through whole half waves, so the scale is 1 at both ends: a gain of 2 with
    // peak 1.1 gives 1.1 at progress 0.25 and 0.9 at 0.75.
    return 1 + (peak - 1) * std::sin(pulses * progress * std::numbers::pi_v<float>);
}

void WalletWidget::OnFirstFrame() {
    AddPlayDataBaseCallback();
    AddPacketBaseCallback();
    // A screen that opens may already have set the count from before its rewards.
    if (!_hasCount) RefreshUI();
}

void WalletWidget::OnDestroy() {
    RemovePlayDataBaseCallback();
    RemovePacketBaseCallback();
}

PacketBindings WalletWidget::BindPackets() {
    return {PacketProtocol::MISSION::ROULET_MISSON_COMPLETE, PacketProtocol::MISSION::ATTANDENCE_MISSON_COMPLETE};
}

void WalletWidget::PacketResultCallback(PacketCode /*code*/, short result) {
    if (result == kResultDone) RefreshUI();
}

void WalletWidget::RefreshUI() {
    SetUI(DataManager::PlayerInfo().Balance(_currency), false);
}

void WalletWidget::SetUI(int value, bool isAnimation) {
    if (!isAnimation) {
        _countTween.Clear();
        _scaleGroup->localScale = Vec3(1);
        _countTxt->SetText(TextAtRest(value));
    } else if (value != _count) {
        CountAnimation(_count, value);
    }
    // Holds the final value while the text still climbs, so adding 20 during a count from 100 to
    // 150 counts on from 150 to 170.
    _count = value;
    _hasCount = true;
}

std::string WalletWidget::TextAtRest(int value) const {
    return base::ToString(value, "n0");
}

void WalletWidget::CountAnimation(std::int64_t currentCount, std::int64_t nextCount) {
    const std::int64_t gain = nextCount - currentCount;
    const auto draw = [this, currentCount, gain](float progress) {
        const auto counted = static_cast<std::int64_t>(static_cast<double>(gain) * progress);
        _countTxt->SetText(base::ToString(currentCount + counted, "n0"));
        _scaleGroup->localScale = Vec3(CountPulse(gain, progress, _countAnimationScaleValue));
    };
    _countTween.Clear();
    _countTween = engine::tween::Value(Owner(), 0, 1, _countAnimationTime, Tie(this, draw));
    MyGoods::SoundCount();
}

}  // namespace SW
