/*
 * Drives the client's packet groups against a test server and checks both directions of the
 * exchange. Each table row is a request, the call that sends it, the reply and the expected
 * effect. Check resets the player, queues the reply, and lets EffectOf compare a flat map of facts
 * and the save file before and after the call. The rows share one running game, so the reset and
 * the clearing of results keep them apart. The ranking test skips the server and hands replies
 * straight to the dispatcher.
 */
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "services/server/transport/endpoints.h"
#include "support/fixtures/server_journey.h"
#include "support/reading/notifications.h"
#include "ui/overlay/loading_block_utility.h"

namespace {

using namespace SW;
using Shared::Provider;
using Facts = std::map<std::string, std::string>;

// Called twice, with an empty prefix for the live player and "copy." for the synchronised one, so
// an effect shows which of the two a reply touched.
void AddPlayerFacts(Facts& facts, const std::string& prefix, const GameData::PlayerInfoData& player) {
    using base::Format;
    facts[prefix + "ap"] = Format("{0}", player.Ap);
    facts[prefix + "gold"] = Format("{0}+{1}", player.RealGold, player.EventGold);
    facts[prefix + "ruby"] = Format("{0}+{1}", player.RealRuby, player.EventRuby);
    facts[prefix + "who"] = Format("{0}/{1}/{2}", player.UserID, player.Level, player.Exp);
    // The unary plus promotes the flags to int, so they are printed as digits: "010" means that
    // only the middle flag is set.
    facts[prefix + "flags"] =
        Format("{0}{1}{2}", +player.IsFirstLogin, +player.IsGetFBLoginReward, +player.IsFirstPurchase);
    // Converted to UTC so that the text doesn't depend on the time zone of the machine: 09:30 at
    // +09:00 reads 00:30. Only minutes and larger units show, so a change of seconds within one
    // minute goes unnoticed.
    facts[prefix + "apTime"] = player.LastApUpdateTime.ToUniversalTime().ToString("MM-dd HH:mm");
    facts[prefix + "freeRubies"] = Format("{0}", player.ADFreeRubyCount);
    facts[prefix + "stamps"] = Format("{0}", player.AttendenceUseCount);
    facts[prefix + "stampTime"] = player.NextAttendenceUseTime.ToUniversalTime().ToString("MM-dd HH:mm");
    // Each song has its own key, such as "song2", so a reply that touches one song changes one
    // fact, and a new song appears as a new fact.
    for (const auto& song : player.MusicInfo.MusicInfoList) {
        facts[Format("{0}song{1}", prefix, song.MusicIndex)] = Format(
            "{0}/{1}/{2}/ads{3}/rank{4}", song.GetStar, song.GetCrown, song.MaxScore, song.RemainAdCount, song.MyRank);
    }
    for (const auto& song : player.SpecialMusicInfo.UnLockSpecialMusicInfoList()) {
        facts[Format("{0}unlocked{1}", prefix, song.MusicIndex)] = "yes";
    }
}

// All that a reply may change.
Facts CurrentFacts() {
    using base::Format;
    Facts facts{{"token", PacketManager::Instance()->AccessToken}};
    AddPlayerFacts(facts, "", DataManager::PlayerInfo());
    AddPlayerFacts(facts, "copy.", DataManager::PlayerInfo_Sync());
    // An empty list creates no "conflict" key at all, since only the += below inserts it. The same
    // goes for "ranking".
    for (const auto& user : DataManager::ConflictInfo().UserDataList) {
        facts["conflict"] +=
            Format("{0}/{1}/{2}/{3}", user.UserID, user.TotalRuby(), user.TotalStarCount, user.TotalCrownCount);
    }
    for (const auto& row : DataManager::RankingInfo().RankingList) {
        facts["ranking"] +=
            Format("[{0}/{1}/{2}/{3}/{4}]", row->fbNickName, row->rank, row->crownCount, row->starCount, row->playerLv);
    }
    const auto& mission = DataManager::MissionInfo();
    facts["mission"] = Format("{0}/{1}/{2}", mission.Id, mission.ProcessStep, mission.Status);
    facts["box"] = DataManager::BonusBoxInfo().adUID;
    if (support::ScheduledNotifications().contains("AttandecneReward")) facts["reminder"] = "yes";
    return facts;
}

struct EndpointCase {
    // Bodies are written with ' for ".
    std::string request;
    // Must start exactly one request of its own. Any further request that the reply triggers
    // belongs in followUps.
    std::function<void()> send;
    // Written with ' for " as well, so it can't contain a real apostrophe. It may be broken JSON
    // on purpose.
    std::string reply;
    // The facts that change, then "saved", "blocks" and "refused" where they apply.
    std::string effect;
    // Requests the client sends by itself once it has the reply. Their order doesn't matter, but
    // their number does: Check waits for one result for each of them besides the main one.
    std::vector<std::string> followUps = {};
    int status = 200;
};

class Endpoints : public support::ServerJourney {
protected:
    // The reverse of what Describe does to a request body, which lets the tables hold JSON without
    // escaped quotes.
    static std::string Quoted(const std::string& text) { return base::Replace(text, "'", "\""); }

