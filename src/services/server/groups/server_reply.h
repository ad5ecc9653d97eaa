// A successful reply as its receiver sees it, and what receivers share in applying one to the player.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/json/json.h"
#include "base/time/date_time.h"
#include "data/server_records/account_records.h"

namespace SW {

struct ServerReply {
    static constexpr int kNonAuthoritative = 203;
    static constexpr int kNoContent = 204;

    int status = 0;
    std::string data;

    // Throws base::JsonError unless the data is a T, so a receiver reads before it changes anything.
    template <class T>
    T Read() const {
        RequireObjectOrArray();
        return base::FromJson<T>(data);
    }

private:
    void RequireObjectOrArray() const;
};

namespace replies {

// The range check of wallet values. It logs a failure.
bool FitInt32(std::initializer_list<std::int64_t> values);
bool FitsInt32(const Shared::Models::Dto::WalletDto& wallet);
// To the nearest, halves to even, and no further than the 32-bit limits.
int ToInt32(double value);
int ToInt32(std::int64_t value);
// An empty text leaves `time` alone; an unreadable one gives the earliest date.
void ReadLocalTime(std::string_view text, base::DateTime& time);

// Of a wallet that has passed the range check.
void AdoptRubies(const Shared::Models::Dto::WalletDto& wallet);
void Save();
// The sound and the toast of a gift of rubies.
void AnnounceRubyReward();
// Tells the server the live AP.
void ReportAp();

}  // namespace replies
}  // namespace SW
