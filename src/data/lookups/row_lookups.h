// The plain look-ups of the small tables. Each gives null, or an empty text, when no row matches.
#pragma once

#include <string>
#include <vector>

#include "data/language/language_type.h"
#include "data/tables/reward_rows.h"
#include "data/tables/shop_rows.h"
#include "data/tables/text_rows.h"

namespace SWUtility {

namespace BonusBoxUtility {
const std::vector<SW::BonusBoxCSVData>& BonusBoxTableData();
const std::vector<SW::BonusBoxRewardCSVData>& BonusBoxRewardTableData();
const SW::BonusBoxCSVData* GetBonusBox(int boxIndex);
const SW::BonusBoxRewardCSVData* GetRewardData(int rewardIndex);
}  // namespace BonusBoxUtility

namespace LuckyBoxUtility {
const std::vector<SW::LuckyBoxRewardCSVData>& LuckyBoxRewardTableData();
const SW::LuckyBoxRewardCSVData* GetLuckyBox(int index);
const SW::LuckyBoxRewardCSVData* GetLuckyBoxRandom();
}  // namespace LuckyBoxUtility

namespace MissionInfoUtility {
// Despite its name, the mission table.
const std::vector<SW::MissionCSVData>& BonusBoxTableData();
const SW::MissionCSVData* GetMissionCSVData(int missionIndex);
}  // namespace MissionInfoUtility

namespace ADInfoUtility {
const std::vector<SW::ADInfoCSVData>& ADInfoTableData();
// The advertisement unit of a format: 1 is an interstitial, 2 a rewarded video.
std::string GetADID(int adFormat);
}  // namespace ADInfoUtility

namespace TitleBIInfoUtility {
const std::vector<SW::TitleBIInfoCSVData>& TitleBIInfoTableData();
std::string GetBIFileName(SW::LanguageType type);
}  // namespace TitleBIInfoUtility

namespace GameServiceInfoUtility {
const std::vector<SW::GameServiceInfoCSVData>& GameServiceInfoTableData();
}

}  // namespace SWUtility
