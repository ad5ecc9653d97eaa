/*
 * Checks the JSON form of the server records in both directions: the exact text written for a
 * result, and the defaults and conversions when a reply has only some of the fields.
 */
#include <gtest/gtest.h>

#include "base/json/json.h"
#include "data/server_records/mission_records.h"
#include "data/server_records/music_records.h"
#include "data/server_records/ranking_records.h"

namespace Shared::Models {
namespace {

TEST(ServerRecords, AreWrittenBaseFirstWithEnumsAsNumbers) {
    Results::Mission::DailyLoginResult result;
    // Type 2 and Count 5 come from this reward, while the untouched ones keep type 0. Comparing
    // the whole text also fixes the order of the fields.
    result.Ruby = Rewards::RubyRewardDto(5);
    EXPECT_EQ(base::ToJson(result), R"({"MissionId":0,"Category":4,"Ap":{"Type":0,"Status":0,"Count":0,"LogType":0},)"
                                    R"("Ruby":{"Type":2,"Status":0,"Count":5,"LogType":0},)"
                                    R"("Gold":{"Type":0,"Status":0,"Count":0,"LogType":0},)"
                                    R"("RewardId":0,"RemainCount":0,"RemainTime":""})");
}

TEST(ServerRecords, AreReadFromPartialReplies) {
    const auto ranks =
        base::FromJson<Dto::ListRankByCrownDto>(R"({"Data":[{"PlayerUid":9007199254740993,"Score":12}]})");
    // This number is 2 to the power 53 plus 1, so reading it through a double would give a value
    // one lower.
    EXPECT_EQ(ranks.Data.at(0).PlayerUid, 9007199254740993);
    EXPECT_EQ(ranks.Data.at(0).Score, 12);

    const auto run = base::FromJson<ServerShare::Dto::Models::ResultDto>(
        R"({"CreateAt":"2024-05-01T00:00:00Z","Music":{"Type":2}})");
    EXPECT_EQ(run.CreateAt.value().UtcDateTime(), base::DateTime(2024, 5, 1));
    EXPECT_EQ(run.Music.Type, Dto::StageType_Server::SPECIAL);
}

}  // namespace
}  // namespace Shared::Models
