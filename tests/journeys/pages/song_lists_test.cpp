/*
 * Covers the song lists of the music page, tab by tab: which songs are listed, which buttons their
 * rows carry, and what a tap costs or starts. StartOnTab applies the player's edit before the game
 * starts and then opens the tab; the order of the rows is read as one string such as "1 2 3" or
 * "S1 S2". Counting the buttons of a handler tells the state of the rows, since a row shows
 * different buttons when it is locked, playable or previewing. The last tests repeat one layout
 * check for each language.
 */
#include "base/text/enum_names.h"
#include "data/options/option_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "lobby/song_lists/stage_list.h"
#include "pages_fixture.h"
#include "play/sound/sound_manager.h"

namespace pages {
namespace {

using SW::TabMenuType;
using SWUtility::GlobalValueUtility;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

class SongLists : public PagesTest {
protected:
    void StartOnTab(TabMenuType tab, support::PlayerEdit edit = [](auto&) {}) {
        StartOn(SW::BottomMenuType::BM_Music, std::move(edit));
        OpenTab(tab);
    }
    static bool IsPreviewing() { return SW::SoundManager::Instance()->GlobalBGM()->IsPlaying(); }
};

// The song that the first highlight button starts, given as its index in the tables.
constexpr int kFirstSpecial = 19;

TEST_F(SongLists, OnlyTheSongsOfThePlayersLevelHaveButtons) {
    StartOnTab(TabMenuType::Stage);
    EXPECT_THAT(ListedSongs(), StartsWith("1 2 3 4 5"));
    // The open level has three songs: two to play at once and one behind advertisements, all three
    // with a bookmark.
    EXPECT_EQ(Count("MusicListScrollItem::OnClickPlay"), 2);
    EXPECT_EQ(Count("MusicListScrollItem::OnClickPlayAD"), 1);
    EXPECT_EQ(Count("MusicListScrollItem::OnClickBookMark"), 3);
    EXPECT_TRUE(Shows("Opens at level 2"));

    ScrollUp(900);
    EXPECT_TRUE(Shows("9. Secret song"));
    EXPECT_FALSE(Shows("Jingle Bells"));
    EXPECT_THAT(Buttons(), Not(Contains(StartsWith("MusicListScrollItem"))));
}

TEST_F(SongLists, MissingAndUnusedSongsAndGroupsAreLeftOut) {
    StartOnTab(TabMenuType::Stage, [](auto& player) {
        for (const int song : {1, 2, 3}) player.MusicInfo.SetMusicInfo(song, song, 0, 100, false, false);
    });
    SW::CSVDataManager& tables = SW::CSVDataManager::Instance();
    // Group 1 names song 99, which the table lacks, and song 1 is switched off below, so 2 and 3
    // remain. Group 2 is not in use, which drops song 4, and group 3 adds 7.
    tables.MUSICGROUPINFO = {{1, true, {1, 99, 2, 3}}, {2, false, {4}}, {3, true, {7}}};
    tables.MUSICINFO[0].Use = false;
    // The tab was drawn from the old tables, so it is opened again to build the list from the
    // changed ones.
    OpenTab(TabMenuType::Stage);
    EXPECT_EQ(ListedSongs(), "2 3 7");
    EXPECT_FALSE(Shows("Level 1")) << "the heading belongs to the group's first listed song";
    EXPECT_TRUE(Shows("Level 3"));
    EXPECT_EQ(SW::MusicListScrollItem::GetMusicGroupStarCount({.GroupIndex = 1}), 2);
}

TEST_F(SongLists, OneSongStartsAndTheListComesBackWhereItWas) {
    // At level 6 there are playable songs further down, so buttons are still in view after the
    // scroll.
    StartOnTab(TabMenuType::Stage, [](auto& player) { player.Level = 6; });
    ScrollUp(900);
    const std::string scrolled = ListedSongs();
    const int ap = Saved().Ap;
    Click("MusicListScrollItem::OnClickPlay", 0);
    const int song = GlobalValueUtility::PlayMusicIndex();
    // A second song is tapped before another frame has passed. The index, the single heart spent
    // and the single event show that the first tap alone counted.
    Game().Click("MusicListScrollItem::OnClickPlay", 1);
    StepUntilScene("Ingame");
    // The song lies beyond the first level, which shows that the list really had been scrolled.
    EXPECT_GT(song, 3);
    EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), song);
    EXPECT_EQ(Saved().Ap, ap - 1);
    EXPECT_THAT(Events(), Contains(testing::HasSubstr("PlayStart_Location=MusicList_Stage")).Times(1));

    Start();
    GoTo(SW::BottomMenuType::BM_Music);
    EXPECT_EQ(ListedSongs(), scrolled);
}

