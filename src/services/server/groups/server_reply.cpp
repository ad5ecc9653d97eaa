#include "services/server/groups/server_reply.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/text/strings.h"
#include "base/text/utf8.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "frame/logging/common_debug.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"
#include "ui/message/instance_message_utility.h"

namespace SW {

// Otherwise "null" would read as a record of zeros, and empty a wallet.
void ServerReply::RequireObjectOrArray() const {
    const std::string_view text = base::Trim(base::WithoutByteOrderMark(data));
    if (!text.starts_with('{') && !text.starts_with('[')) throw base::JsonError("the reply holds no record");
}

namespace replies {

bool FitInt32(std::initializer_list<std::int64_t> values) {
    if (std::ranges::all_of(values, [](std::int64_t value) { return std::in_range<int>(value); })) return true;
    CommonDebug::Log("int32 허용범위 초과");
    return false;
}

bool FitsInt32(const Shared::Models::Dto::WalletDto& wallet) {
    return FitInt32({wallet.RealGold, wallet.EventGold, wallet.RealRuby, wallet.EventRuby});
}

int ToInt32(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

int ToInt32(std::int64_t value) {
    return ToInt32(static_cast<double>(value));
}

void ReadLocalTime(std::string_view text, base::DateTime& time) {
    if (text.empty()) return;
    time = base::DateTimeOffset::TryParse(text).value_or(base::DateTimeOffset::MinValue()).LocalDateTime();
    CommonDebug::Logf("offsetTime {0}", time);
}

void AdoptRubies(const Shared::Models::Dto::WalletDto& wallet) {
    DataManager::PlayerInfo().RealRuby = ToInt32(wallet.RealRuby);
    DataManager::PlayerInfo().EventRuby = ToInt32(wallet.EventRuby);
}

void Save() {
    OffLineDataManager::Instance().SaveGameData();
}

void AnnounceRubyReward() {
    SoundManagerEntryExtension::Play(FXSound::GetRuby);
    SWUtility::InstanceMessageUtility::Toast("GAIN_REWARD_MSG");
}

void ReportAp() {
    if (const auto* group = PacketManager::Group<PlayerPacket>()) {
        group->SendUpdatePlayerInfo("Ap", DataManager::PlayerInfo().Ap);
    }
}

}  // namespace replies
}  // namespace SW
