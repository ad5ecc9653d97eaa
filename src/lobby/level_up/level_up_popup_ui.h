// The popup after a run that raised the level: first the level's rewards, then the songs that it opens.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/answer.h"
#include "ui/controls/press_lock.h"
#include "ui/popup/popup.h"

namespace SW {

class LevelUpNewMusicInfoItem;
class MyAP;
class MyGold;
class MyLevel;

class LevelUpPopupUI : public CreatedPopup<LevelUpPopupUI> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/LevelUpPopup/LevelUpPopupUI";

    enum class PopupPageType { Reward, NewMusicInfo };
    // What it reports as it closes: the rewards as they stand, doubled after an advertisement.
    struct Outcome {
        int ap = 0;
        int gold = 0;
        bool isAdReward = false;
    };

    // One currency: its card, and the "+N" that rises from it.
    struct RewardParts {
        Ref<Object> group;
        Ref<UI::CommonText> text;
        Ref<Object> mover;
        Ref<UI::CommonText> moverText;
    };

    // The run has granted both rewards already; the popup shows them coming in, and its advertisement doubles them.
    // The answer is given as it closes, and closed without one when the popup goes otherwise.
    engine::Answer<Outcome> Open(int rewardGold, int rewardAp);
    void OnClickClose();
    void OnClickNext() { Close(); }
    void OnClickAD();
    void ClosePopUp(bool isUnconditional) override;
    void Close();
    void OnDestroy() override { _closed.Close(); }

    Ref<Object> _closeButton;
    Ref<Object> _adButton;
    Ref<Object> _window;
    Ref<Object> _rewardGroup;
    RewardParts _coin;
    RewardParts _ap;
    Ref<UI::CommonText> _levelText;
    Ref<engine::Skeleton> _groupSkeleton;
    Ref<Object> _newMusicGroup;
    Ref<Object> _musicListParent;
    engine::Template _musicItemTemplate;
    Ref<Object> _newMusicTitle;
    Ref<Object> _nextButton;
    Ref<MyLevel> _myLevel;
    Ref<MyGold> _myGold;
    Ref<MyAP> _myAP;

    float _levelUpRewardGroupDelay = 1;
    float _musicListAppearDelay = 0.1f;
    float _goodsEndPosY = 53;
    float _goodsAlphaTime = 0.5f;
    float _goodsAlphaEndWaitTime = 0.1f;
    float _goodsCountWaitTime = 0.5f;
    float _newMusicTitleDelay = 0.9f;
    float _newMusicListDelay = 0.5f;
    float _newMusicNextBtnDelay = 0.1f;

private:
    void Init();
    Routine RewardPage();
    void ShowAmounts() const;
    void DoubleRewards();
    void EndRewardPage(bool isDoubled);
    Routine PointAnimation(int gold, int ap);
    void FadeInPoints(const RewardParts& reward, int amount) const;
    void RaisePoints(const RewardParts& reward) const;
    void NextPage();
    Routine NewMusicPage();
    void AddMusicRows();

    PopupPageType _curPage = PopupPageType::Reward;
    int _rewardGold = 0;
    int _rewardAp = 0;
    bool _isAdReward = false;
    // The reward page waits for the player's decision: whether an advertisement doubled the rewards.
    engine::Answer<> _rewardDecision;
    bool _isValidClose = false;
    PressLock _btnOneTimePushCheck;
    engine::Answer<Outcome> _closed;
    std::vector<Ref<LevelUpNewMusicInfoItem>> _musicList;
};

Ref<LevelUpPopupUI> BuildLevelUpPopup();

}  // namespace SW
