#include "data/tables/csv_data_manager.h"

#include "data/csv/csv_utility.h"
#include "engine/core/globals.h"
#include "frame/logging/common_debug.h"

namespace SW {
namespace {

using CSVType = CSVDataManager::CSVType;

constexpr std::pair<CSVType, std::string_view> kCSVDataPath[] = {
    {CSVType::Language, "Language"},
    {CSVType::KeyValue, "KeyValueInfo"},
    {CSVType::MusicInfo, "MusicInfo"},
    {CSVType::PlayerLevel, "PlayerLevel"},
    {CSVType::MusicGroup, "MusicGroup"},
    {CSVType::BonusBox, "BonusBox"},
    {CSVType::BonusBoxReward, "BonusBoxReward"},
    {CSVType::MusicThema, "MusicThemaInfo"},
    {CSVType::ShopInfo, "Shop"},
    {CSVType::Mission, "MissionInfo"},
    {CSVType::ADInfo, "ADInfo"},
    {CSVType::AttendenceInfo, "AttendanceInfo"},
    {CSVType::LuckyBoxRewrd, "LuckyBoxReward"},
    {CSVType::GameServiceInfo, "GameServiceInfo"},
};

std::string PackagedTablePath(std::string_view name) {
    return base::Format("{0}/{1}", CSVDataManager::CSV_BUNDLE_PATH, name);
}

template <class Table>
bool TryLoadTable(const std::string& path, Table& table) {
    try {
        table = std::move(*SWUtility::CSVUtility::Load<Table>({path}));
        return true;
    } catch (const std::runtime_error& error) {
        CommonDebug::LogError(base::Format("The table {0} cannot be loaded: {1}", path, error.what()));
        return false;
    }
}

}  // namespace

CSVDataManager& CSVDataManager::Instance() {
    return engine::Global<CSVDataManager>();
}

void CSVDataManager::DefaultLoadCSVData() {
    if (_defaultLoadedDone) return;
    const auto load = [](std::string_view name, auto& table) { return TryLoadTable(PackagedTablePath(name), table); };
    _defaultLoadedDone = load("Language", DEFAULT_LANGUAGE) && load("MusicInfo", DEFAULT_MUSICINFO) &&
                         load("MusicThemaInfo", DEFAULT_MUSIC_THEMAINFO) && load("TitleBIInfo", DEFAULT_TITLEBIINFO);
}

void CSVDataManager::LoadCSVData() {
    CommonDebug::Log("LP CSVData Load");
    if (_loadedDone) return;
    using enum CSVType;
    const auto load = [](CSVType type, auto& table) { return TryLoadTable(GetCSVFileName(type), table); };
    _loadedDone = load(Language, LANGUAGE) && load(KeyValue, KEYVALUEINFO) && load(MusicInfo, MUSICINFO) &&
                  load(PlayerLevel, PLAYERLEVELINFO) && load(MusicGroup, MUSICGROUPINFO) &&
                  load(BonusBox, BONUSBOXINFO) && load(BonusBoxReward, BONUSBOX_REWARDINFO) &&
                  load(MusicThema, MUSIC_THEMAINFO) && load(ShopInfo, SHOPINFO) && load(Mission, MISSIONINFO) &&
                  load(ADInfo, ADINFO) && load(AttendenceInfo, ATTENDENCEINFO) &&
                  load(LuckyBoxRewrd, LUCKYBOX_REWARDINFO) && load(GameServiceInfo, GAMESERVICEINFO);
}

std::string CSVDataManager::GetCSVFileName(CSVType type) {
    for (const auto& [table, name] : kCSVDataPath) {
        if (table == type) return PackagedTablePath(name);
    }
    CommonDebug::Log("FileName is Null!!");
    return {};
}

}  // namespace SW
