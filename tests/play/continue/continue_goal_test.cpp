/*
 * Checks which goal the two pages of a continue offer hold out to the player, given the stars and
 * crowns won so far, the mode and the song's earlier record. Goals are compared whole: message
 * key, number, picture and count.
 */
#include "play/continue/continue_goal.h"

#include <gtest/gtest.h>

namespace SW {
namespace {

using enum ContinueGoal::Picture;
using Mode::Guitar::GameModeType;

// The four values differ from one another, so a goal filled from the wrong one does not compare
// equal.
constexpr int kScore = 100, kNeeded = 7, kBonusTiles = 30, kSpeedStep = 4;

ContinueOffer OfferAfter(int stars, int crowns, GameModeType mode = GameModeType::ClearMode) {
    return {mode, kScore, kNeeded, stars, crowns, kSpeedStep, {}, {}, false, kBonusTiles};
}

// Stars come first, up to three, and then crowns. With three of each nothing is left to win, so
// the number needed is 0 and the last flag is false.
TEST(ContinueGoal, TheFirstPageShowsTheNextStarOrCrown) {
    EXPECT_EQ(FirstPageGoal(OfferAfter(2, 0)), (ContinueGoal{"COUNTINUE_CASE_1_1", kNeeded, Stars, 3}));
    EXPECT_EQ(FirstPageGoal(OfferAfter(3, 0)), (ContinueGoal{"COUNTINUE_CASE_1_1", kNeeded, Crowns, 1}));
    EXPECT_EQ(FirstPageGoal(OfferAfter(3, 2)), (ContinueGoal{"COUNTINUE_CASE_1_1", kNeeded, Crowns, 3}));
    EXPECT_EQ(FirstPageGoal(OfferAfter(3, 3)), (ContinueGoal{"COUNTINUE_CASE_1_3", 0, Crowns, 3, false}));
}

TEST(ContinueGoal, TheSecondPageAppealsToTheRecord) {
    // One record lies 20 points above the score of the offer and one is equal to it. A null record
    // below stands for none.
    const GameData::MusicInfo better{.GetStar = 2, .MaxScore = kScore + 20}, equal{.MaxScore = kScore};
    ContinueOffer highlight = OfferAfter(2, 0);
    highlight.isHighLightPlay = true;
    const ContinueOffer speedUp = OfferAfter(0, 0, GameModeType::SpeedUpChallengeMode);

    // An equal record and a highlight play share a message but differ in the picture: the first
    // shows the 30 bonus tiles, the second the next star. In the speed mode the number is the
    // distance to the record, 120 - 100 = 20, or 0 when it is level. Practice gives an empty goal.
    const struct {
        ContinueOffer offer;
        const GameData::MusicInfo* record;
        ContinueGoal goal;
    } cases[] = {
        {OfferAfter(1, 0), nullptr, {"COUNTINUE_CASE_2_1", 2, Stars, 2}},
        {OfferAfter(2, 0), &better, {"COUNTINUE_CASE_2_1", 3, Stars, 3}},
        {OfferAfter(2, 0), &equal, {"COUNTINUE_CASE_2_2", kNeeded, Reward, kBonusTiles}},
        {highlight, nullptr, {"COUNTINUE_CASE_2_2", kNeeded, Stars, 3}},
        {OfferAfter(3, 0), nullptr, {"COUNTINUE_CASE_2_3", 1, Crowns, 1}},
        {OfferAfter(3, 3), &equal, {"COUNTINUE_CASE_2_5", 0, Crowns, 4}},
        {OfferAfter(3, 3), nullptr, {"COUNTINUE_CASE_2_4", 0, Crowns, 4}},
        {speedUp, &better, {"COUNTINUE_SPEED_CASE_2_2", 20, SpeedUp, kSpeedStep}},
        {speedUp, &equal, {"COUNTINUE_SPEED_CASE_2_1", 0, SpeedUp, kSpeedStep}},
        {OfferAfter(1, 0, GameModeType::Practice), nullptr, {}},
    };
    for (const auto& [offer, record, goal] : cases) EXPECT_EQ(SecondPageGoal(offer, record), goal) << goal.messageKey;
}

}  // namespace
}  // namespace SW
