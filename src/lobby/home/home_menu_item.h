// The home page: the song to play next with its musician, the game-service menu, and the list of the day's offers.
#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/draw/images/image.h"
#include "engine/text/text.h"
#include "lobby/home/home_scroll_controller.h"
#include "lobby/navigation/base_lobby_menu_item.h"
#include "services/server/packet_listener.h"
#include "ui/movers/appear_disappear_move_object.h"

namespace SW {

class SongTitle;

class HomeMenuItem : public BaseLobbyMenuItem, public IPacketCallbackBase {
public:
    enum class GameServicePlatForm { PlayService, GameCenter };
    // None while the menu moves.
    enum class PlayServiceActiveState { None, Enable, Disable };

    void LoadMenuItem() override;

    void OnClickPlay();
    void OnClickPlayService();
    void OnClickAchievements();
    void OnClickLeaderBoard();
    void OnClickRanking();
    // There is no social login to start.
    void OnClickFBLogIn() {}

    PacketBindings BindPackets() override;
    void PacketResultCallback(PacketCode code, short result) override;

    void OnWake() override { AddPacketBaseCallback(); }
    void OnDestroy() override { RemovePacketBaseCallback(); }

    Ref<engine::Skeleton> _topCharSkeleton;
    // By InstrumentType.
    std::vector<engine::SkeletonDataRef> _topCharSpinData;
    Ref<SongTitle> _musicTitle;
    Ref<engine::Text> _musicArtist;
    Ref<AppearDisappearMoveObject> _playServiceMenuObj;
    Ref<engine::Image> _playServiceMainIconImg, _achievemnetsIconImg, _leaderBoardIconImg;
    // By GameServicePlatForm. A platform without a sprite keeps the icon as it is.
    std::vector<engine::SpriteRef> _playServiceMainIconSpr, _achievementsIconSpr, _leaderBoardIconSpr;
    Ref<HomeScrollController> _HomeBottomUICtrl;

private:
    void ShowDefaultSong();
    void SetPlayServiceUI(GameServicePlatForm platform);

    int _defaultMusicIndex = 1;
    PlayServiceActiveState _PlayServiceMenuOpenState = PlayServiceActiveState::Disable;
};

Ref<HomeMenuItem> BuildHomePage(Ref<Object> pages);

}  // namespace SW
