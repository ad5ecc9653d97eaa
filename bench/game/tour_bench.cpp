/*
 * Walks through the game as a new player would, from the first song to a change of language, and
 * finds the slowest frames on the way. A FrameMeter stands in as the renderer and hands each
 * frame's time to Note, which keeps the worst one within a run and the worst one outside it. Each
 * record also holds the last action taken, so the final label can say where the slow frame was.
 * The stops form one continuous session, so each relies on the screen that the one before it left
 * open.
 */
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/lookups/music_info_utility.h"
#include "engine/draw/screen/screen.h"
#include "engine/resources.h"
#include "frame/utility/global_value_utility.h"
#include "game/frame_meter.h"
#include "support/driving/ads.h"
#include "support/fixtures/play_test.h"
#include "support/resident_memory.h"

namespace {

using SW::BottomMenuType;
using SW::TabMenuType;

struct LongestFrame {
    double milliseconds = 0;
    std::string stop;
};

// A new player's first session, online, with every frame drawn.
class Tour : support::PlayTest {
public:
    Tour() {
        // The setup and the prepare hook must be in place before Take calls Start.
        setup.options.network = platform::NetworkMode::On;
        setup.drawEveryFrame = true;
        prepare = [this] {
            // It goes with the World, after the textures that it made.
            const auto meter = std::make_shared<bench::FrameMeter>([this](double frame) { Note(frame); });
            // The lambda shares ownership of the meter, so the reference it returns stays valid
            // for as long as the source is kept.
            engine::screen::SetRendererSource([meter]() -> platform::Renderer& { return *meter; });
        };
    }

    void Take() {
        Start();
        ClearTheFirstSong();
        PlayEndlessAndLevelUp();
        VisitThePages();
        OpenThePopups();
        PauseAndLeaveASong();
        ChangeTheLanguage();
    }

    int frames = 0;
    LongestFrame longest, longestInRun;

private:
    void TestBody() override {}

    void Note(double milliseconds) {
        ++frames;
        // PlayMode is checked first, since in the lobby there is no mode to ask.
        const bool inRun = playtest::PlayMode() && Mode().IsPlaying();
        // The two records exclude each other: a slow frame during a run never shows in longest,
        // nor the other way round.
        LongestFrame& record = inRun ? longestInRun : longest;
        // On a tie the earlier frame stays.
        if (milliseconds > record.milliseconds) record = {milliseconds, _stop};
    }

    void Press(std::string_view button, int index = 0) {
        Click(button, index);
        // Set before the half second of steps, so that slow frames in it are put down to this
        // button.
        _stop = button;
        StepSeconds(0.5f);
    }
    // Opens something and goes back at once, for popups that need no further clicks.
    void Look(std::string_view button) {
        Press(button);
        Game().Back();
        StepSeconds(0.4f);
    }
    // The menu buttons share one handler name, so the page's number picks which of them to click.
    void OpenPage(BottomMenuType page) { Press("BottomMenu::OnClickMenu", static_cast<int>(page)); }
    void AwaitLobby() {
        StepUntilScene("Lobby");
        // The extra second takes in the frames just after the scene has become active.
        StepSeconds(1);
    }
    void LeaveResult() {
        Press("IngameResultUI::OnClickLobby");
        AwaitLobby();
    }

    void ClearTheFirstSong() {
        Press("StartMusicPop::OnClickPlay");
        PickMode();
        Player().PlayToTheEnd();
        Press("IngameResultUI::OnClickClearBonusAdClose");
        LeaveResult();
    }

