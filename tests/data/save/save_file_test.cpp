/*
 * Checks the encrypted save from the bytes on disk to the player in memory and back. Most tests
 * put bytes in the file, have LoadGameData read them into the shared player, compare fields, then
 * call SaveGameData and decrypt the result with SavedJson. LoadGameData returns true when it had
 * to start a new player and false when it took over the stored one. SaveGameData is refused until
 * the tables and the player are loaded, so the order of these calls matters.
 */
#include <fmt/ranges.h>

#include "../player/player_fixture.h"
#include "base/files.h"
#include "engine/application.h"
#include "frame/encoding/encryption_utility.h"
#include "support/surroundings/shell.h"
#include "support/surroundings/time_zone.h"

namespace SW {
namespace {

using testing::HasSubstr;

// The times are 2024-01-01 00:00 UTC, and 01:30 on both sides of the night New York put its clocks back in 2023.
constexpr std::string_view kHandWrittenSave = R"({
  "_currentProtocolVersion": {"_majorVersion": 0, "_minorVersion": 1},
  "_tarneId": "kept",
  "_playerInfoData": {
    "Level": 3,
    "MusicInfo": {"_musicInfos": [{"MusicIndex": 2, "GetStar": 3, "GetCrown": 1, "MaxScore": 420, "MaxSpeedUpStep": 5,
                                   "IsLike": true, "IsBonus": false, "RemainAdCount": 1}]},
    "UserId": 9007199254740993, "IsFirstLogin": true, "IsGetFBLoginReward": false, "IsFirstPurchase": true,
    "Exp": 9007199254740995, "Ap": 6, "LastApUpdateTime": -8584975396854775808,
    "RealGold": -5, "EventGold": 50, "RealRuby": 8, "EventRuby": 9, "ADFreeRubyCount": 1, "NextADFreeRubyTime": 0,
    "_specialMusicInfoData": {"_specialMusicInfos": [{"MusicIndex": 4, "IsUnlock": true, "HighlightPlayCount": 0,
                                                      "NextHighlightPlayTimeBinary": 5250082658427387905}]},
    "AttendenceUseCount": 2, "NextAttendenceUseTime": -8585024446854775807, "NextRouletUseTime": -8585024410854775807,
    "StoreAccount": "someone", "IsAdFree": true
  },
  "_friendInfoData": {"_friendInfos": [{"Level": 7, "MusicInfo": {"_musicInfos": []}, "SNS_ID": "f", "Nickname": "친구",
                                        "FBAccessToken": ""}]},
  "_missionInfo": {"_missionInfos": [{"Index": 4, "PlayerUid": 9007199254740993, "ProcessStep": 1, "Category": 4,
                                      "Status": 1, "RewaredTime": "2024-05-01T09:30:00.0000000+09:00"}]}
})";

