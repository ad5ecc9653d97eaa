// The live player record: level, energy, wallet, daily counters and songs. It never saves itself.
#pragma once

#include <cstdint>

#include "base/callback.h"
#include "base/time/date_time.h"
#include "data/player/user_info.h"
#include "data/records/special_music_info.h"

namespace SW {

enum class Currency { Ap, Gold, Ruby };

namespace GameData {

// Times are the device's local wall-clock times.
struct PlayerInfoData : BaseUserInfo {
    // The first song has been started from the first-play popup.
    bool IsFirstLogin = false;
    bool IsGetFBLoginReward = false;
    bool IsFirstPurchase = false;
    bool IsAdFree = false;
    // Not saved.
    int IsTutorialComplete = 0;
    // Within the current level.
    std::int64_t Exp = 0;
    // May exceed MaxAP, and may go below 0.
    int Ap = 0;
    // Despite its name, when the next point of AP is due.
    base::DateTime LastApUpdateTime;
    // Only a load or a server reply assigns these four; everything else goes through ChangeWallet.
    int EventRuby = 0;
    int RealRuby = 0;
    int EventGold = 0;
    int RealGold = 0;
    SpecialMusicInfoData SpecialMusicInfo;
    int ADFreeRubyCount = 0;
    base::DateTime NextADFreeRubyTime;
    int AttendenceUseCount = 0;
    base::DateTime NextAttendenceUseTime;
    base::DateTime NextRouletUseTime;

    // These only assign: nothing is bounded and nothing is saved.
    void SetIsCompleteTutorial(int value) { IsTutorialComplete = value; }
    void SetFirstLogin(bool value) { IsFirstLogin = value; }
    void SetGetFBLoginReward(bool value) { IsGetFBLoginReward = value; }
    void SetFirstPurchase(bool value) { IsFirstPurchase = value; }
    void SetAdFree(bool value) { IsAdFree = value; }
    void SetExp(std::int64_t value) { Exp = value; }
    void SetAp(int value) { Ap = value; }
    void SetRealGold(int value) { RealGold = value; }
    void SetEventGold(int value) { EventGold = value; }
    void SetRealRuby(int value) { RealRuby = value; }
    void SetEventRuby(int value) { EventRuby = value; }
    void SetADFreeRubyCount(int value) { ADFreeRubyCount = value; }
    void SetAttendenceUseCount(int value) { AttendenceUseCount = value; }
    void SetLastApUpdateTime(base::DateTime time) { LastApUpdateTime = time; }
    void SetNextADFreeRubyTime(base::DateTime time) { NextADFreeRubyTime = time; }
    void SetNextAttendenceUseTime(base::DateTime time) { NextAttendenceUseTime = time; }
    void SetNextRouletUseTime(base::DateTime time) { NextRouletUseTime = time; }

    int Gold() const { return Balance(Currency::Gold); }
    int Ruby() const { return Balance(Currency::Ruby); }
    // For gold and rubies, the event part plus the real part.
    int Balance(Currency currency) const;
    // Every gain (positive) and every payment (negative). Gold and rubies change in their real part alone, which goes
    // negative while the event part covers a payment.
    void ChangeWallet(Currency currency, int amount);
    // Changes nothing and gives false when the balance is below the price.
    [[nodiscard]] bool TryPay(Currency currency, int price);

    // Both are 0 without a row for the level.
    int MaxAP() const;
    int MaxExp() const;

    // Refills a used-up count once NextADFreeRubyTime has passed.
    bool IsValidADFreeRuby();
    base::TimeSpan NextADFreeRubyRemaindTime() const;
    bool IsValidAttendenceUse() const;
    base::TimeSpan NextAttendenceUseRemaindTime() const;
    bool IsValidRouletUse() const;
    // The cool-down of ROULETTET_RETRY_MINUITE minutes, beginning `delay` from now.
    void InitNextRouletUseTime(base::TimeSpan delay = {});
    base::TimeSpan NextRouletUseRemaindTime() const;

    // The time to the next point of AP. When one is due and there is room, charges it and calls `CheckCallback`.
    base::TimeSpan NextAPRemaindTime(const base::Action& CheckCallback = {});
    // The points that fell due during an absence. Moves the next charge time on, but leaves adding them to the caller.
    int GetChargedAPCount();

    // A new player's values. IsAdFree, NextRouletUseTime and the songs stay.
    void Clear();
};

struct IngameResultData {
    int MusicIndex = 0;
    int Score = 0;
    int GetStar = 0;
    int GetGold = 0;
    bool IsTutorial = false;
    int GetExp = 0;
    bool IsLevelUp = false;
};

}  // namespace GameData
}  // namespace SW