    // Gives "METHOD target body" in the notation of the tables. A request without a body would end
    // in a space, which Trim removes: "GET /api/Wallet".
    static std::string Describe(const support::ServerRequest& request) {
        // Matches a timestamp with the offset +00:00 only. One sent with another offset would stay
        // as it is and fail the comparison, so this also pins the times to UTC.
        static const std::regex kTime(R"(\d{4}-\d\d-\d\dT[\d:.]+\+00:00)");
        const std::string body = std::regex_replace(base::Replace(request.body, "\"", "'"), kTime, "now");
        return std::string(base::Trim(request.method + " " + request.target + " " + body));
    }

    // Gives each case the same start, which the expected effects are computed from: 50 AP, gold
    // 100+1, ruby 30+2, five free rubies, five stamps and song 2. Changing a number here changes
    // the results in all three tables.
    void ResetPlayer() {
        DataManager::Instance() = {};
        auto& player = DataManager::PlayerInfo();
        player.UserID = kMyUid;
        player.Level = 4;
        player.Ap = 50;
        player.RealGold = 100;
        player.EventGold = 1;
        player.RealRuby = 30;
        player.EventRuby = 2;
        player.ADFreeRubyCount = player.AttendenceUseCount = 5;
        player.LastApUpdateTime = base::DateTime::Now().AddDays(1);
        player.MusicInfo.SetMusicInfo(2, 3, 1, 400, true, false);
        player.MusicInfo.SetRemainAdCount(2, 3);
        // Set again for each case, because a login reply replaces it and Check expects this value
        // in the Authorization header.
        PacketManager::Instance()->AccessToken = "old-secret";
        // Has to come last. It writes the state set above to the file, so that a later difference
        // in the file stems from the case and not from the reset.
        OffLineDataManager::Instance().SaveGameData();
    }

    // Runs act, waits for its result and returns what changed, in the order of the fact names, for
    // example "ap=53 ruby=5+2 saved blocks". The results must be empty on entry, or the wait ends
    // before the reply has arrived.
    std::string EffectOf(const std::function<void()>& act) {
        const auto save = [this] { return base::ReadFile(dataFolder.Path() / "Data/GameData_V1.data"); };
        // Not const, because the lookup by name below inserts an empty string for a fact that
        // didn't exist before.
        Facts before = CurrentFacts();
        const auto savedBefore = save();
        act();
        // Read before another frame runs, so it tells whether sending by itself puts up the
        // loading block. Once the result is in, the block has to be gone again, which is checked
        // further down.
        const bool blocks = SWUtility::LoadingBlockUtility::IsLoading();
        StepUntil([this] { return !results.empty(); });
        Step(2);

        std::vector<std::string> changes;
        // Goes through the later facts only. A new fact counts as a change, but one that has
        // vanished is not reported, so a list that was emptied has to be checked separately.
        for (const auto& [name, value] : CurrentFacts()) {
            if (before[name] != value) changes.push_back(name + "=" + value);
        }
        // Compares contents, so a save that writes the same bytes again doesn't count.
        if (save() != savedBefore) changes.emplace_back("saved");
        if (blocks) changes.emplace_back("blocks");
        // The first result is taken as that of the request under test. Those of follow-up requests
        // may already stand behind it.
        if (results.front() != kResultDone) changes.emplace_back("refused");
        EXPECT_FALSE(SWUtility::LoadingBlockUtility::IsLoading());
        return base::Join(changes, " ");
    }

