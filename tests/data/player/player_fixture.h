// The game's frame object and services on an empty scene, with a loaded player and small tables of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/text/format.h"
#include "data/commands/ingame_play_data.h"
#include "data/commands/lobby_play_data.h"
#include "data/commands/mission_play_data.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/tables/csv_data_manager.h"
#include "engine/core/scenes.h"
#include "frame/boot/game_manager.h"
#include "support/fixtures/journey_test.h"

namespace SW {

// Notes every report as "major.minor", and keeps the values that came with it.
class Reports : public Component, public IPlayDataCallbackBase {
public:
    // Three codes are bound with a handler for their values, and then all codes of the three enums
    // are bound plainly. In the noted text the values come before their code, as in "values 1.2"
    // or "reward=1 3.2".
    PlayDataBindings BindPlayData() override {
        PlayDataBindings all{WITH_VALUES(INGAME::GAME_RESULT, Reports::OnResultValues),
                             WITH_VALUES(MISSION::ROULET_MISSON_COMPLETE, Reports::OnReward),
                             WITH_VALUES(MISSION::ATTANDENCE_MISSON_COMPLETE, Reports::OnReward)};
        for (const auto minor : base::EnumValues<LOBBY>()) all.emplace_back(minor);
        for (const auto minor : base::EnumValues<INGAME>()) all.emplace_back(minor);
        for (const auto minor : base::EnumValues<MISSION>()) all.emplace_back(minor);
        return all;
    }
    // A result other than zero adds the word, so a refused 0.0 is noted as "0.0 refused".
    void PlayDataResultCallback(PlayDataCode code, short result) override {
        Note(base::Format("{0}.{1}{2}", static_cast<int>(code.major), code.minor, result ? " refused" : ""));
    }
    // Hands over the text and starts afresh, so each check sees what was reported since the one
    // before.
    std::string Take() { return std::exchange(_heard, {}); }

    // Take does not reset these; they stay until the next game result.
    IngameResultValues values;

private:
    void OnResultValues(const IngameResultValues& received) {
        values = received;
        Note("values");
    }
    void OnReward(int rewardId) { Note(base::Format("reward={0}", rewardId)); }
    void Note(const std::string& what) { _heard += (_heard.empty() ? "" : " ") + what; }

    std::string _heard;
};

// Base of the command, record and backup tests. The constructor launches the game once, so a test
// body starts with a new player, no save file and empty reports. Player is the state in memory and
// Stored is the state on disk; comparing the two shows whether a command saved its change.
class PlayerFixture : public support::JourneyTest {
protected:
    // The values are the Index of the rows in MUSICINFO below. kUnknown is 6 and has no row.
    enum Song { kPlain = 1, kSecret, kForGold, kForRubies, kForStars, kUnknown };

    PlayerFixture() {
        // Both settings must be in place before Launch, as the start loads the scene named here,
        // and that scene creates the GameManager.
        setup.launch.scene = "Empty";
        prepare = [] { Global<engine::Scenes>().Register("Empty", [] { GameManager::Instance(); }); };
        Launch();
    }

    // As the start-up does. Gives whether the player is new.
    bool Launch() {
        // The order matters: the small tables replace loaded rows, so they come after LoadCSVData,
        // and a new player gets the first amounts from them, so they come before LoadGameData. A
        // second call acts as a restart: the data folder stays, while reports points to a new
        // component and changes that were not saved are gone.
        Start();
        Step(2);
        CSVDataManager::Instance().LoadCSVData();
        UseSmallTables();
        reports = engine::NewObject("Reports").Add<Reports>();
        reports->AddPlayDataBaseCallback();
        const bool isNew = Save().LoadGameData();
        Save().MigrationToTarget();
        return isNew;
    }

    static GameData::PlayerInfoData& Player() { return DataManager::PlayerInfo(); }
    static OffLineDataManager& Save() { return OffLineDataManager::Instance(); }
    static CSVDataManager& Tables() { return CSVDataManager::Instance(); }
    // Changes the setting in memory for the running game; Launch puts the keys of the small tables
    // back.
    static void Tune(const std::string& key, int value) { Tables().KEYVALUEINFO[key] = {key, std::to_string(value)}; }

