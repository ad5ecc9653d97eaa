// What the game server's replies leave for the screens: conflicting accounts and the last reward box. Not saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SW {

struct ConflictInfoData {
    struct UserData {
        std::string UserID;
        std::int64_t RealRuby = 0;
        std::int64_t EventRuby = 0;
        std::int64_t RealGold = 0;
        std::int64_t EventGold = 0;
        int Level = 0;
        int TotalStarCount = 0;
        int TotalCrownCount = 0;

        void Init(std::string userID, std::int64_t realRuby, std::int64_t eventRuby, std::int64_t realGold,
                  std::int64_t eventGold, int level, int totalStarCount, int totalCrownCount) {
            *this = {std::move(userID), realRuby, eventRuby,      realGold,
                     eventGold,         level,    totalStarCount, totalCrownCount};
        }
        std::int64_t TotalRuby() const { return RealRuby + EventRuby; }
        std::int64_t TotalGold() const { return RealGold + EventGold; }
    };

    std::vector<UserData> UserDataList;

    void Init(std::vector<UserData> list) { UserDataList = std::move(list); }
    void Clear() { UserDataList.clear(); }
};

struct RewardBoxInfoData {
    int rewardAP = 0;
    int rewardGold = 0;
    int rewardRuby = 0;
    // Of the advertisement that doubled the box.
    std::string adUID;

    void Init(int ap, int gold, int ruby, std::string aduid) { *this = {ap, gold, ruby, std::move(aduid)}; }
    void Clear() { *this = {}; }
};

}  // namespace SW
