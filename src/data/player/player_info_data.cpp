/*
 * Works out balances, payments, waiting times and AP charging on the player record. Tunable
 * numbers come from the key-value table and level limits from the level table, so both must be
 * filled before these methods give useful results. Waits are kept as due times and compared with
 * the device's clock on each call, so no timer runs here.
 */
#include "data/player/player_info_data.h"

#include <algorithm>
#include <limits>

#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "data/records/remaining_time.h"
#include "frame/logging/common_debug.h"

namespace SW::GameData {
namespace {

using base::DateTime;
using base::TimeSpan;

int Tuning(const char* key) {
    return SWUtility::KeyValueInfoUtility::GetValue<int>(key);
}

// Sums are made in 64 bits and then cut to the range of int: 2,000,000,000 + 500,000,000 gives
// 2,147,483,647 instead of overflowing.
int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

int PlayerInfoData::Balance(Currency currency) const {
    if (currency == Currency::Gold) return Saturated(std::int64_t{EventGold} + RealGold);
    if (currency == Currency::Ruby) return Saturated(std::int64_t{EventRuby} + RealRuby);
    return Ap;
}

void PlayerInfoData::ChangeWallet(Currency currency, int amount) {
    int& part = currency == Currency::Gold ? RealGold : currency == Currency::Ruby ? RealRuby : Ap;
    // With 100 event and 20 real rubies, paying 50 leaves the real part at -30 and the balance at
    // 70.
    part = Saturated(std::int64_t{part} + amount);
}

bool PlayerInfoData::TryPay(Currency currency, int price) {
    if (Balance(currency) < price) return false;
    ChangeWallet(currency, -price);
    return true;
}

int PlayerInfoData::MaxAP() const {
    return SWUtility::PlayerLevelUtility::GetMaxAp(Level);
}

int PlayerInfoData::MaxExp() const {
    return SWUtility::PlayerLevelUtility::GetNextExp(Level);
}

// Asking can change the record: it may refill the count. It neither uses up a try nor moves
// NextADFreeRubyTime.
bool PlayerInfoData::IsValidADFreeRuby() {
    if (ADFreeRubyCount > 0) return true;
    if (NextADFreeRubyTime >= DateTime::Now()) return false;
    ADFreeRubyCount = Tuning("FREE_RUBY_AD_COUNT");
    return true;
}

TimeSpan PlayerInfoData::NextADFreeRubyRemaindTime() const {
    return TimeUntil(NextADFreeRubyTime);
}

// Needs both a passed time and a count left; unlike the free rubies, the count is not refilled
// here.
bool PlayerInfoData::IsValidAttendenceUse() const {
    return NextAttendenceUseTime < DateTime::Now() && AttendenceUseCount > 0;
}

TimeSpan PlayerInfoData::NextAttendenceUseRemaindTime() const {
    return TimeUntil(NextAttendenceUseTime);
}

bool PlayerInfoData::IsValidRouletUse() const {
    return NextRouletUseTime <= DateTime::Now();
}

void PlayerInfoData::InitNextRouletUseTime(TimeSpan delay) {
    const double minutes = SWUtility::KeyValueInfoUtility::GetValue<double>("ROULETTET_RETRY_MINUITE");
    NextRouletUseTime = (DateTime::Now() + delay).AddMinutes(minutes);
}

TimeSpan PlayerInfoData::NextRouletUseRemaindTime() const {
    return TimeUntil(NextRouletUseTime);
}

// Charges at most one point per call, however late, and starts a new period from now. After an
// absence GetChargedAPCount must therefore run first, or the overdue points are lost. The call
// that charges returns zero; the next one gives the new wait.
TimeSpan PlayerInfoData::NextAPRemaindTime(const base::Action& CheckCallback) {
    const DateTime now = DateTime::Now();
    if (LastApUpdateTime > now) return LastApUpdateTime - now;
    if (Ap < MaxAP()) {
        ChangeWallet(Currency::Ap, 1);
        LastApUpdateTime = now.AddMinutes(Tuning("AP_CHARGE_MIN"));
        // Called last, so that it sees the new AP and due time.
        CheckCallback();
    }
    return {};
}

// The next point is due after the part of a period that has run, not the part that is left, plus its seconds again:
// 12 min 30 s late with a period of 5 min gives 2 points and a wait of 3 min.
int PlayerInfoData::GetChargedAPCount() {
    const DateTime now = DateTime::Now();
    if (Ap >= MaxAP() || now <= LastApUpdateTime) return 0;

    const TimeSpan elapsed = now - LastApUpdateTime;
    const double minutes = elapsed.TotalMinutes();
    const int period = Tuning("AP_CHARGE_MIN");
    CommonDebug::Logf("ts.TotalMinutes {0}, DateNow {1}, NextChargeTime {2}", minutes, now, LastApUpdateTime);

    // A period of 0, as from a missing setting, would divide by zero, so it charges nothing. The
    // count is not limited to the room below MaxAP.
    const int count = period == 0 ? 0 : Saturated(static_cast<std::int64_t>(minutes) / period);
    const double rest = minutes - static_cast<double>(count) * period;
    CommonDebug::Logf("addmin {0}, addsecond {1}", rest, elapsed.Seconds());

    if (rest > 0) LastApUpdateTime = now.AddMinutes(rest);
    LastApUpdateTime = LastApUpdateTime.AddSeconds(elapsed.Seconds());
    CommonDebug::Logf("addApCount {0}, DateNow {1}, NextChargeTime {2}", count, now, LastApUpdateTime);
    return count;
}

void PlayerInfoData::Clear() {
    IsFirstLogin = IsGetFBLoginReward = IsFirstPurchase = false;
    Level = 1;
    Exp = 0;
    Ap = Tuning("FIRST_AP");
    EventGold = EventRuby = 0;
    RealGold = Tuning("FIRST_GOLD");
    RealRuby = Tuning("FIRST_RUBY");
    ADFreeRubyCount = Tuning("FREE_RUBY_AD_COUNT");
    AttendenceUseCount = Tuning("ROULETTET_DAYLIMIT_COUNT");
    // With the AP time set to now, the next point is due at once if there is room below MaxAP.
    NextADFreeRubyTime = LastApUpdateTime = NextAttendenceUseTime = DateTime::Now();
}

}  // namespace SW::GameData
