#include "lobby/home/home_scroll_controller.h"

#include <vector>

#include "base/random.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "data/tables/csv_data_manager.h"

namespace SW {
namespace {

// A locked special song, by preference one that is marked as featured; -1 when none is locked.
int DrawFeaturedSong() {
    const int featured = SWUtility::MusicInfoUtility::GetSpecialFeaturedMusicIndex();
    if (featured >= 0) return featured;
    std::vector<int> locked;
    for (const MusicInfoCSVData* song : SWUtility::MusicInfoUtility::SpecialMusicList()) {
        if (!DataManager::PlayerInfo().SpecialMusicInfo.IsUnlock(song->Index)) locked.push_back(song->Index);
    }
    return locked.empty() ? -1 : Global<base::Random>().Pick(locked);
}

}  // namespace

void HomeScrollController::OnWake() {
    PreviewingList::OnWake();
    AddPlayDataBaseCallback();
    AddPacketBaseCallback();
}

void HomeScrollController::OnDestroy() {
    RemovePlayDataBaseCallback();
    RemovePacketBaseCallback();
}

void HomeScrollController::LoadData() {
    StopPreview();
    _tableData.clear();
    if (!CSVDataManager::Instance().LoadedDone()) return;

    // Once drawn, the song stays for as long as the program runs, unlocked or not.
    int& featured = SWUtility::GlobalValueUtility::HomeFeturedMusicIndex();
    if (featured < 1) featured = DrawFeaturedSong();

    _tableData.push_back({HomeListType::Roulet});
    if (featured >= 1) _tableData.push_back({HomeListType::SpecialMusic, featured});
    _tableData.push_back({HomeListType::MoreGame});
    _tableData.push_back({HomeListType::ADRuby});
    DataManager::RankingInfo().UpdateMyRankingInfo();
    UpdateContents();
}

float HomeScrollController::CellHeightAtIndex(int index) {
    if (!IsRow(index)) return 0;
    switch (_tableData[index].Type) {
        case HomeListType::FBLogin:
        case HomeListType::ADRuby:
            return _baseHeight;
        case HomeListType::Ranking:
            return _baseRankingHeight;
        case HomeListType::SpecialMusic:
        case HomeListType::Roulet:
        case HomeListType::MoreGame:
            return _baseMusicListHeight;
    }
    return 0;
}

// The rewards of the roulette and the AP shop's prices change what the rows offer too, while their popups cover them.
PlayDataBindings HomeScrollController::BindPlayData() {
    return {LOBBY::AD_FREE_RUBY,  LOBBY::UNLOCK_SPECIAL_MUSIC,     LOBBY::CHARGE_AP,
            MISSION::GET_MISSION, MISSION::ROULET_MISSON_COMPLETE, MISSION::ATTANDENCE_MISSON_COMPLETE};
}

void HomeScrollController::PlayDataResultCallback(PlayDataCode /*code*/, short result) {
    if (result == kResultDone) RefreshContents();
}

PacketBindings HomeScrollController::BindPackets() {
    return {PacketProtocol::MISSION::GET_MISSION, PacketProtocol::MISSION::ATTANDENCE_MISSON_COMPLETE};
}

void HomeScrollController::PacketResultCallback(PacketCode /*code*/, short result) {
    if (result == kResultDone) RefreshContents();
}

}  // namespace SW
