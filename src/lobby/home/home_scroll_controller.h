// The home page's list: the roulette, a featured special song, the maker's other games and the free rubies.
#pragma once

#include "data/commands/play_data_listener.h"
#include "lobby/navigation/find_in_scene.h"
#include "lobby/songs/previewing_list.h"
#include "services/server/packet_listener.h"

namespace SW {

// The list never adds the first two, which belong to the social login.
enum class HomeListType : int { FBLogin = 0, Ranking = 1, SpecialMusic = 2, ADRuby = 3, Roulet = 5, MoreGame = 6 };

struct HomeScrollItemInfo {
    HomeListType Type = HomeListType::MoreGame;
    // Of a SpecialMusic row.
    int MusicIndex = 0;
    bool isPrevPlay = false;
};

class HomeScrollController : public PreviewingList<HomeScrollItemInfo>,
                             public IPlayDataCallbackBase,
                             public IPacketCallbackBase {
public:
    static Ref<HomeScrollController> Instance() { return FindInScene<HomeScrollController>(); }

    void LoadData();
    void RefreshContents() { RefreshContentList(); }
    float CellHeightAtIndex(int index) override;

    PlayDataBindings BindPlayData() override;
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    PacketBindings BindPackets() override;
    void PacketResultCallback(PacketCode code, short result) override;

    void OnWake() override;
    void OnDestroy() override;

    float _baseHeight = 0;
    float _baseMusicListHeight = 0;
    float _baseRankingHeight = 0;
};

}  // namespace SW
