// What the AP, gold and ruby widgets share: a shown count that follows the player's balance or counts up to a value.
#pragma once

#include <cstdint>
#include <string>

#include "data/commands/play_data_listener.h"
#include "data/player/player_info_data.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"
#include "services/server/packet_listener.h"

namespace SW {

// The scale of an icon that pulses once for each point gained, at most 15 times, as `progress` runs from 0 to 1.
float CountPulse(std::int64_t gain, float progress, float peak);

class WalletWidget : public CommonBehaviour, public IPlayDataCallbackBase, public IPacketCallbackBase {
public:
    explicit WalletWidget(Currency currency) : _currency(currency) {}

    // Shows the player's balance.
    void RefreshUI();
    // Changes only what is shown.
    virtual void SetUI(int value, bool isAnimation);
    int ShownCount() const { return _count; }

    PacketBindings BindPackets() override;
    void PacketResultCallback(PacketCode code, short result) override;

    void OnFirstFrame() override;
    void OnDestroy() override;

    Ref<engine::Text> _countTxt;
    // The icon, which is also where flying rewards land.
    Ref<Object> _scaleGroup;
    float _countAnimationTime = 0.1f;
    float _countAnimationScaleValue = 1.1f;

protected:
    void AddShown(int addValue, bool isAnimation) { SetUI(_count + addValue, isAnimation); }
    // A count has been set, maybe before the first frame.
    bool HasCount() const { return _hasCount; }

private:
    virtual std::string TextAtRest(int value) const;
    void CountAnimation(std::int64_t currentCount, std::int64_t nextCount);

    Currency _currency;
    int _count = 0;
    bool _hasCount = false;
    engine::Tween _countTween;
};

}  // namespace SW
