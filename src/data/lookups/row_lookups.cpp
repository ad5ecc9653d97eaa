/*
 * Answers look-ups in the small tables, all of which live in the one CSVDataManager. One function
 * per table hands out its vector by reference, and the look-ups go through that function, so the
 * table's member is named in one place. A row comes back as a pointer that the caller must test
 * for null and must not keep across a refill of the table, while the text look-ups give a copy.
 */
#include "data/lookups/row_lookups.h"

#include "base/random.h"
#include "base/text/enum_names.h"
#include "data/tables/csv_data_manager.h"
#include "data/tables/find_row.h"
#include "engine/core/globals.h"

namespace SWUtility {

const std::vector<SW::BonusBoxCSVData>& BonusBoxUtility::BonusBoxTableData() {
    return SW::CSVDataManager::Instance().BONUSBOXINFO;
}

const std::vector<SW::BonusBoxRewardCSVData>& BonusBoxUtility::BonusBoxRewardTableData() {
    return SW::CSVDataManager::Instance().BONUSBOX_REWARDINFO;
}

const SW::BonusBoxCSVData* BonusBoxUtility::GetBonusBox(int boxIndex) {
    return SW::FindRowByIndex(BonusBoxTableData(), boxIndex);
}

const SW::BonusBoxRewardCSVData* BonusBoxUtility::GetRewardData(int rewardIndex) {
    return SW::FindRowByIndex(BonusBoxRewardTableData(), rewardIndex);
}

const std::vector<SW::LuckyBoxRewardCSVData>& LuckyBoxUtility::LuckyBoxRewardTableData() {
    return SW::CSVDataManager::Instance().LUCKYBOX_REWARDINFO;
}

const SW::LuckyBoxRewardCSVData* LuckyBoxUtility::GetLuckyBox(int index) {
    return SW::FindRowByIndex(LuckyBoxRewardTableData(), index);
}

// An empty table is answered before the pick, as it has no row whose address could be given.
const SW::LuckyBoxRewardCSVData* LuckyBoxUtility::GetLuckyBoxRandom() {
    const auto& rows = LuckyBoxRewardTableData();
    return rows.empty() ? nullptr : &engine::Global<base::Random>().Pick(rows);
}

const std::vector<SW::MissionCSVData>& MissionInfoUtility::BonusBoxTableData() {
    return SW::CSVDataManager::Instance().MISSIONINFO;
}

const SW::MissionCSVData* MissionInfoUtility::GetMissionCSVData(int missionIndex) {
    return SW::FindRowByIndex(BonusBoxTableData(), missionIndex);
}

const std::vector<SW::ADInfoCSVData>& ADInfoUtility::ADInfoTableData() {
    return SW::CSVDataManager::Instance().ADINFO;
}

// An empty text can mean a missing row or a row without an ID; the caller can't tell which.
std::string ADInfoUtility::GetADID(int adFormat) {
    const auto* row = SW::FindRow(ADInfoTableData(), &SW::ADInfoCSVData::adFormat, adFormat);
    return row ? row->GetADID() : "";
}

const std::vector<SW::TitleBIInfoCSVData>& TitleBIInfoUtility::TitleBIInfoTableData() {
    return SW::CSVDataManager::Instance().DEFAULT_TITLEBIINFO;
}

// The table names its languages in text, so the enum value is turned into its name first. Renaming
// an enumerator without changing the table would make this give an empty text.
std::string TitleBIInfoUtility::GetBIFileName(SW::LanguageType type) {
    const auto* row = SW::FindRow(TitleBIInfoTableData(), &SW::TitleBIInfoCSVData::LanguageType, base::EnumName(type));
    return row ? row->FileName : "";
}

const std::vector<SW::GameServiceInfoCSVData>& GameServiceInfoUtility::GameServiceInfoTableData() {
    return SW::CSVDataManager::Instance().GAMESERVICEINFO;
}

}  // namespace SWUtility
