/*
 * Opens the friends' ranking, a song's ranking and the share card in a running game and checks
 * their order, their reward and how they close. Ranking entries are put straight into the player's
 * data, while missions and rewards come from answers queued on a loopback server. Each request
 * uses up one answer, so these are queued in the order the popups will ask.
 */
#include <nlohmann/json.hpp>

#include "data/player/data_manager.h"
#include "lobby/ranking/global_ranking_list.h"
#include "lobby/ranking/global_ranking_pop.h"
#include "lobby/ranking/music_ranking_list.h"
#include "lobby/ranking/music_ranking_pop.h"
#include "lobby/ranking/ranking_share_pop.h"
#include "support/fixtures/server_journey.h"

namespace {

using namespace SW;
using Names = std::vector<std::string>;

class Rankings : public support::ServerJourney {
protected:
    static constexpr int kSpecialSong = 19;
    static constexpr const char* kClaim = "GlobalRankingPopScrollControler::OnClickReward";

    Rankings() { EnterLobby(); }

    // Works for both lists, as each offers Instance and _tableData. The player's own row is marked
    // with a star, as in "Me*".
    template <class List>
    static Names NamesIn() {
        Names names;
        for (const auto& row : List::Instance()->_tableData) names.push_back(row.NickName + (row.IsMe ? "*" : ""));
        return names;
    }
};

TEST_F(Rankings, FriendsAreSortedAndTheInvitationRewardIsClaimedOnce) {
    auto& ranking = DataManager::RankingInfo();
    // The 99 stars given here do not lift the player's own row, which ends up below a friend with
    // 50.
    ranking.SetRankingInfo({.starCount = 99, .playerUID = kMyUid, .fbNickName = "Me"});
    ranking.SetRankingInfo({.playerLv = 9, .starCount = 5, .crownCount = 1, .playerUID = 1, .fbNickName = "High"});
    ranking.SetRankingInfo({.playerLv = 9, .starCount = 50, .playerUID = 2, .fbNickName = "Starry"});
    // Crowns come first, so 1 crown with 5 stars beats 50 stars without one. With both equal the
    // lower level leads, which puts Low before High.
    ranking.SetRankingInfo({.playerLv = 2, .starCount = 5, .crownCount = 1, .playerUID = 3, .fbNickName = "Low"});
    Answer(R"({"Id":1,"ProcessStep":1,"Status":2})");
    GlobalRankingPop::CreatePopup()->OpenPop();
    StepUntil([] { return Shows("Reach 10 friends"); });
    // The list ends with one more row that has no name.
    EXPECT_EQ(NamesIn<GlobalRankingPopScrollControler>(), (Names{"Low", "High", "Starry", "Me*", ""}));
    // The four are the three friends and the player's own entry.
    EXPECT_TRUE(Shows("Friends so far: 4"));

    const int rubies = DataManager::PlayerInfo().Ruby();
    // A claim makes two requests, one for the reward and one for the next mission, and they use
    // these answers in this order.
    Answer(R"({"MissionId":1,"Ruby":{"Count":1234}})");
    Answer(R"({"Id":1,"ProcessStep":2,"Status":1})");
    Click(kClaim);
    StepUntil([] { return Shows("Reach 15 friends"); });
    // The new mission is not complete, so this click may neither add rubies nor send anything: one
    // request for opening and two for the claim make 3.
    Click(kClaim);
    StepSeconds(1);
    EXPECT_EQ(DataManager::PlayerInfo().Ruby(), rubies + 1234);
    EXPECT_EQ(server.Requests().size(), 3);

    Game().Back();
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Rankings, ASongsListHandsOverToTheFriendsListWhichAFailureCloses) {
    auto& songs = DataManager::PlayerInfo().MusicInfo;
    songs.SetMusicInfo(kSpecialSong, 3, 0, 500, false, false);
    // The stored score of 500 counts for the own row and not the 100 given here, so it stands
    // above the rival's 400. The rival's 9 crowns do not matter in this list.
    songs.SetRankingInfo(kSpecialSong, {.highScore = 100, .playerUID = kMyUid, .fbNickName = "Me"});
    songs.SetRankingInfo(kSpecialSong, {.crownCount = 9, .highScore = 400, .playerUID = 1, .fbNickName = "Rival"});
    MusicRankingPop::CreatePopup()->OpenPop(kSpecialSong);
    StepSeconds(1);
    EXPECT_TRUE(Shows("S1. "));
    EXPECT_EQ(NamesIn<MusicRankingPopScrollControler>(), (Names{"Me*", "Rival"}));

    // Hands over an empty friends' ranking as if the server had sent it, which swaps the song's
    // popup for the friends' one.
    PacketManager::Instance()->OnRecv(PacketProtocol::LEADERBOARD::GET_GLOBAL_RANKING, {{"code", 200}, {"data", "[]"}},
                                      false);
    EXPECT_EQ(Popups(), Names{"GlobalRankingPop"});
    // No answer was queued for what the friends' list asks next, so it fails, shows this code and
    // closes its popup.
    StepUntil([] { return Shows("(8-0-404)"); });
    EXPECT_EQ(std::ranges::count(Popups(), "GlobalRankingPop"), 0);
}

TEST_F(Rankings, TheCardTriesToShareOnceAndStaysUntilSharingCompletes) {
    constexpr const char* kRefusal = "Sharing is not available.";
    DataManager::PlayerInfo().MusicInfo.SetMusicInfo(1, 0, 0, 0, false, false);
    // A completion left over from earlier must not close a card that is opened afterwards.
    SWUtility::ShareUtility::ISComplete() = true;
    const Ref<RankingSharePop> card = RankingSharePop::CreatePopup();
    card->OpenPop(SharePopType::Music_Rank, 1);
    StepSeconds(1);
    EXPECT_TRUE(Shows("1.Ode to Joy"));
    EXPECT_EQ(card->_infoGroups[1].rank->GetText(), "0");
    // A score of 0 is shown as an empty text, while the 0 in the group above is written out.
    EXPECT_EQ(card->_scoreText->GetText(), "");
    EXPECT_FALSE(Shows(kRefusal));

    Click("RankingSharePop::OnClickForceShare");
    StepUntil([&] { return Shows(kRefusal); });
    // The first message has to be gone, or the check after the second click could mistake it for a
    // new one.
    StepUntil([&] { return !Shows(kRefusal); });
    Click("RankingSharePop::OnClickForceShare");
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows(kRefusal));

    ASSERT_TRUE(card);
    SWUtility::ShareUtility::ISComplete() = true;
    // The reference turns false once the card is destroyed, which now has to follow from the
    // completion.
    StepUntil([&] { return !card; }, 1);
}

}  // namespace