TEST_F(SongLists, ASecretSongOpensAfterItsAdvertisementsAndASkippedOneDoesNotCount) {
    StartOnTab(TabMenuType::Stage);
    // Two watched advertisements open the song. The skipped one between them adds nothing, so all
    // three rounds still find the button.
    for (const auto close : {support::WatchAd, support::SkipAd, support::WatchAd}) {
        support::WaitForAds(Game());
        Click("MusicListScrollItem::OnClickPlayAD");
        close(Game());
    }
    EXPECT_EQ(Count("MusicListScrollItem::OnClickPlayAD"), 0);
    // Songs 1 and 2 hold the first two play buttons, so the newly opened song 3 has the one at
    // index 2.
    Click("MusicListScrollItem::OnClickPlay", 2);
    EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), 3);
}

TEST_F(SongLists, ASpecialSongIsUnlockedOnlyAtItsFullPriceAndKeepsItsNewLike) {
    StartOnTab(TabMenuType::Special,
               [](auto& player) { player.ChangeWallet(SW::Currency::Gold, 500 - player.Gold()); });
    EXPECT_THAT(ListedSongs(), StartsWith("S1 S2 S3 S4 S5"));
    EXPECT_EQ(Count("MusicSpecialScrollItem::OnClickPlay"), 0);
    Click("MusicSpecialScrollItem::OnClickUnlock");
    EXPECT_EQ(Saved().Gold(), 0);
    EXPECT_EQ(Count("MusicSpecialScrollItem::OnClickPlay"), 1);
    EXPECT_EQ(Count("MusicSpecialScrollItem::OnClickUnlock"), 0);

    Click("MusicSpecialScrollItem::OnClickLikeOn");
    // Rebuilds the rows from the stored data, so a like kept just in the old row would be lost
    // here.
    Find<TableViewBase>()->RefreshContentList();
    EXPECT_EQ(Count("MusicSpecialScrollItem::OnClickLikeOff"), 1);
    OpenTab(TabMenuType::Like);
    EXPECT_EQ(ListedSongs(), "S1");
}

TEST_F(SongLists, RubiesSpentOnApTakeASpecialSongOutOfReachAtOnce) {
    constexpr std::string_view kUnlock = "MusicSpecialScrollItem::OnClickUnlock";
    StartOnTab(TabMenuType::Special, [](auto& player) {
        player.Ap = 0;
        // With 25 rubies one song can be unlocked. Buying hearts spends some of them, and the list
        // behind the popup must take its unlock button away without being reopened.
        player.ChangeWallet(SW::Currency::Ruby, 25 - player.Ruby());
    });
    EXPECT_EQ(Count(kUnlock), 1);
    Click("MyAP::OnClickPlus");
    Click("APChargePopupUI::OnClickBuy", 1);
    Game().Back();
    StepSeconds(0.3f);
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_EQ(Count(kUnlock), 0);
}

TEST_F(SongLists, OnePreviewPlaysAtATimeUntilItEndsOrTheListIsLeft) {
    constexpr std::string_view kPreview = "MusicSpecialScrollItem::OnClickPreviewMusicPlay";
    StartOnTab(TabMenuType::Special);
    const auto rows = Count(kPreview);
    // The playing row has no preview button. In the second round another row is started, and the
    // count is again one short, so the first row has its button back and its preview has stopped.
    for (int again = 0; again < 2; ++again) {
        Click(kPreview);
        StepSeconds(1);
        EXPECT_TRUE(IsPreviewing());
        EXPECT_EQ(Count(kPreview), rows - 1);
    }
    // Nothing is tapped here: the preview runs to its own end.
    StepUntil([&] { return Count(kPreview) == rows; });
    EXPECT_FALSE(IsPreviewing());

    Click(kPreview);
    StepSeconds(1);
    OpenTab(TabMenuType::Stage);
    EXPECT_FALSE(IsPreviewing());
    OpenTab(TabMenuType::Special);
    EXPECT_EQ(Count(kPreview), rows);
}

TEST_F(SongLists, AHighlightCostsNoApAndTheLastOfTheDayLeavesACountDown) {
    constexpr std::string_view kHighlight = "MusicSpecialScrollItem::OnClickAdVideoPlay";
    // One highlight is left for this song today, so watching for it leaves a countdown in place of
    // the offer.
    StartOnTab(TabMenuType::Special,
               [](auto& player) { player.SpecialMusicInfo.SetHighlightPlayCount(kFirstSpecial, 1); });
    const auto offers = Count(kHighlight);
    const int ap = Saved().Ap;
    support::WaitForAds(Game());
    Click(kHighlight);
    support::WatchAd(Game());
    StepUntilScene("Ingame");
    EXPECT_TRUE(GlobalValueUtility::IsHighLightPlay());
    EXPECT_EQ(GlobalValueUtility::PlayMusicIndex(), kFirstSpecial);
    // The advertisement has paid for the highlight, so the hearts stay as they were.
    EXPECT_EQ(Saved().Ap, ap);

    Start();
    GoTo(SW::BottomMenuType::BM_Music);
    OpenTab(TabMenuType::Special);
    EXPECT_EQ(Count(kHighlight), offers - 1);
    EXPECT_TRUE(Shows("13:5"));
    // 14 hours is more than the 13 hours and fifty-odd minutes left, so the offer returns.
    Game().AdvanceClock(14 * 3600);
    StepSeconds(1.1f);
    EXPECT_EQ(Count(kHighlight), offers);
}