// Spaces inside string values go too, so both sides of a comparison must pass through here or be
// written without spaces.
std::string WithoutWhiteSpace(std::string_view json) {
    std::string text(json);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

class SaveFileTest : public PlayerFixture {
protected:
    // The path comes last in the command, so the arguments must end with the option that takes it:
    // "-out" encrypts the input into the save, "-d -in" decrypts the save to the output. Using an
    // outside tool keeps the check independent of EncryptionUtility.
    std::string OpenSsl(std::string_view arguments, std::string_view input = {}) const {
        const auto result = support::RunShell(
            fmt::format("openssl enc -aes-256-ecb -K {:02x} {} '{}'",
                        fmt::join(engine::application::Settings().fileKey, ""), arguments, SaveFile().string()),
            std::string(input));
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }
    static std::string Encrypted(std::string_view text) {
        return *EncryptionUtility::EncryptData(text, EncryptType::File);
    }
    std::string SavedJson() const { return WithoutWhiteSpace(OpenSsl("-d -in")); }
};

// UserId and Exp lie above 2 to the power 53, where a double skips odd numbers: 9007199254740993
// would come back as 9007199254740992. Several times end in a single odd tick, which such rounding
// would lose as well.
TEST_F(SaveFileTest, AHandWrittenSaveComesBackDigitForDigitInAnyTimeZone) {
    // In the third zone the attendance and roulette times both read 01:30, though they are one
    // hour apart. They return unchanged only if the instant is kept and not just the local
    // reading.
    for (const char* zone : {"UTC0", "KST-9", "EST5EDT,M3.2.0,M11.1.0"}) {
        SCOPED_TRACE(zone);
        const support::TimeZone inZone(zone);
        OpenSsl("-out", kHandWrittenSave);
        EXPECT_FALSE(Save().LoadGameData());
        // Gold adds the real and the event part, -5 + 50 = 45.
        EXPECT_EQ(std::tuple(Player().UserID, Player().Gold(), Player().TotalStarCount()),
                  std::tuple(9007199254740993, 45, 3));
        // The stored number is negative because its top bit marks a local time. Adding 2 to the
        // power 63 leaves 638396640000000000 ticks, which is this midnight in UTC whatever the
        // zone.
        EXPECT_EQ(Player().LastApUpdateTime.ToUniversalTime(), base::DateTime(2024, 1, 1));
        EXPECT_FALSE(Save().MigrationToTarget());

        Save().SaveGameData();
        EXPECT_EQ(SavedJson(), WithoutWhiteSpace(kHandWrittenSave));
    }
}

TEST_F(SaveFileTest, ANewPlayerIsWrittenByTheFirstSave) {
    EXPECT_TRUE(Launch());
    Save().SaveGameData();
    // The flag is set after an ordinary save, whereas adopting a save through SetPlayGameData
    // leaves it false.
    EXPECT_TRUE(Save().IsChangeData);
    for (const char* part : {R"("_majorVersion":0,"_minorVersion":1)", R"("Level":1,)",
                             R"("Ap":4,"LastApUpdateTime":0,"RealGold":100,"EventGold":0,"RealRuby":10)",
                             R"("ADFreeRubyCount":2,"NextADFreeRubyTime":0)",
                             R"("Category":4,"Status":1,"RewaredTime":"0001-01-01T00:00:00.0000000+00:00"}]})"}) {
        EXPECT_THAT(SavedJson(), HasSubstr(part));
    }
    EXPECT_THAT(Log(), HasSubstr("0.0 ~ 9.0 migration Up"));
    EXPECT_FALSE(Launch());
}

// The two entries for song 1 become one with the 3 stars of the first and the score 9 of the
// second; the like, given only by the first, is lost. An unknown field or a mission time that is
// no date does not fail the load.
TEST_F(SaveFileTest, LoadingMergesTwinsAndRefillsHighlightPlays) {
    base::ReplaceFile(SaveFile(), Encrypted(R"({"Unknown": 1, "_playerInfoData": {"Level": 1,
        "MusicInfo": {"_musicInfos": [{"MusicIndex": 1, "GetStar": 3, "IsLike": true}, {"MusicIndex": 1, "MaxScore": 9}]},
        "_specialMusicInfoData": {"_specialMusicInfos": [{"MusicIndex": 3}]}},
        "_missionInfo": {"_missionInfos": [{"RewaredTime": "soon"}]}})"));
    ASSERT_FALSE(Save().LoadGameData());
    ASSERT_EQ(Player().MusicInfo.MusicInfoList.size(), 1U);
    const GameData::MusicInfo& song = Player().MusicInfo.MusicInfoList.front();
    EXPECT_EQ(std::tuple(song.GetStar, song.MaxScore, song.IsLike), std::tuple(3, 9, false));
    EXPECT_EQ(Player().SpecialMusicInfo.GetSpecialMusicInfo(3)->HighlightPlayCount, 2);
    EXPECT_EQ(DataManager::MissionsInfo().List.at(0).RewaredDt, base::DateTimeOffset::MinValue());
}

TEST_F(SaveFileTest, EveryUnreadableSaveIsKeptAsideAndANewPlayerStarts) {
    // The cut to 160 bytes leaves ten whole AES blocks, so no block is broken but the padded end
    // is gone. The later entries decrypt well and fail on their JSON or its shape.
    const std::vector<std::string> unreadable{
        "",
        "not encrypted",
        Encrypted(kHandWrittenSave).substr(0, 160),
        Encrypted("{broken"),
        Encrypted("[]"),
        Encrypted("{}"),
        Encrypted(R"({"_playerInfoData": null, "_missionInfo": {"_missionInfos": []}})"),
        Encrypted(R"({"_playerInfoData": {"Level": "high"}})")};
    for (const std::string& bytes : unreadable) {
        base::ReplaceFile(SaveFile(), bytes);
        EXPECT_TRUE(Save().LoadGameData());
        EXPECT_EQ(Player().Level, 1);
    }
    // Read before the next save, which would add a file. The match is exact: each of the eight
    // contents must be there once, and a load that wrote the new player at once would fail here.
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(SaveFile().parent_path())) {
        kept.push_back(*base::ReadFile(file));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(unreadable));
    Save().SaveGameData();
    EXPECT_EQ(Stored().Level, 1);
}

