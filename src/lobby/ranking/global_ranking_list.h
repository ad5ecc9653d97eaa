// The list of the friends' ranking, and its rows: the leader, the others, and last the invitation reward.
#pragma once

#include <array>
#include <string>

#include "engine/animation/skeleton.h"
#include "engine/draw/images/image.h"
#include "services/server/packet_listener.h"
#include "ui/lists/table_view_controller.h"
#include "ui/text/common_text.h"

namespace SW {

enum class RankingListType { First_Rank, Normal, Reward };

struct RankingScrollItemInfo {
    // From 1.
    int RankIndex = 0;
    int StarCount = 0;
    int CrownCount = 0;
    int UserLV = 0;
    std::string fbID;
    std::string NickName;
    std::string ProfileURL;
    bool IsMe = false;
    RankingListType Type = RankingListType::Normal;
};

class GlobalRankingScrollItem : public TableViewCell<RankingScrollItemInfo> {
public:
    struct UserBlock {
        Ref<Object> myMark;
        Ref<engine::Image> profileImage;
        Ref<UI::CommonText> nickName, level, stars, crowns;
    };

    void UpdateContent(const RankingScrollItemInfo& info) override;
    void RefreshContent() override;
    void DownloadCompleted(const std::string& fbID, engine::SpriteRef picture) const;

    // Both by RankingListType; the reward row has no user.
    std::array<Ref<Object>, 3> _groups;
    std::array<UserBlock, 2> _users;
    Ref<engine::Skeleton> _sparkle;
    Ref<engine::Image> _rankBackground;
    // Second, third, and any other place.
    std::array<engine::SpriteRef, 3> _rankSprites;
    Ref<UI::CommonText> _rankText;

    Ref<UI::CommonText> _inviteText, _friendCountText, _rewardText;
    Ref<engine::Image> _rewardButtonFace;
    Color _waitingColor, _readyColor;

private:
    const UserBlock* UserOrLog(const char* complaint) const;
    void ShowRank() const;
    void ShowUser() const;
    void ShowReward() const;

    RankingScrollItemInfo _info;
};

class GlobalRankingPopScrollControler : public TableViewController<RankingScrollItemInfo>, public IPacketCallbackBase {
public:
    // The list that woke last.
    static Ref<GlobalRankingPopScrollControler>& Instance() { return Global<Ref<GlobalRankingPopScrollControler>>(); }

    void LoadData();
    void OnClickReward() const;
    float CellHeightAtIndex(int index) override;

    PacketBindings BindPackets() override;
    void PacketResultCallback(PacketCode code, short result) override;
    void OnWake() override;
    void OnDestroy() override { RemovePacketBaseCallback(); }

    float _baseFirstRankItemHeight = 0;
    float _baseNormalItemHeight = 0;
    float _baseRewardHeight = 0;
};

// Clears the record of the invitation mission and asks the server for it.
void RequestInvitationMission();

}  // namespace SW
