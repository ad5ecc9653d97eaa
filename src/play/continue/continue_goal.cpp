/*
 * Chooses the message and picture of the continue screen from the failed run and the player's
 * record. The first page shows the next star or crown; the second picks an appeal by game mode,
 * then by whether the run has reached the crowns. Nothing is stored, so equal input gives equal
 * goals.
 */
#include "play/continue/continue_goal.h"

#include "play/run/play_info.h"

namespace SW {
namespace {

using GoalPicture = ContinueGoal::Picture;

// A run with full stars counts as after them even before its first crown.
bool IsAfterCrowns(const ContinueOffer& offer) {
    return offer.getCrown > 0 || offer.getStar >= PlayInfo::kMaxStars;
}

ContinueGoal CrownAppeal(const ContinueOffer& offer, const GameData::MusicInfo* record) {
    const int next = offer.getCrown + 1;
    if (offer.getCrown < PlayInfo::kMaxCrowns) return {"COUNTINUE_CASE_2_3", next, GoalPicture::Crowns, next};
    // Reached with all crowns earned. A record of 500 against a score of 420 gives 80 to go; a tie
    // gives 0 and still takes this branch.
    if (record && record->MaxScore >= offer.curScore) {
        return {"COUNTINUE_CASE_2_5", record->MaxScore - offer.curScore, GoalPicture::Crowns, next};
    }
    return {"COUNTINUE_CASE_2_4", 0, GoalPicture::Crowns, next};
}

ContinueGoal StarAppeal(const ContinueOffer& offer, const GameData::MusicInfo* record) {
    // A negative star count yields the empty goal, with no message and no picture.
    if (offer.getStar < 0) return {};
    const int next = offer.getStar + 1;
    const bool cameThisFarBefore = record && record->GetStar >= offer.getStar;
    // Past this branch the next star is the last one, and the player's record holds fewer stars
    // than this run already has. That case names the missing score instead of the star.
    if (next < PlayInfo::kMaxStars || cameThisFarBefore || offer.isTutorial) {
        return {"COUNTINUE_CASE_2_1", next, GoalPicture::Stars, next};
    }
    if (offer.isHighLightPlay) return {"COUNTINUE_CASE_2_2", offer.nextNeedScore, GoalPicture::Stars, next};
    return {"COUNTINUE_CASE_2_2", offer.nextNeedScore, GoalPicture::Reward, offer.rewardCount};
}

ContinueGoal SpeedAppeal(const ContinueOffer& offer, const GameData::MusicInfo* record) {
    // No record counts as not being behind, like a score that equals or beats it.
    const int behind = record ? record->MaxScore - offer.curScore : 0;
    if (behind > 0) return {"COUNTINUE_SPEED_CASE_2_2", behind, GoalPicture::SpeedUp, offer.curSpeedUpStep};
    return {"COUNTINUE_SPEED_CASE_2_1", 0, GoalPicture::SpeedUp, offer.curSpeedUpStep};
}

}  // namespace

ContinueGoal FirstPageGoal(const ContinueOffer& offer) {
    // Must come before the crown test below, which is also true here. The final false stops the
    // blinking, as no icon is left to earn.
    if (offer.getCrown >= PlayInfo::kMaxCrowns) {
        return {"COUNTINUE_CASE_1_3", 0, GoalPicture::Crowns, offer.getCrown, false};
    }
    if (IsAfterCrowns(offer)) {
        return {"COUNTINUE_CASE_1_1", offer.nextNeedScore, GoalPicture::Crowns, offer.getCrown + 1};
    }
    return {"COUNTINUE_CASE_1_1", offer.nextNeedScore, GoalPicture::Stars, offer.getStar + 1};
}

ContinueGoal SecondPageGoal(const ContinueOffer& offer, const GameData::MusicInfo* record) {
    using enum Mode::Guitar::GameModeType;
    // The speed challenge is settled before stars and crowns are looked at; modes other than the
    // three named here get an empty goal.
    if (offer.gameMode == SpeedUpChallengeMode) return SpeedAppeal(offer, record);
    if (offer.gameMode != ClearMode && offer.gameMode != EndlessTileMode) return {};
    return IsAfterCrowns(offer) ? CrownAppeal(offer, record) : StarAppeal(offer, record);
}

}  // namespace SW
