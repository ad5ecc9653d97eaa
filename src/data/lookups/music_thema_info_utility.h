// The song themes and their art: a background for the song's list cell, and an animated one for its run.
#pragma once

#include <string_view>
#include <vector>

#include "data/lookups/row_art_cache.h"
#include "data/tables/music_rows.h"

namespace engine {
struct SkeletonData;
struct Sprite;
}  // namespace engine

namespace SW {

class MusicThemaInfoUtility {
public:
    static constexpr std::string_view LISTBG_THEMA_BUNDLE_PATH = "Thema/ListBg";
    static constexpr std::string_view INGAME_THEMA_RESOURCE_PATH = "Thema/IngameBg";

    static MusicThemaInfoUtility& Instance();

    static const std::vector<MusicThemaInfoCSVData>& ThemaTableData();
    // These three give null for an unknown theme. A theme without art of its own has the default theme's.
    static const MusicThemaInfoCSVData* GetThemaData(int themaIndex);
    std::shared_ptr<const engine::Sprite> GetThemaListBgSprite(int themaIndex);
    std::shared_ptr<const engine::SkeletonData> GetIngameThema(int themaIndex);

    void ClearAll_ListBgThema() { _listBackgrounds.Clear(); }
    void ClearAll_InGameThema() { _ingameBackgrounds.Clear(); }
    void ClearAllThemaData();

private:
    RowArtCache<engine::Sprite> _listBackgrounds;
    RowArtCache<engine::SkeletonData> _ingameBackgrounds;
};

}  // namespace SW
