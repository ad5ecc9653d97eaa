// Owns the static tables for the whole run. A table is empty until it is loaded, and never changes afterwards.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/music_rows.h"
#include "data/tables/reward_rows.h"
#include "data/tables/shop_rows.h"
#include "data/tables/text_rows.h"

namespace SW {

template <class Row>
using KeyedTable = std::map<std::string, Row, std::less<>>;

class CSVDataManager {
public:
    // clang-format off
    enum class CSVType {
        Default_Language, Language, KeyValue, MusicInfo, PlayerLevel, MusicGroup, BonusBox, BonusBoxReward, MusicThema,
        ShopInfo, Default_MusicInfo, Default_MusicThema, Mission, ADInfo, AttendenceInfo, LuckyBoxRewrd,
        Default_TitleBIInfo, GameServiceInfo
    };
    // clang-format on
    static constexpr std::string_view CSV_BUNDLE_PATH = "CSVData";

    static CSVDataManager& Instance();

    // Neither load throws: a broken table is logged with its cause and ends the load, and the flag stays false.
    void DefaultLoadCSVData();
    void LoadCSVData();
    bool DefaultLoadedDone() const { return _defaultLoadedDone; }
    bool LoadedDone() const { return _loadedDone; }

    // A game table's file ("CSVData/Shop.csv") and its resource path ("CSVData/Shop"); empty for a start-up copy.
    static std::string CSVDataPath(CSVType type);
    static std::string GetCSVFileName(CSVType type);

    void InitData() {}
    void ClearData() {}

    // The start-up copies.
    KeyedTable<LanguageCSVData> DEFAULT_LANGUAGE;
    std::vector<MusicInfoCSVData> DEFAULT_MUSICINFO;
    std::vector<MusicThemaInfoCSVData> DEFAULT_MUSIC_THEMAINFO;
    std::vector<TitleBIInfoCSVData> DEFAULT_TITLEBIINFO;

    // The game tables.
    KeyedTable<LanguageCSVData> LANGUAGE;
    KeyedTable<KeyValueInfoCSVData> KEYVALUEINFO;
    std::vector<MusicInfoCSVData> MUSICINFO;
    std::vector<PlayerLevelCSVData> PLAYERLEVELINFO;
    std::vector<MusicGroupCSVData> MUSICGROUPINFO;
    std::vector<BonusBoxCSVData> BONUSBOXINFO;
    std::vector<BonusBoxRewardCSVData> BONUSBOX_REWARDINFO;
    std::vector<MusicThemaInfoCSVData> MUSIC_THEMAINFO;
    std::vector<ShopCSVData> SHOPINFO;
    std::vector<MissionCSVData> MISSIONINFO;
    std::vector<ADInfoCSVData> ADINFO;
    std::vector<AttendanceInfoCSVData> ATTENDENCEINFO;
    std::vector<LuckyBoxRewardCSVData> LUCKYBOX_REWARDINFO;
    std::vector<GameServiceInfoCSVData> GAMESERVICEINFO;

private:
    bool _defaultLoadedDone = false;
    bool _loadedDone = false;
};

}  // namespace SW