    std::filesystem::path SaveFile() const { return dataFolder / "Data/GameData_V1.data"; }
    // A missing file reads as empty, so "" means that nothing has been saved yet.
    std::string SaveBytes() const { return base::ReadFile(SaveFile()).value_or(""); }
    // Reads and decodes the file anew on each call. It needs an earlier save, since value() throws
    // when there is nothing to decode.
    LocalPlayerInfoData Stored() const {
        return SWUtility::OffLineDataUtility::FromBytes<LocalGameData>(SaveBytes()).value().GetPlayerInfoData();
    }

    Ref<Reports> reports;

private:
    // Replaces the tables listed here whole, but the settings just key by key; other tables and
    // keys keep their loaded content.
    static void UseSmallTables() {
        using SWUtility::UnLockType;
        for (const auto& [key, value] : {std::pair{"AP_CHARGE_MIN", 5},
                                         {"FIRST_AP", 4},
                                         {"FIRST_GOLD", 100},
                                         {"FIRST_RUBY", 10},
                                         {"FREE_RUBY_AD_COUNT", 2},
                                         {"SPECIAL_HIGHLIGHT_COUNT", 2},
                                         {"SECRET_BOX_AD_COUNT", 2},
                                         {"ROULETTET_DAYLIMIT_COUNT", 2},
                                         {"ROULETTET_RESET_HOUR", 0},
                                         {"INGAME_CONTINUE_RUBY", 5}}) {
            Tune(key, value);
        }
        // The prices are set against the first amounts: 150 gold is more than the 100 a new player
        // has, and 10 rubies are exactly what the player has.
        Tables().MUSICINFO = {
            {.Index = kPlain, .StageType = SWUtility::StageType::Stage, .ExpLimit = 500},
            {.Index = kSecret, .ExpLimit = 30, .OptionType = SWUtility::MusicOptionType::Stage_Secret},
            {.Index = kForGold, .UnlockType = UnLockType::Gold, .UnlockCount = 150},
            {.Index = kForRubies, .UnlockType = UnLockType::Ruby, .UnlockCount = 10},
            {.Index = kForStars, .UnlockType = UnLockType::Star, .UnlockCount = 999}};
        // Level, experience to the next level, maximum Ap, then the Ap and gold paid on leaving
        // the level. The rewards double from row to row, so a sum tells which levels were paid: 3
        // Ap can only be levels 1 and 2.
        Tables().PLAYERLEVELINFO = {{1, 100, 10, 1, 10}, {2, 200, 12, 2, 20}, {3, 300, 14, 4, 40}, {4, 400, 16, 8, 80}};
        Tables().SHOPINFO = {
            {.Index = 1, .ItemCodeName = "SHOP_ITEM_AD_RUBY", .PurchaseType = ShopPurchaseType::Ad, .Count = 3},
            {.Index = 2, .ItemCodeName = "AP_BY_AD", .PurchaseType = ShopPurchaseType::Ad, .Count = 5, .Price = 99},
            {.Index = 3, .ItemCodeName = "AP", .PurchaseType = ShopPurchaseType::Ruby, .Count = 20, .Price = 8}};
        Tables().MISSIONINFO = {{.Index = 1, .MaxCount = 9, .Category = 1},
                                {.Index = 3, .MaxCount = 2, .Category = 3},
                                {.Index = 4, .MaxCount = 2, .Category = 4}};
        // The stamp rows stand in the wrong order on purpose of their Index, 12 before 11. The
        // single roulette row has the full rate of 100000, so a spin has one possible result.
        Tables().ATTENDENCEINFO = {{1, AttendanceFormat::Roulette, AttendanceRewardType::Gold, 50, 0, 0, 100000},
                                   {12, AttendanceFormat::Attendance, AttendanceRewardType::Ruby, 7},
                                   {11, AttendanceFormat::Attendance, AttendanceRewardType::Ap, 3}};
    }
};

}  // namespace SW
