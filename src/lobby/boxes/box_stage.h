// What the bonus-box and lucky-box popups share: the box, and the rewards that come out of it.
#pragma once

#include <utility>
#include <vector>

#include "data/tables/reward_rows.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/images/image.h"
#include "frame/vocabulary.h"
#include "ui/numbers/text_count_animation.h"

namespace SW {

class BoxStage {
public:
    // One reward line.
    struct BoxOpenRewardObjectInfo {
        Ref<Object> _group;
        Ref<engine::Image> _iconImage;
        Ref<TextCountAnimation> _textCountAnimation;
    };
    struct BoxOpenRewardIconInfo {
        BonusBoxRewardType _rewardType{};
        engine::SpriteRef _iconSprite;
    };
    using Rewards = std::vector<std::pair<BonusBoxRewardType, int>>;
    static constexpr std::size_t kLinesPerRow = 3;

    Ref<engine::Skeleton> _bonusBoxSkeleton;
    Ref<Object> _centerRewardGroup;
    Ref<Object> _centerScaleObject;
    // The rows that hold the lines.
    std::vector<Ref<Object>> _centerVerticalGroups;
    std::vector<BoxOpenRewardObjectInfo> _centerRewardObjectGroups;
    std::vector<BoxOpenRewardIconInfo> _centerRewardIconGroups;

    float _boxOpenDelay = 2;
    float _boxOpenRewardScaleTime = 0.1f;

protected:
    // The box is shut and idle, and no reward shows.
    void ShutBox() const;
    // Ends when the lid is off.
    Routine OpenBox() const;
    void RevealRewards(const Rewards& rewards) const;
    void CenterRewardUpdate(const Rewards& rewards) const;
};

}  // namespace SW
