// How fast the shipped songs, levels and prices let a player get on.
#include "content/tables/shipped_tables.h"
#include "data/commands/ingame_play_data.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/resources.h"
#include "play/chart_format/guitar_json_data.h"

namespace SW {
namespace {

// The score up to the song's second star, which its last step point gives.
int TwoStarScore(const MusicInfoCSVData& song) {
    const auto chart = engine::LoadResource<engine::TextResource>("GuitarMode/" + song.MusicFileName);
    int score = 0, atLastStepPoint = 0;
    for (const GuitarNoteInfo& entry : GuitarJsonData::FromJson(chart->text).GuitarNoteList) {
        score += entry.GetNoteScorePoint();
        if (entry.NoteType == SWUtility::NoteType::Event) atLastStepPoint = score;
    }
    return atLastStepPoint;
}

// Plays the song on offer and loses it after two stars: no bonus tile, advertisement or roulette helps.
void PlayFairly(int runs) {
    for (int run = 0; run < runs; ++run) {
        const int index = SWUtility::MusicGroupInfoUtility::GetDefaultMusicIndex();
        const int score = TwoStarScore(*SWUtility::MusicInfoUtility::GetMusicInfoData(index));
        PlayDataManager::Ingame().InGameResult({.musicIndex = index, .score = score, .getStar = 2});
    }
}

TEST_F(ShippedTables, AFairPlayerReachesLevelTwoInThreeRunsAndASpecialSongInTen) {
    using SWUtility::MusicInfoUtility::CanUnlockSpecialMusicWithGold;
    OffLineDataManager::Instance().LoadGameData();
    EXPECT_GE(DataManager::PlayerInfo().Ap, 20);
    PlayFairly(3);
    EXPECT_EQ(DataManager::PlayerInfo().Level, 2);
    EXPECT_FALSE(CanUnlockSpecialMusicWithGold()) << "a special song is something to play for";
    PlayFairly(7);
    EXPECT_TRUE(CanUnlockSpecialMusicWithGold());
}

}  // namespace
}  // namespace SW
