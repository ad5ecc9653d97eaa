/*
 * Shows the ranking popups, the share cards, the consent screen and the default profile pictures
 * without a server. Made-up records go through the packet manager's receiving call, and then the
 * game's own popups are opened on them. OnlineDemo sits on the page's object, carries the button
 * actions and remembers the chosen language until the consent screen is asked for. The rankings
 * must be delivered before a popup opens.
 */
#include <nlohmann/json.hpp>

#include "app/gallery/pages.h"
#include "base/json/json.h"
#include "base/text/enum_names.h"
#include "data/player/data_manager.h"
#include "data/server_records/mission_records.h"
#include "data/server_records/ranking_records.h"
#include "data/tables/csv_data_manager.h"
#include "engine/application.h"
#include "lobby/ranking/global_ranking_pop.h"
#include "lobby/ranking/music_ranking_pop.h"
#include "lobby/ranking/profile/profile_image_utility.h"
#include "lobby/ranking/ranking_share_pop.h"
#include "services/consent/consent_screen.h"
#include "services/server/packet_manager.h"
#include "ui/widgets/drop_down_list.h"

namespace app::gallery {

using namespace ui;

namespace {

namespace dto = Shared::Models::Dto;
namespace localization = KestrelGames::Utils::Localization;

constexpr int kRankedSong = 2;
// Lies outside the songs 2 to 9 that ReceiveRankings fills in, so its popup opens with no record
// from this page.
constexpr int kUnrankedSong = 1;
constexpr const char* kFriends[] = {"Mina",    "Jonas", "さくら",    "You", "Amélie",
                                    "Дмитрий", "สมชาย", "Oluwaseun", "지우"};
// Must be the index of "You" in kFriends, because the loop below uses the place, counted from 0,
// as the user id too.
constexpr int kMyPlace = 3;

// Plays the game server, which the gallery cannot reach. The gallery loads no save, so none of this is ever saved.
void Reply(SW::PacketCode code, const auto& record) {
    SW::PacketManager::Instance()->OnRecv(code, {{"code", 200}, {"data", base::ToJson(record)}}, false);
}

// Puts the player's id and song records in place first, then delivers the friends' ranking, and
// after that updates the player's own ranking. The song ranking comes last.
void ReceiveRankings() {
    SW::GameData::PlayerInfoData& player = SW::DataManager::PlayerInfo();
    player.UserID = kMyPlace;
    player.Level = 6;
    for (int song = kRankedSong; song < kRankedSong + 8; ++song)
        player.MusicInfo.SetMusicInfo(song, 3, 1, 1180, false, false);

    std::vector<dto::RankByCrownDto> friends;
    dto::ListRankByCrownDto song{.StageId = kRankedSong};
    for (int place = 0; place < std::ssize(kFriends); ++place) {
        const dto::RankDto who{place, place, std::to_string(place), kFriends[place]};
        // Place 0 has 20 crowns and 48 stars, place 3 has 8 and 30, and place 8 has 0 and 0, where
        // max keeps the crowns from going below zero.
        const double crowns = std::max(0, 20 - 4 * place), stars = 48 - 6 * place;
        friends.push_back({who, crowns, stars, 9 - place});
        // Both values are doubles, so the divisions keep their fractions. Place 3 gets min(3, 30 /
        // 6) = 3 stars, ceil(8 / 8) = 1 crown and a score of 30 * 41 = 1230.
        song.Data.push_back({who, std::min(3.0, stars / 6), std::ceil(crowns / 8), stars * 41});
    }
    Reply(SW::PacketProtocol::LEADERBOARD::GET_GLOBAL_RANKING, friends);
    SW::DataManager::RankingInfo().UpdateMyRankingInfo();
    Reply(SW::PacketProtocol::LEADERBOARD::GET_MUSIC_RANKING_INGAME, song);
}

// Option 0 is the device's language and option 1 the first value of the enum. The list shown and
// the lookup in OpenConsent both come from here, so an index means the same in both.
std::vector<std::string> LanguageOptions() {
    std::vector<std::string> options{"Device"};
    for (const auto code : base::EnumValues<localization::SupportedLanguages>())
        options.push_back(base::EnumName(code));
    return options;
}

class OnlineDemo : public Component {
public:
    void OnWake() override {
        if (!SW::CSVDataManager::Instance().LoadedDone()) SW::CSVDataManager::Instance().LoadCSVData();
    }