    void Check(const EndpointCase& test) {
        SCOPED_TRACE(test.request + " <- " + test.reply);
        ResetPlayer();
        // The server keeps the requests of earlier cases too. This count is therefore the index of
        // the case's own request, and all that come after it are follow-ups.
        const std::size_t first = server.Requests().size();
        Answer(Quoted(test.reply), test.status);
        EXPECT_EQ(EffectOf(test.send), test.effect);
        // One result for the request and one for each follow-up: a case with two follow-ups waits
        // for three. Without this a late result would end the wait of the next case too early.
        StepUntil([&] { return results.size() > test.followUps.size(); });
        results.clear();

        auto requests = server.Requests();
        EXPECT_EQ(Describe(requests.at(first)), test.request);
        EXPECT_EQ(requests[first].headers["Content-Type"], "application/json;v=0.4");
        // Holds for the login cases too, since their new token arrives only after the request has
        // gone out.
        EXPECT_EQ(requests[first].headers["Authorization"], "bearer old-secret");
        std::multiset<std::string> followUps;
        // A multiset ignores the order but keeps duplicates, so a follow-up sent twice by mistake
        // would still fail.
        for (std::size_t i = first + 1; i < requests.size(); ++i) followUps.insert(Describe(requests[i]));
        EXPECT_EQ(followUps, std::multiset(test.followUps.begin(), test.followUps.end()));
    }
};

// Packs a call for later. The arguments are copied into the closure, as the tables outlive the
// expressions that built them, and the group is looked up only when the call is made.
template <class T, class Method, class... Arguments>
std::function<void()> Sends(Method T::* method, Arguments... arguments) {
    return [=] { (PacketManager::Group<T>()->*method)(arguments...); };
}

// Builds the text that Describe gives for a patch of one field. The value is inserted as it
// stands, so a string brings its own quotes: "'Jo'" but "53".
std::string Patch(const std::string& target, const std::string& path, const std::string& value) {
    return "PATCH " + target + " [{'op':'replace','path':'" + path + "','value':" + value + "}]";
}

// The summary case shows how odd input is treated. The ids are percent-encoded, so the & in
// "a&secret" can't start a new parameter. Rubies are added up, 4 + 1 = 5, and halves are rounded
// to the even neighbour: 2.5 stars become 2 and 3.5 crowns become 4.
std::vector<EndpointCase> AccountCases() {
    // The expiration time is 2^62 + 10: the ten ticks passed below, with the kind Utc held in the
    // topmost bits.
    const std::string link =
        "POST /Account/ExternalLogin {'PlayUid':77,'Providers':2,'AccesToken':'social-secret',"
        "'RefreshToken':'','ExpirationTime':4611686018427387914}";
    const auto sendLink = Sends(&AccountPacket::SendResisterExternalToken, 77, Provider::FB, "social-secret",
                                base::DateTime(10, base::DateTimeKind::Utc));
    const std::string logIn = "POST /Account/Authenticate {'Id':'id-secret','Uid':0,'Provider':4}";
    const auto sendLogIn = Sends(&AccountPacket::SendAccountAuthenticate, "id-secret", Provider::GS);
    // The same status can mean different things. A 204 for the link is a success without a reward,
    // while a login needs its tokens, so there both a 204 and JSON that breaks off are refused.
    // With content, the link adds 20 rubies to the 30 of the reset.
    return {
        {link, sendLink, "{'Count':20}", "flags=010 ruby=50+2 saved"},
        {link, sendLink, "", "", {}, 204},
        {logIn, sendLogIn, "{'AccesToken':'new-secret','RefreshToken':'next-secret'}", "token=new-secret"},
        {logIn, sendLogIn, "{'AccesToken':'cut-secret", "refused"},
        {logIn, sendLogIn, "", "refused", {}, 204},
        {"POST /Account/Regist "
         "{'AccountDto':{'Id':'id-secret','Uid':0,'Provider':1},'PlayerDto':{'Uid':0,'Providers':1,"
         "'NickName':'','FbFirstLoginStep':0,'IsCompletedTutorial':0,'IsFirstLogin':0,'IsFirstPurchase':0,'Level':1,"
         "'Exp':0,'Ap':20,'ApLastUpdate':''}}",
         Sends(&AccountPacket::SendResist, "id-secret", Provider::TR), "plain-secret", ""},
        {"GET /Account/Summary?Ids=a%26secret&Ids=b%20%23",
         Sends(&AccountPacket::SendReqConflictInfo, "a&secret", "b #"),
         "{'Data':[{'Account':{'Id':'x-secret'},'Wallet':{'RealRuby':4,'EventRuby':1},'TotalStar':2.5,'TotalCrown':3.5}"
         "]}",
         "conflict=x-secret/5/2/4"},
        {"POST /Account/Relocate?me=my-secret&other=b", Sends(&AccountPacket::SendConflictIDChange, "my-secret", "b"),
         "", ""},
        {"GET /Account/ExternalLogout", Sends(&AccountPacket::SendFBLogOut), "", ""},
    };
}

// Replies to the plain GET requests land in the synchronised copy, hence the "copy." facts, while
// continuing a run or patching the wallet changes the live player and saves.
std::vector<EndpointCase> PlayerCases() {
    // Four different numbers, so that two mixed-up fields would show. When this wallet is applied
    // to the live player only the rubies change and the gold stays at 100+1.
    const std::string wallet = "{'RealGold':9,'EventGold':8,'RealRuby':7,'EventRuby':6}";
    // Repeats what ResetPlayer stores for song 2, as these fields are sent from the player's data.
    // The two have to be kept in step.
    const std::string song = "'MusicIndex':2,'GetStar':3,'GetCrown':1,'MaxScore':400,'IsLike':1,'IsBonus':0";
    const auto getWallet = Sends(&WalletPacket::SendReqWalletInfo);
    const auto getSongs = Sends(&MusicPacket::SendMusicInfo);
    // Tried with a good wallet, with one just below the 32-bit range and with null. The bad ones
    // are refused, but the loading block must still go away.
    const auto goOn = Sends(&IngamePacket::SendGameContinue, 2);
    // A bad field spoils the whole reply. Gold of 2147483648, one more than an int holds, also
    // keeps the valid ruby beside it from being applied, and a song index of 'two' discards the
    // good song before it. Experience is wider: 5000000000 arrives intact. A song without a rank
    // in the reply gets -1.
    return {
        {"GET /api/Player", Sends(&PlayerPacket::SendPlayerInfo),
         "{'Uid':9,'Level':3,'Exp':5000000000,'Ap':7,'IsFirstPurchase':2,'ApLastUpdate':'2026-05-01T09:30:00+09:00'}",
         "copy.ap=7 copy.apTime=05-01 00:30 copy.flags=001 copy.who=9/3/5000000000"},
        {Patch("/api/Player", "NickName", "'Jo'"),
         [] { PacketManager::Group<PlayerPacket>()->SendUpdatePlayerInfo("NickName", "Jo"); }, "", ""},
        {"PATCH /api/Player []", Sends(&PlayerPacket::SendSyncPlayerInfo, "[]"), "", ""},
        {"GET /api/Music", getSongs, "[{'Type':2,'MusicIndex':22,'GetStar':2,'MaxScore':90,'RemainAdCount':1}]",
         "copy.song22=2/0/90/ads1/rank-1 copy.unlocked22=yes"},
        {"GET /api/Music", getSongs, "[]", ""},
        {"GET /api/Music", getSongs, "[{'MusicIndex':1},{'MusicIndex':'two'}]", "refused"},
        {Patch("/api/Music/2", "IsLike", "1"),
         [] { PacketManager::Group<MusicPacket>()->SendUpdateMyMusicInfo(2, "IsLike", 1); }, "", ""},
        {"POST /api/Music [{'CreateAt':'now','Type':0,'MusicIndex':5,'GetStar':0,'GetCrown':0,'MaxScore':0,'IsLike':0,"
         "'IsBonus':1,'RemainAdCount':0}]",
         Sends(&MusicPacket::SendAddMusicInfo, 5), "", ""},
        {"PUT /api/Music [{'CreateAt':'now','Type':1," + song + ",'RemainAdCount':3}]",
         Sends(&MusicPacket::SendPutMusicInfo, 2), "", ""},
        {"PUT /api/Music", Sends(&MusicPacket::SendSyncMusicInfo, std::vector<Shared::Models::Dto::MusicDto>()), "",
         ""},
        {"POST /api/Ingame/Result/77 [{'CreateAt':'now','Music':{'CreateAt':'now','Type':0," + song +
             ",'RemainAdCount':0},'Wallet':{'RealGold':100,'EventGold':1,'RealRuby':30,'EventRuby':2}}]",
         Sends(&IngamePacket::SendIngameResult, 2), "[{'MusicIndex':9}]", ""},
        {"POST /api/Ingame/ContinuePlay?retry=2", goOn, "{'Wallet':" + wallet + "}", "ruby=7+6 saved blocks"},
        {"POST /api/Ingame/ContinuePlay?retry=2", goOn, "{'Wallet':{'RealRuby':-2147483649}}", "blocks refused"},
        {"POST /api/Ingame/ContinuePlay?retry=2", goOn, "null", "blocks refused"},
        {"GET /api/Wallet", getWallet, wallet, "copy.gold=9+8 copy.ruby=7+6"},
        {"GET /api/Wallet", getWallet, "{'RealGold':2147483648,'RealRuby':1}", "refused"},
        {Patch("/api/Wallet", "RealGold", "5"), Sends(&WalletPacket::SendUpdateWalletInfo, "RealGold", 5), wallet,
         "ruby=7+6 saved"},
        {"PATCH /api/Wallet []", Sends(&WalletPacket::SendSyncWalletInfo, "[]"), wallet, ""},
        {"POST /Trace/synchronized/data {'PlayerUid':77,'UserLev':4,'FbId':'','RealRuby':30,'RealGold':100,'Ap':50,"
         "'SpecialMusics':[]}",
         Sends(&LogPacket::SendLogData), "", ""},
        {"POST /api/Friend/fb", Sends(&FriendPacket::SendReqUpdateFriendInfo), "", ""},
    };
}

std::vector<EndpointCase> RewardCases() {
    // The gold of 9 never appears in an expected effect: a purchase takes over the rubies of this
    // wallet and leaves the live gold alone.
    const std::string paid = "'Wallet':{'RealGold':9,'RealRuby':5,'EventRuby':2}";
    // Holds all three rewards at once, so the effect reveals which one was chosen. The amounts
    // differ, giving 53 AP, 104 gold or 35 rubies.
    const std::string counts = "'Ap':{'Count':3},'Gold':{'Count':4},'Ruby':{'Count':5}";
    const std::string time = "'2026-05-01T09:30:00+09:00'";
    const auto buyAp = Sends(&ShopPacket::SendBuyWithRubyToAP, 3);
    // The request stays the same and the Id in the reply varies, which shows that the reply
    // decides: 1 fills the mission, 2 changes nothing and 4 sets the stamps and their time.
    const auto getMission = Sends(&MissionPacket::SendGetMissionInfo, 1);
    // RewardId 1 picks the gold, 100 + 4 = 104. The unknown id 99 gives nothing and saves nothing,
    // yet it isn't a refusal.
    const auto spin = Sends(&MissionPacket::SendRouletMissionComplete, 3);
    // While a stamp remains, the time in the reply is ignored. When RemainCount is absent it
    // counts as 0, and then the time is stored and a reminder scheduled.
    const auto stamp = Sends(&MissionPacket::SendAttandenceMissionComplete, 4);
    // Some edge cases: song 19 is neither unlocked nor charged for, unlike 22. Gold of 2147483647
    // on top of 100 stops at the largest int instead of wrapping round. The slash in the ad id
    // "../x" is escaped, so it can't change the path. Where AP grow through the shop or the reward
    // box, the new total is patched to the server, 50 + 3 = 53, and not the difference.
    return {
        {"POST /Shop/speacialmusic?itemId=22", Sends(&ShopPacket::SendBuySpecialMusic, 22),
         "{'MusicIndex':22," + paid + "}", "ruby=5+2 unlocked22=yes saved blocks"},
        {"POST /Shop/speacialmusic?itemId=19", Sends(&ShopPacket::SendBuySpecialMusic, 19),
         "{'MusicIndex':19," + paid + "}", "blocks"},
        {"POST /Shop/ad?itemId=1 {'adid':'ad','isTracking':true}",
         Sends(&ShopPacket::SendBuyWithAD_FreeRuby, 1, "ad", true), "{" + paid + "}",
         "freeRubies=4 ruby=5+2 saved blocks"},
        {"POST /Shop/ad?itemId=2 {'adid':'ad','isTracking':false}",
         Sends(&ShopPacket::SendBuyWithAD_FreeAP, 2, "ad", false),
         "{'Ap':{'Count':3}}",
         "ap=53 saved blocks",
         {Patch("/api/Player", "Ap", "53")}},
        {"POST /Shop/ruby?itemId=3",
         buyAp,
         "{'Ap':{'Count':3}," + paid + "}",
         "ap=53 ruby=5+2 saved blocks",
         {Patch("/api/Player", "Ap", "53")}},
        {"POST /Shop/ruby?itemId=3", buyAp, "{'Ap':{'Count':3},'Wallet':{'EventGold':2147483648}}", "blocks refused"},
        {"GET /api/Mission/1", getMission, "{'Id':1,'ProcessStep':2,'Status':1}", "mission=1/2/1 blocks"},
        {"GET /api/Mission/1", getMission, "{'Id':2,'RemainCount':1}", "blocks"},
        {"GET /api/Mission/1", getMission, "{'Id':4,'RemainCount':1,'LastProcessedDt':" + time + "}",
         "stampTime=05-01 00:30 stamps=1 saved blocks"},
        {"POST /api/Mission/1/complete", Sends(&MissionPacket::SendMissionComplete, 1),
         "{'MissionId':1," + counts + "}", "ruby=35+2 saved blocks"},
        {"POST /api/Mission/daily/3/complete", spin, "{'RewardId':1," + counts + "}", "gold=104+1 saved blocks"},
        {"POST /api/Mission/daily/3/complete", spin, "{'RewardId':99," + counts + "}", "blocks"},
        {"POST /api/Mission/daily/4/complete", stamp,
         "{'RewardId':10,'RemainCount':1,'RemainTime':" + time + "," + counts + "}", "ap=53 stamps=1 saved blocks"},
        {"POST /api/Mission/daily/4/complete", stamp, "{'RewardId':13,'RemainTime':" + time + "," + counts + "}",
         "reminder=yes ruby=35+2 stampTime=05-01 00:30 stamps=0 saved blocks"},
        {"POST /api/RewardBox {'StageId':2,'Ids':[1,3]}",
         Sends(&RewardPacket::SendGetReward, 2, std::vector{1, 3}),
         "{'Ap':1,'Gold':2147483647,'AdUid':'u'}",
         "ap=51 box=u gold=2147483647+1 saved blocks",
         {Patch("/api/Player", "Ap", "51"), Patch("/api/Wallet", "RealGold", "2147483647")}},
        {"POST /api/RewardBox/ad/..%2Fx {'StageId':2,'Ids':[]}",
         Sends(&RewardPacket::SendGetRewardAD, "../x", 2, std::vector<int>()), "{'Ruby':5}", "ruby=35+2 saved blocks"},
    };
}

TEST_F(Endpoints, EachSendsItsRequestAndAppliesItsReplyAndNoSecretIsLogged) {
    EnterLobby();
    for (const auto& cases : {AccountCases(), PlayerCases(), RewardCases()}) {
        for (const EndpointCase& test : cases) Check(test);
    }

    // The log is read after the game has quit, so whatever is written while shutting down is
    // searched as well.
    Game().Quit();
    const std::string log = Log();
    // The tables put the word "secret" into tokens, ids and replies that must stay out of the log,
    // so one search covers them all. A new case with private data should do the same.
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    // Shows that the calls were logged with their private fields masked. Without this an empty log
    // would pass the search above.
    for (const char* masked :
         {R"(SendAccountAuthenticate {"Id":"***","Uid":"***","Provider":4})",
          R"(SendResisterExternalToken {"PlayUid":"***","Providers":2,"AccesToken":"***")", R"(SendIngameResult *** [)",
          R"(SendBuyWithAD_FreeRuby 1 {"adid":"***","isTracking":true})",
          R"(SendLogData {"PlayerUid":"***","UserLev":4)"}) {
        EXPECT_NE(log.find(masked), std::string::npos) << masked;
    }
    // Guards the tables themselves: an endpoint added without a case leaves no trace of its sender
    // in the log and fails here.
    for (const Endpoint& endpoint : SW::Endpoints()) {
        if (endpoint.code.major == PacketProtocol::MAJOR::LEADERBOARD) continue;
        EXPECT_NE(log.find(endpoint.sender), std::string::npos) << "no case for " << endpoint.sender;
    }
}

// The leaderboard sends nothing, so its replies are handed to the dispatcher.
TEST_F(Endpoints, RankingRepliesFillTheListsAndNoContentEmptiesThem) {
    using enum PacketProtocol::LEADERBOARD;
    EnterLobby();
    ResetPlayer();
    // Clears the results first, because EffectOf would otherwise stop waiting at once. The player
    // isn't reset between these calls, so each effect is relative to the reply before it.
    const auto receive = [this](PacketCode code, const std::string& data, int status = 200) {
        results.clear();
        return EffectOf(
            [&] { PacketManager::Instance()->OnRecv(code, {{"code", status}, {"data", Quoted(data)}}, false); });
    };
    // The second row for player 1 replaces the first, so 'old' is gone. Numbers out of range are
    // clamped here and not refused as in a wallet: rank 9000000000 becomes 2147483647 and -1e30
    // stars become -2147483648.
    EXPECT_EQ(
        receive(GET_GLOBAL_RANKING,
                "[{'PlayerUid':1,'FbName':'old','FbId':'friend-secret'},{'PlayerUid':1,'FbName':'A','Rank':9000000000,"
                "'Crown':2.5,'Star':-1e30,'UserLev':6}]"),
        "ranking=[A/2147483647/2/-2147483648/6]");
    // Only the rank changes. Stars, crown, best score and ads remain as ResetPlayer set them.
    EXPECT_EQ(receive(GET_MUSIC_RANKING_INGAME, "{'StageId':2,'Data':[{'PlayerUid':77},{'PlayerUid':1,'Score':401}]}"),
              "song2=3/1/400/ads3/rank1");
    // The player has no song 3, and its rank doesn't create one.
    EXPECT_EQ(receive(GET_SIMPLE_MUSIC_RANKING, "[{'StageId':2,'Rank':5},{'StageId':3,'Rank':1}]"),
              "song2=3/1/400/ads3/rank5");
    // A reply without a Data list is accepted, and the rank goes from 5 back to 1.
    EXPECT_EQ(receive(GET_MUSIC_RANKING, "{'StageId':2}"), "song2=3/1/400/ads3/rank1");
    EXPECT_EQ(Popups(), std::vector<std::string>{"MusicRankingPop"});

    EXPECT_EQ(receive(REQ_UPDATE_RANKING, "", 204), "refused");
    // EffectOf doesn't report facts that vanish, so the emptied lists are looked at directly.
    EXPECT_TRUE(DataManager::RankingInfo().RankingList.empty());
    EXPECT_TRUE(DataManager::PlayerInfo().MusicInfo.GetRankingList(2)->empty());
    Click(kConfirmBox);
    StepUntilScene("Title");

    StepUntilScene("Lobby");
    // A 203 is refused as well, although it carries data. This time the box is left by its exit
    // button, which ends the game.
    EXPECT_EQ(receive(GET_GLOBAL_RANKING, "[{'PlayerUid':1}]", 203), "refused");
    Click("MessageBox::ClickExitBtn");
    StepUntil([this] { return Game().HasQuit(); });
    EXPECT_EQ(Log().find("secret"), std::string::npos);
    EXPECT_EQ(Log().find(R"("PlayerUid":1)"), std::string::npos);
    EXPECT_NE(Log().find(R"({"PlayerUid":"***","FbName":"A")"), std::string::npos);
}

}  // namespace