// Levels are held between 1 and the top of the table. The two ruby parts do not fit an int when
// added as stored, -2147483648 - 3, yet the total must come out as 0.
TEST_F(SaveFileTest, ImpossibleNumbersAreBroughtIntoRangeOnReading) {
    // The small level table ends at 4.
    for (const auto [stored, loaded] : {std::pair{0, 1}, {-7, 1}, {-2147483648, 1}, {9, 4}, {3, 3}}) {
        SCOPED_TRACE(stored);
        base::ReplaceFile(SaveFile(), Encrypted(fmt::format(R"({{"_playerInfoData": {{"Level": {}, "Ap": -4,
            "RealGold": -5, "EventGold": -1, "RealRuby": -2147483648, "EventRuby": -3, "Exp": 7}}}})",
                                                            stored)));
        EXPECT_FALSE(Save().LoadGameData());
        EXPECT_EQ(std::tuple(Player().Level, Player().Ap, Player().Gold(), Player().Ruby(), Player().Exp),
                  std::tuple(loaded, 0, 0, 0, 7));
        Save().SaveGameData();
        EXPECT_THAT(SavedJson(), HasSubstr(fmt::format(R"("Level":{},)", loaded)));
        EXPECT_THAT(SavedJson(), HasSubstr(R"("Ap":0,"LastApUpdateTime":0,"RealGold":0,"EventGold":0,"RealRuby":0,)"
                                           R"("EventRuby":0,)"));
    }
    // A real part below 0 is what an unlock leaves while the event part covers it.
    base::ReplaceFile(SaveFile(), Encrypted(R"({"_playerInfoData": {"Level": 1, "RealGold": -50, "EventGold": 60,
                                                "RealRuby": -3, "EventRuby": 1}})"));
    // The event part limits how far the real part may go below 0. -50 + 60 leaves 10, so the gold
    // stays as stored; -3 + 1 would be -2, so RealRuby is raised to -1 and the total is 0.
    Save().LoadGameData();
    EXPECT_EQ(std::tuple(Player().RealGold, Player().Gold(), Player().RealRuby, Player().EventRuby, Player().Ruby()),
              std::tuple(-50, 10, -1, 1, 0));
}

// Beyond the calendar: at its end as UTC, local and unspecified times, and just past it.
TEST_F(SaveFileTest, TimesBeyondTheCalendarAreDueAndTheSaveIsKept) {
    // The last tick of the year 9999 is 3155378975999999999, so NextAttendenceUseTime is too late
    // by one tick. The roulette and free ruby times have their 62 tick bits full, the first marked
    // as UTC and the second as unspecified.
    base::ReplaceFile(SaveFile(), Encrypted(R"({"_playerInfoData": {"Level": 3, "RealGold": 70,
        "NextRouletUseTime": 9223372036854775807, "LastApUpdateTime": -6067991332854775809,
        "NextADFreeRubyTime": 4611686018427387903, "NextAttendenceUseTime": 3155378976000000000,
        "_specialMusicInfoData": {"_specialMusicInfos": [{"MusicIndex": 4, "NextHighlightPlayTimeBinary":
                                                          9223372036854775807}]}}})"));
    EXPECT_FALSE(Save().LoadGameData());
    EXPECT_EQ(std::tuple(Player().Level, Player().Gold()), std::tuple(3, 70));
    for (const base::DateTime time :
         {Player().NextRouletUseTime, Player().LastApUpdateTime, Player().NextADFreeRubyTime,
          Player().NextAttendenceUseTime, Player().SpecialMusicInfo.GetSpecialMusicInfo(4)->NextHighlightPlayTime}) {
        // Limiting to the latest date would leave a wait without an end; at the minimum it is
        // already over.
        EXPECT_EQ(time, base::DateTime::MinValue());
    }
    EXPECT_TRUE(Player().IsValidRouletUse());
    Save().SaveGameData();
    EXPECT_THAT(SavedJson(), HasSubstr(R"("NextRouletUseTime":0,)"));
}

