/*
 * Fills the home page, answers its buttons and follows the server's replies. LoadMenuItem chooses
 * the song, loads the offers and closes the service menu; the chosen index is kept for the play
 * button. The service menu moves between three states, and its entries work only while it is fully
 * open. Replies from the server start the next request in a chain, whose end reloads the offers
 * and closes the loading block.
 */
#include "lobby/home/home_menu_item.h"

#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "lobby/ranking/global_ranking_pop.h"
#include "lobby/songs/song_title.h"
#include "lobby/wallet/song_start.h"
#include "services/games/game_service_manager.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"
#include "ui/overlay/loading_block_utility.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {
namespace {

constexpr int kGlobalRankingSize = 100;

}  // namespace

void HomeMenuItem::LoadMenuItem() {
    ShowDefaultSong();
    _HomeBottomUICtrl->LoadData();
    SetPlayServiceUI(GameServicePlatForm::PlayService);
}

void HomeMenuItem::ShowDefaultSong() {
    _defaultMusicIndex = SWUtility::MusicGroupInfoUtility::GetDefaultMusicIndex();
    // A negative index means that the group names no default, so the player's own data decides.
    if (_defaultMusicIndex < 0) _defaultMusicIndex = DataManager::PlayerInfo().MusicInfo.GetHomeDefaultPlayMusicIndex();

    // For an unknown index the texts and the musician stay as they were.
    if (const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(_defaultMusicIndex)) {
        _musicTitle->SetText(song->NumberedTitle());
        _musicArtist->SetText(song->Artist());
        const auto instrument = static_cast<std::size_t>(song->instrumentType);
        if (instrument < _topCharSpinData.size()) _topCharSkeleton->SetData(_topCharSpinData[instrument]);
    }
    // Comes after SetData, so that the animations run on the new musician: the intro once, then
    // idle in a loop.
    SWUtility::SkeletonUtility::SetAnimation(_topCharSkeleton, 0, "intro", false);
    SWUtility::SkeletonUtility::AddAnimation(_topCharSkeleton, 0, "idle", true);
}

void HomeMenuItem::OnClickPlay() {
    SongStart::Play(_defaultMusicIndex, "Home");
}

void HomeMenuItem::SetPlayServiceUI(GameServicePlatForm platform) {
    const auto setIcon = [index = static_cast<std::size_t>(platform)](Ref<engine::Image> icon, const auto& sprites) {
        if (index < sprites.size()) icon->sprite = sprites[index];
    };
    setIcon(_playServiceMainIconImg, _playServiceMainIconSpr);
    setIcon(_achievemnetsIconImg, _achievementsIconSpr);
    setIcon(_leaderBoardIconImg, _leaderBoardIconSpr);
    // Hides the menu in no time and without a callback, which is why the state is set by hand on
    // the next line.
    _playServiceMenuObj->DisAppearAction(0, 0, {}, AlphaObjectState::FadeOut);
    _PlayServiceMenuOpenState = PlayServiceActiveState::Disable;
}

void HomeMenuItem::OnClickPlayService() {
    using enum PlayServiceActiveState;
    if (_PlayServiceMenuOpenState == None) return;
    // One step reads the old state and sets None, so further taps are ignored during the move.
    // From Disable the menu opens, from Enable it closes.
    const bool opens = std::exchange(_PlayServiceMenuOpenState, None) == Disable;
    // The end state is read from the object itself, not from what the tap asked for.
    const auto settle =
        Tie(this, [this] { _PlayServiceMenuOpenState = _playServiceMenuObj->IsAppear() ? Enable : Disable; });
    constexpr float kSeconds = AppearDisappearMoveObject::kDefaultTime;
    if (opens) {
        _playServiceMenuObj->AppearAction(kSeconds, 0, settle, AlphaObjectState::FadeIn);
    } else {
        _playServiceMenuObj->DisAppearAction(kSeconds, 0, settle, AlphaObjectState::FadeOut);
    }
}

void HomeMenuItem::OnClickAchievements() {
    // A tap on an entry that is still sliding is dropped.
    if (_PlayServiceMenuOpenState != PlayServiceActiveState::Enable) return;
    GameServiceManager::Instance()->OpenGameServiceUI(GameServiceManager::GameServiceType::Achievements);
}

void HomeMenuItem::OnClickLeaderBoard() {
    if (_PlayServiceMenuOpenState != PlayServiceActiveState::Enable) return;
    GameServiceManager::Instance()->OpenGameServiceUI(GameServiceManager::GameServiceType::LeaderBoard);
}

void HomeMenuItem::OnClickRanking() {
    if (DataManager::RankingInfo().RankingList.empty()) return;
    if (const Ref<GlobalRankingPop> popup = GlobalRankingPop::CreatePopup()) popup->OpenPop();
}

PacketBindings HomeMenuItem::BindPackets() {
    using namespace PacketProtocol;
    return {ACCOUNT::RESISTER_EXTERNAL_TOKEN, FRIEND::REQ_UPDATE_FRIEND_INFO, LEADERBOARD::REQ_UPDATE_RANKING,
            LEADERBOARD::GET_GLOBAL_RANKING, LEADERBOARD::GET_SIMPLE_MUSIC_RANKING};
}

// After a social login each reply asks for the next: the friends, the ranking's update, the ranking, the songs' ranks.
void HomeMenuItem::PacketResultCallback(PacketCode code, short result) {
    using namespace PacketProtocol;
    // The page listens from OnWake to OnDestroy, so replies reach it while another page is
    // selected too; those are ignored here.
    const bool isShown = SWUtility::GlobalValueUtility::gSelectedBottomMenu() == BottomMenuType::BM_Home;
    if (!isShown || !Owner().IsActiveInHierarchy()) return;

    const bool isLast = code == LEADERBOARD::GET_SIMPLE_MUSIC_RANKING;
    const auto* rankings = PacketManager::Group<LeaderBoardPacket>();
    // Without the ranking's packet group no further request is sent.
    if (result == kResultDone && rankings) {
        if (code == FRIEND::REQ_UPDATE_FRIEND_INFO) rankings->SendReqUpdateRanking();
        if (code == LEADERBOARD::REQ_UPDATE_RANKING) rankings->SendReqGlobalRanking(kGlobalRankingSize);
        if (code == LEADERBOARD::GET_GLOBAL_RANKING) rankings->SendReqSimpleRankingInfo();
    }
    if (result == kResultDone && isLast) _HomeBottomUICtrl->LoadData();
    const bool hasFailed = result != kResultDone && code != FRIEND::REQ_UPDATE_FRIEND_INFO;
    // The block stays up between the replies of the chain. It closes after the last one, whatever
    // its result, or at a failure other than that of the friends' update.
    if (isLast || hasFailed) SWUtility::LoadingBlockUtility::CloseLoading();
}

}  // namespace SW
