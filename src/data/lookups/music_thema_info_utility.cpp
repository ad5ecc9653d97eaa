/*
 * Finds the row of a song theme and loads its art through two caches, one for list backgrounds and
 * one for the animated backgrounds of a run. Each getter gives its cache the theme's number, the
 * file name from the row, the default name and a loader that turns a name into a resource path.
 */
#include "data/lookups/music_thema_info_utility.h"

#include "base/text/format.h"
#include "data/tables/csv_data_manager.h"
#include "data/tables/find_row.h"
#include "engine/animation/skeleton_data.h"
#include "engine/draw/images/sprite.h"
#include "engine/resources.h"

namespace SW {
namespace {

constexpr std::string_view kDefaultThema = "DefaultBG_01_01";

}  // namespace

MusicThemaInfoUtility& MusicThemaInfoUtility::Instance() {
    return engine::Global<MusicThemaInfoUtility>();
}

const std::vector<MusicThemaInfoCSVData>& MusicThemaInfoUtility::ThemaTableData() {
    return CSVDataManager::Instance().MUSIC_THEMAINFO;
}

const MusicThemaInfoCSVData* MusicThemaInfoUtility::GetThemaData(int themaIndex) {
    return FindRowByIndex(ThemaTableData(), themaIndex);
}

engine::SpriteRef MusicThemaInfoUtility::GetThemaListBgSprite(int themaIndex) {
    const auto* thema = GetThemaData(themaIndex);
    // A null name pointer tells the cache that the theme has no row. For the default name the
    // loader's path is Thema/ListBg/box_DefaultBG_01_01.
    return _listBackgrounds.Get(
        themaIndex, thema ? &thema->FileName : nullptr, kDefaultThema, [](std::string_view name) {
            return engine::LoadSprite(base::Format("{0}/box_{1}", LISTBG_THEMA_BUNDLE_PATH, name));
        });
}

std::shared_ptr<const engine::SkeletonData> MusicThemaInfoUtility::GetIngameThema(int themaIndex) {
    const auto* thema = GetThemaData(themaIndex);
    // The loader reads BundleName through the row, so it must not run for an unknown theme.
    const auto load = [thema](std::string_view name) {
        // The name appears twice in the path: bundle B and name N give
        // Thema/IngameBg/B/N/Skeleton/N.
        return engine::LoadResource<engine::SkeletonData>(
            base::Format("{0}/{1}/{2}/Skeleton/{2}", INGAME_THEMA_RESOURCE_PATH, thema->BundleName, name));
    };
    return _ingameBackgrounds.Get(themaIndex, thema ? &thema->FileName : nullptr, kDefaultThema, load);
}

void MusicThemaInfoUtility::ClearAllThemaData() {
    ClearAll_ListBgThema();
    ClearAll_InGameThema();
}

}  // namespace SW
