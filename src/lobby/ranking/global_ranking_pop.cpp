/*
 * Opens and closes the ranking popup and ties its list to the server's answer. OpenPop requests
 * the mission, and the callback then loads the list, or closes the popup if the request failed.
 */
#include "lobby/ranking/global_ranking_pop.h"

#include "lobby/ranking/global_ranking_list.h"
#include "lobby/ranking/ranking_share_pop.h"

namespace SW {

void GlobalRankingPop::OpenPop() {
    ShowAtOnce();
    // Registered before the request, so its answer cannot be missed; Close takes the registration
    // back.
    AddPacketBaseCallback();
    RequestInvitationMission();
}

void GlobalRankingPop::Close() {
    RemovePacketBaseCallback();
    HideAtOnce();
}

void GlobalRankingPop::OnClickShare() const {
    if (const auto card = RankingSharePop::CreatePopup()) card->OpenPop(SharePopType::Global_Rank);
}

void GlobalRankingPop::PacketResultCallback(PacketCode /*code*/, short result) {
    result == kResultDone ? _list->LoadData() : Close();
}

}  // namespace SW
