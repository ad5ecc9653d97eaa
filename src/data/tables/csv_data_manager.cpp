/*
 * Fills the shared manager's tables from the packaged CSV files, as two independent sets: the
 * start-up copies and the game tables. Each set is read in a fixed order, and its flag turns true
 * only when the whole chain has succeeded. After that a further call returns without reading.
 * After a failure the next call starts again from the first table and replaces those already read,
 * so pointers to their rows do not survive it.
 */
#include "data/tables/csv_data_manager.h"

#include "data/csv/csv_utility.h"
#include "engine/core/globals.h"
#include "frame/logging/common_debug.h"

namespace SW {
namespace {

using CSVType = CSVDataManager::CSVType;

// A new game table needs an entry here as well as a load call in LoadCSVData. The Default_ types
// have no entry, so a look-up for them finds nothing.
constexpr std::pair<CSVType, std::string_view> kFileOfTable[] = {
    {CSVType::Language, "/Language.csv"},
    {CSVType::KeyValue, "/KeyValueInfo.csv"},
    {CSVType::MusicInfo, "/MusicInfo.csv"},
    {CSVType::PlayerLevel, "/PlayerLevel.csv"},
    {CSVType::MusicGroup, "/MusicGroup.csv"},
    {CSVType::BonusBox, "/BonusBox.csv"},
    {CSVType::BonusBoxReward, "/BonusBoxReward.csv"},
    {CSVType::MusicThema, "/MusicThemaInfo.csv"},
    {CSVType::ShopInfo, "/Shop.csv"},
    {CSVType::Mission, "/MissionInfo.csv"},
    {CSVType::ADInfo, "/ADInfo.csv"},
    {CSVType::AttendenceInfo, "/AttendanceInfo.csv"},
    {CSVType::LuckyBoxRewrd, "/LuckyBoxReward.csv"},
    {CSVType::GameServiceInfo, "/GameServiceInfo.csv"},
};

std::string PackagedTablePath(std::string_view name) {
    return std::string(CSVDataManager::CSV_BUNDLE_PATH).append(name);
}

// The table is assigned only after the read has returned, so a read that throws leaves its old
// rows in place.
template <class Row>
void LoadTable(const std::string& path, std::vector<Row>& table) {
    table = std::move(*SWUtility::CSVUtility::LoadList<Row>({path}));
}

template <class Row>
void LoadTable(const std::string& path, KeyedTable<Row>& table) {
    table = std::move(*SWUtility::CSVUtility::LoadDictionary<std::string, Row>({path}));
}

// The argument's type picks the LoadTable overload, a list or a map by string key. A
// std::runtime_error becomes false here, which is what stops the callers' chains.
template <class Table>
bool TryLoadTable(const std::string& path, Table& table) {
    try {
        LoadTable(path, table);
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
    // The && stops at the first table that fails, so the tables after it are not read. These names
    // carry no extension, in the same form that GetCSVFileName returns.
    _defaultLoadedDone = load("/Language", DEFAULT_LANGUAGE) && load("/MusicInfo", DEFAULT_MUSICINFO) &&
                         load("/MusicThemaInfo", DEFAULT_MUSIC_THEMAINFO) && load("/TitleBIInfo", DEFAULT_TITLEBIINFO);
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

std::string CSVDataManager::CSVDataPath(CSVType type) {
    for (const auto& [table, file] : kFileOfTable) {
        if (table == type) return PackagedTablePath(file);
    }
    return {};
}

std::string CSVDataManager::GetCSVFileName(CSVType type) {
    const std::string path = CSVDataPath(type);
    if (path.empty()) CommonDebug::Log("FileName is Null!!");
    // Cuts at the first dot, so neither the folder nor a file name may contain another one. For an
    // empty path find returns npos, and substr then gives an empty string.
    return path.substr(0, path.find('.'));
}

}  // namespace SW