TEST_F(SaveFileTest, NothingIsSavedBeforeTheTablesAndThePlayerAreLoaded) {
    Save().SaveGameData();
    const std::string before = SaveBytes();
    Start();
    Save().SaveGameData();
    Save().LoadGameData();
    // Differs from the level 1 of a new player, so a save that went through would show in the
    // bytes. Having loaded the player is not enough by itself.
    Player().Level = 2;
    Save().SaveGameData();
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_THAT(Log(), HasSubstr("The save is refused"));
}

// Adopting changes the player in memory and the file in one call, with no SaveGameData; an empty
// optional writes nothing.
TEST_F(SaveFileTest, AnAdoptedSaveIsLoadedAndWrittenWithoutAReport) {
    Save().SetPlayGameData(std::nullopt);
    EXPECT_EQ(SaveBytes(), "");
    Save().SetPlayGameData(base::FromJson<LocalGameData>(kHandWrittenSave));
    EXPECT_EQ(std::tuple(Player().Level, Stored().Level, Save().IsChangeData), std::tuple(3, 3, false));
    EXPECT_EQ(reports->Take(), "");

    Save().DeleteGameData();
    EXPECT_EQ(std::tuple(Player().Level, Player().UserID, SaveBytes()), std::tuple(1, 0, ""));
}

TEST_F(SaveFileTest, ASaveOfALaterVersionIsSteppedDownWithAWarning) {
    base::ReplaceFile(SaveFile(), Encrypted(R"({"_currentProtocolVersion": {"_majorVersion": 3, "_minorVersion": 12},
                                                "_playerInfoData": {"Level": 2}})"));
    EXPECT_FALSE(Launch());
    // The log names this build's version as Old and the save's as New, each number padded to two
    // digits.
    EXPECT_THAT(Log(), HasSubstr("MigrationDown Old:00.01 to New:03.12"));
    Save().SaveGameData();
    EXPECT_THAT(SavedJson(), HasSubstr(R"("_majorVersion":0,"_minorVersion":1)"));
    EXPECT_EQ(Stored().Level, 2);
}

// The type and the user form the key, so the third call replaces the first entry. With "b"
// removed, one entry is left, and its local time must survive being saved and read again.
TEST_F(SaveFileTest, TheProfileIndexKeepsOneEntryForATypeAndUser) {
    const base::DateTime later(2025, 6, 1, 12, 0, 0, base::DateTimeKind::Local);
    Save().ProfileImage.AddItem(1, "a", later.AddDays(-1));
    Save().ProfileImage.AddItem(1, "b", later);
    Save().ProfileImage.AddItem(1, "a", later);
    EXPECT_TRUE(Save().ProfileImage.RemoveItem("b"));
    Save().SaveAll();
    Launch();
    Save().LoadOffLineData();
    ASSERT_EQ(Save().ProfileImage.imageList.size(), 1U);
    EXPECT_EQ(Save().ProfileImage.imageList[0].DownloadTime(), later);
}

TEST(SaveVersion, OrdersHashesAndPrints) {
    using namespace Ninebark::Utility::Versioning;
    const ProtocolVersion first(0, 1), second(0, 2), dated(base::DateTime(2020, 1, 1), 0, 1);
    EXPECT_TRUE(std::optional<ProtocolVersion>() < first && first < second && second < ProtocolVersion(1, 0));
    // Equality looks at the numbers alone while the ordering lets the date decide: 0.1 with a date
    // equals 0.1 and still comes after 0.2.
    EXPECT_TRUE(dated == first && dated > second);
    EXPECT_EQ(ProtocolVersion(100, 5).ToString(), "100.05");
    // The major number is multiplied by 397 and the minor 0 adds nothing.
    EXPECT_EQ(ProtocolVersion(1, 0).GetHashCode(), 397);
    EXPECT_EQ(ProtocolVersionBaseAttribute(std::vector{second, first, second}).Versions(),
              std::vector({first, second}));
    EXPECT_EQ(VersioningExtension::GetAttributes<LocalGameData>().at(0).ToString(), "0.1-Version기능추가");
    EXPECT_THROW(VersioningExtension::GetSupportedProtocols<int>(), std::logic_error);
}

}  // namespace
}  // namespace SW
