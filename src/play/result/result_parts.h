// The objects and values that the result screen's layout gives to it.
#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/draw/images/image.h"
#include "ui/movers/appear_disappear_move_object.h"
#include "ui/numbers/text_count_animation.h"
#include "ui/text/common_text.h"

namespace SW {

class MyAP;
class MyGold;
class MyLevel;
class MyRuby;

// What the run achieved.
struct ResultScoreParts {
    // With "star_intro_00" to "_03", "star_idle_01" to "_03", and the same for "Crown".
    Ref<engine::Skeleton> _resultRankSkeleton;
    // From the start of that animation to its sound.
    float _pointSoundDelay = 0.4f;
    // The steps of a speed-up challenge. No run is of that mode, so it stays hidden.
    Ref<Object> _speedUpGroup;
    Ref<UI::CommonText> _speedUpText;
    Ref<UI::CommonText> _titleText, _artistText, _bestScoreText;
    Ref<TextCountAnimation> _scoreText;

    Ref<engine::Image> _newRecordImage;
    std::vector<engine::SpriteRef> _newRecordSprites;
    float _newRecordSpriteChangeTime = 0.05f;

    // With "intro".
    Ref<engine::Skeleton> _bravoSkeleton;
    float _bravoWaitTime = 0.2f;
};

// The widgets show amounts that the player's state already holds; each rises into its widget as a "+N".
struct ResultWalletParts {
    // The top bar's ring and the card's gauge.
    std::vector<Ref<MyLevel>> _myLevels;
    Ref<MyAP> _myAp;
    Ref<MyGold> _myGold;
    Ref<MyRuby> _myRuby;
    // Each rests at its parent's pivot.
    Ref<UI::CommonText> _getExpText, _getApText, _getGoldText, _getRubyText;
    float _goodsEndPosY = 53;
    float _goodsAlphaTime = 0.5f;
    float _goodsAlphaEndWaitTime = 0.1f;
    float _goodsCountWaitTime = 0.5f;
};

// The gold of the run's bonus time, and the offers for an advertisement.
struct ResultOfferParts {
    // It rests at its parent's pivot, and has a canvas group.
    Ref<Object> _bonusRewardGroup;
    Ref<Object> _bonusRewardScaleGroup;
    Ref<UI::CommonText> _bonusRewardText;
    float _bonusRewardScaleTime = 0.2f;
    engine::Ease _bonusRewardScaleTweenType = engine::Ease::InCubic;
    Vec3 _bonusRewardDisappearPosition{0};
    float _bonusRewardDisappearTime = 0.2f;
    engine::Ease _bonusRewardDisappearTweenType = engine::Ease::OutQuad;

    Ref<Object> _clearBonusGoldAdBtnObject, _clearBonusGoldAdCloseBtnObject, _luckyBoxAdBtnObject;
    Ref<AppearDisappearMoveObject> _adFreeRubyAppearMoveObject;
    // Its place in the row of round buttons, which it leaves when it is not to be offered.
    Ref<Object> _adFreeRubySlot;
};

// The layout leaves hidden all that the opening sequence brings in.
struct ResultParts : ResultScoreParts, ResultWalletParts, ResultOfferParts {
    // Covers the screen while it must not be touched.
    Ref<Object> _frontRaycasterObject;
    Ref<AppearDisappearMoveObject> _topAppearMoveObject, _unlockModeAppearMoveObject;
    std::vector<Ref<AppearDisappearMoveObject>> _lastAppearMoveObject;

    Ref<Object> _LikeButtonObj, _likeOnBtnObject, _likeOffBtnObject;
    Ref<engine::Image> _lobbyIconImage;
    // By BottomMenuType.
    std::vector<engine::SpriteRef> _lobbyIconSprites;
    // The first holds the two after it; the last is a highlight play's way to play again.
    Ref<Object> _RestartObj, _reStartBtnObject, _nextStageBtnObject, _HighLightPlayObj;
    Ref<engine::Image> _profileRawImg;
};

}  // namespace SW