TEST_F(SongLists, LikedSongsCycleThroughFourOrdersAndLeaveWhenUnliked) {
    StartOnTab(TabMenuType::Stage, [](auto& player) {
        player.MusicInfo.SetMusicInfo(1, 2, 0, 100, false, false);
        player.MusicInfo.SetMusicInfo(2, 3, 1, 300, false, false);
    });
    // Likes song 3 first, then 1, then 2, so that the order of liking differs from the order of
    // the numbers.
    for (const int row : {2, 0, 1}) Click("MusicListScrollItem::OnClickBookMark", row);
    OpenTab(TabMenuType::Like);
    // By number, by number reversed, in the order of liking ("3 1 2"), and with song 2's higher
    // figures ahead of song 1's. The fourth tap leads back to the first order, on which the next
    // loop relies.
    for (const char* order : {"1 2 3", "3 2 1", "3 1 2", "2 1 3"}) {
        EXPECT_EQ(ListedSongs(), order);
        Click("MusicLikeScrollController::OnClickSort");
    }
    EXPECT_EQ(Count("MusicLikeScrollItem::OnClickAdVideo"), 1);
    EXPECT_THAT(Texts(), Not(Contains("3"))) << "a like must not raise the advertisements needed";

    // Each tap takes off the top row: 1 goes first, then 2, then 3, until the hint for an empty
    // list appears.
    for (const char* left : {"2 3", "3", ""}) {
        Click("MusicLikeScrollItem::OnClickLikeOff");
        EXPECT_EQ(ListedSongs(), left);
    }
    EXPECT_TRUE(Shows("Tap a song's heart"));
}

// The parameter is a language's number, which Language turns back into the enum.
class SpecialTitles : public SongLists, public testing::WithParamInterface<std::size_t> {
protected:
    static SW::LanguageType Language() { return static_cast<SW::LanguageType>(GetParam()); }
    // Every special song's title ends before the price or play button beside it, and is shown whole.
    static void ExpectTitlesFit() {
        const auto buttons = playtest::ShownButtons();
        // The first unlock button stands for the whole column: its left edge is the limit for each
        // title on the screen.
        const auto pill =
            std::ranges::find(buttons, "MusicSpecialScrollItem::OnClickUnlock", &playtest::ShownButton::name);
        ASSERT_NE(pill, buttons.end());
        int titles = 0;
        for (const playtest::ShownText& text : playtest::ShownTexts()) {
            // A title looks like "S1. Name", so texts without the leading S or the ". " are passed
            // over.
            if (!text.text.starts_with('S') || text.text.find(". ") == std::string::npos) continue;
            ++titles;
            EXPECT_LE(text.rect.x + text.rect.width, pill->rect.x) << text.text;
            EXPECT_FALSE(text.clipped) << text.text;
        }
        // Keeps the check from passing merely because no text was recognised as a title.
        EXPECT_GE(titles, 4);
    }
};

TEST_P(SpecialTitles, EndBeforeTheirButtons) {
    // Sets the language before the lobby is built, and marks the policy as accepted so that the
    // consent popup does not stand in the way.
    prepare = [] {
        SW::OptionDataManager::Instance().SetLanguageType(Language());
        SW::OptionDataManager::Instance().SetCheckPolicy(true);
    };
    // Every price can be paid, so that every button can be reached.
    StartOnTab(TabMenuType::Special, [](auto& player) {
        player.ChangeWallet(SW::Currency::Gold, 10'000);
        player.ChangeWallet(SW::Currency::Ruby, 1'000);
    });
    ExpectTitlesFit();
    // The second look covers the rows that were below the screen at first.
    ScrollUp(600);
    ExpectTitlesFit();
}

// The range leaves out its end, so it runs from 0 to the count less one; each case is named after
// its language.
INSTANTIATE_TEST_SUITE_P(All, SpecialTitles, testing::Range<std::size_t>(0, SW::kLanguageCount),
                         [](const auto& info) { return base::EnumName(static_cast<SW::LanguageType>(info.param)); });

}  // namespace
}  // namespace pages