    // Until the first bonus box, in the second pass.
    void PlayEndlessAndLevelUp() {
        const auto isBoxFalling = [] {
            return std::ranges::count(playtest::ShownTiles(), "BonusBox", &playtest::ShownTile::type) > 0;
        };
        OpenPage(BottomMenuType::BM_Music);
        Press("MusicListScrollItem::OnClickPlay");
        PickMode(kEndlessMode);
        Player().PlayUntil(isBoxFalling);
        // The first wait ends when a box appears and this one when none is shown any more. Without
        // the first, this would end at once.
        Player().PlayUntil(std::not_fn(isBoxFalling));
        Press("IngameContinueUI::OnClickClose");
        Press("BonusBoxOpenPopupUI::OnClickBonusBox");
        Press("BonusBoxOpenPopupUI::OnClickClose");
        Press("LevelUpPopupUI::OnClickAD");
        support::WatchAd(Game());
        Press("LevelUpPopupUI::OnClickNext");
        LeaveResult();
        Game().Back();
    }

    void VisitThePages() {
        for (const TabMenuType tab : {TabMenuType::Like, TabMenuType::Special}) {
            // The button index is one less than the tab's number.
            Press("MusicMenuItem::OnClickTab", static_cast<int>(tab) - 1);
        }
        for (const int song : {0, 1}) Press("MusicSpecialScrollItem::OnClickPreviewMusicPlay", song);
        for (const auto page : {BottomMenuType::BM_Shop, BottomMenuType::BM_Option, BottomMenuType::BM_Home}) {
            OpenPage(page);
        }
    }

    void OpenThePopups() {
        Look("MyAP::OnClickPlus");
        Press("HomeScrollItem::OnClickRouletStart");
        Press("AttendencePopupUI::OnClickRuletStart");
        Press("AttendencePopupUI::OnClickClose");
        OpenPage(BottomMenuType::BM_Option);
        Look("OptionMenuItem::OnClickDataSync");
    }

    // The song with the largest chart.
    void PauseAndLeaveASong() {
        // File size stands in for the number of notes, which saves parsing every chart. Every song
        // in the table needs a chart file, as the lookup's result is dereferenced directly.
        const auto chartSize = [](const SW::MusicInfoCSVData& song) {
            return file_size(*Global<engine::Resources>().FindFile("GuitarMode/" + song.MusicFileName, {".json"}));
        };
        // StartRun does not go through Press, so the stop is named by hand.
        _stop = "the largest chart";
        StartRun(std::ranges::max(SWUtility::MusicInfoUtility::MusicInfoTableData(), {}, chartSize).Index);
        Player().PlayUntil([] { return Record().Score > 40; });
        Player().LiftAll();
        // Clicked without Press, so there is no wait here and the stop keeps its name until the
        // home button.
        Game().Click("IngameMenu::MenuOpen");
        Press("IngameMenu::ClickHomeBtn");
        Press("IngameMenu::ClickHomeOk");
        AwaitLobby();
    }

    void ChangeTheLanguage() {
        OpenPage(BottomMenuType::BM_Option);
        Press("OptionMenuItem::OnClickChangeLanguage");
        Press("LanguageChangePopupUI::ToggleValueChanged", static_cast<int>(SW::LanguageType::Japanese));
        Press("LanguageChangePopupUI::OnClickConfirm");
        // Awaited first, so that the lobby awaited next is the one loaded after the change, not
        // the one still open.
        StepUntilScene("Loading");
        AwaitLobby();
        OpenPage(BottomMenuType::BM_Music);
    }

    // The last thing done, to say where a long frame was.
    std::string _stop = "the start";
};

// The aims: no frame over 50 ms, none during a run over 4 ms, and under 250 MB.
void TourOfTheGame(benchmark::State& state) {
    Tour tour;
    // Runs once, as a second pass would no longer be a new player's first session.
    for ([[maybe_unused]] const auto iteration : state) tour.Take();
    state.counters["frames"] = tour.frames;
    state.counters["longest_ms"] = tour.longest.milliseconds;
    state.counters["longest_in_run_ms"] = tour.longestInRun.milliseconds;
    state.counters["peak_MB"] = bench::PeakResidentMegabytes();
    state.SetLabel(fmt::format("after {}; in a run, after {}", tour.longest.stop, tour.longestInRun.stop));
}
BENCHMARK(TourOfTheGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
