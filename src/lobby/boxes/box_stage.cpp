/*
 * Plays the box and shows its rewards for the popups that derive from it. The order is ShutBox,
 * OpenBox, then RevealRewards; CenterRewardUpdate can follow alone to change the amounts without
 * repeating the sound and the scaling.
 */
#include "lobby/boxes/box_stage.h"

#include <algorithm>
#include <ranges>

#include "engine/tween/tween.h"
#include "frame/sound/sound_manager_entry_extension.h"

namespace SW {

// The later steps only switch rows and lines on, so this is what clears those of the previous box.
// It also brings back a box object that was switched off after fading.
void BoxStage::ShutBox() const {
    _centerRewardGroup->SetActive(false);
    for (const Ref<Object>& row : _centerVerticalGroups) row->SetActive(false);
    for (const BoxOpenRewardObjectInfo& line : _centerRewardObjectGroups) line._group->SetActive(false);
    _bonusBoxSkeleton->Owner().SetActive(true);
    _bonusBoxSkeleton->Play("idle", {.loop = true});
}

Routine BoxStage::OpenBox() const {
    _bonusBoxSkeleton->Play("open");
    SoundManagerEntryExtension::Play(FXSound::BonusBox_Open);
    co_await Seconds(_boxOpenDelay);
}

void BoxStage::RevealRewards(const Rewards& rewards) const {
    _centerRewardGroup->SetActive(true);
    _centerScaleObject->localScale = Vec3(0);
    SoundManagerEntryExtension::Play(FXSound::BonusBox_Item_Get);
    CenterRewardUpdate(rewards);
    engine::tween::Scale(_centerScaleObject, Vec3(1), _boxOpenRewardScaleTime);
}

void BoxStage::CenterRewardUpdate(const Rewards& rewards) const {
    const std::size_t rows = rewards.empty() ? 0 : rewards.size() / kLinesPerRow + 1;
    for (const Ref<Object>& row : _centerVerticalGroups | std::views::take(rows)) row->SetActive(true);

    // Rewards beyond the lines that were built are left out.
    for (std::size_t index = 0; index < std::min(rewards.size(), _centerRewardObjectGroups.size()); ++index) {
        const auto& [type, amount] = rewards[index];
        const BoxOpenRewardObjectInfo& line = _centerRewardObjectGroups[index];
        const auto icon = std::ranges::find(_centerRewardIconGroups, type, &BoxOpenRewardIconInfo::_rewardType);
        line._group->SetActive(true);
        // A type without an icon entry gets no sprite, and the image is then disabled rather than
        // drawn empty.
        line._iconImage->sprite = icon == _centerRewardIconGroups.end() ? nullptr : icon->_iconSprite;
        line._iconImage->SetEnabled(line._iconImage->sprite != nullptr);
        line._textCountAnimation->Initialize();
        line._textCountAnimation->SetCount(amount, true);
    }
}

}  // namespace SW