    void OpenSongRanking(int song) const {
        ReceiveRankings();
        SW::MusicRankingPop::CreatePopup()->OpenPop(song);
    }

    void OpenFriendRanking() const {
        ReceiveRankings();
        SW::GlobalRankingPop::CreatePopup()->OpenPop();
        // Unlike the rankings, the mission reply is sent once the popup is open.
        Reply(SW::PacketProtocol::MISSION::GET_MISSION,
              dto::MissionDto{.Id = 1, .Status = dto::MissionStatus::Complete});
    }

    void OpenCard(SW::SharePopType type) const {
        ReceiveRankings();
        SW::RankingSharePop::CreatePopup()->OpenPop(type, kRankedSong);
    }

    // Just stores the choice, which takes effect the next time OpenConsent runs.
    void ChooseLanguage(int option) { _option = option; }

    void OpenConsent() const {
        using KestrelGames::Consent::ConsentScreen;
        // Removes the stored preference before the screen is built, so that an earlier answer is
        // not found there.
        engine::application::Preferences().Remove(ConsentScreen::CONSENT_PREF_KEY);
        Ref<ConsentScreen> screen;
        engine::Build([&] { screen = KestrelGames::Consent::BuildConsentScreen(); });
        // The device's language is found first and a chosen one then overrides it. The screen was
        // built before either, so its text has to be refreshed before it is shown.
        localization::LocalizationManager::FindDeviceLanguage();
        if (_option > 0) localization::LocalizationManager::ForceLanguage(LanguageOptions().at(_option));
        screen->RefreshText();
        screen->StartRoutine(screen->Show());
    }

private:
    int _option = 0;
};

void AddProfilePictures(const Column& card) {
    namespace profiles = SW::ProfileImageUtility;
    const Row row(card, {.gap = 6, .height = 56});
    // Pictures are numbered from 1, and the last number is included.
    for (int index = 1; index <= profiles::kDefaultPictures; ++index) {
        profiles::SetProfileImage(row.Add(Sized(56, 56, Solid(theme::kWhite))), profiles::ProfileImageType::Default, "",
                                  index);
    }
}

}  // namespace

void OnlinePage(const Column& page) {
    // Added before the buttons, as their actions are bound to it.
    auto& demo = page.object->Add<OnlineDemo>();

    const Row rankings(Section(page, "Rankings"), {});
    rankings.Add(TryButton("Song", BIND(demo, OnlineDemo::OpenSongRanking, kRankedSong)));
    rankings.Add(TryButton("No data", BIND(demo, OnlineDemo::OpenSongRanking, kUnrankedSong)));
    rankings.Add(TryButton("Friends", BIND(demo, OnlineDemo::OpenFriendRanking)));

    const Row cards(Section(page, "Share card"), {});
    cards.Add(TryButton("Song", BIND(demo, OnlineDemo::OpenCard, SW::SharePopType::Music_Rank)));
    cards.Add(TryButton("Friends", BIND(demo, OnlineDemo::OpenCard, SW::SharePopType::Global_Rank)));

    const Row consent(Section(page, "Consent screen"), {});
    consent.Add(DropDownList(LanguageOptions(), BIND(demo, OnlineDemo::ChooseLanguage)));
    consent.Add(TryButton("Ask", BIND(demo, OnlineDemo::OpenConsent)));

    AddProfilePictures(Section(page, "Profile pictures"));
}

}  // namespace app::gallery
