/*
 * Builds the leaderboard and achievement popups from plain data. Each public function prepares a
 * header and a fill function, and OpenView puts both into one common frame with a scrolling column
 * before it opens the popup. The fill functions refer to the caller's lists instead of copying
 * them, so they may be used only while the popup is being built. The closing action is handed to
 * the view, which calls it when it is destroyed.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "base/text/format.h"
#include "data/language/language_utility.h"
#include "services/games/achievement_progress.h"
#include "services/games/game_service_view.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;
using SWUtility::LanguageUtility::GetDescriptionFormat;

constexpr float kHeaderHeight = 150;
constexpr float kRowHeight = 108;
// Colours for the first three places, in order. The array's size also decides how many places get
// one.
constexpr std::array kMedals{theme::kGold, theme::kLavender, theme::kAmber};
// By sdk::TimeScope.
constexpr std::array kScopeCaptions{"LEADERBOARD_TODAY", "LEADERBOARD_WEEK", "LEADERBOARD_ALL_TIME"};

struct ViewHeader {
    std::string_view icon;
    Caption caption;
    std::string figure;
};

ImageRef Disc(float size, Color color) {
    return Sized(size, size, Picture(art::kDisc, color));
}

// The band spans the panel's width and is kHeaderHeight tall. Both texts start 170 from the left,
// which leaves the glow and the icon their own space, and they share the height: the caption
// above, the figure below.
void AddHeader(Node panel, const ViewHeader& header) {
    const ImageRef band = Put(panel, AtTop().Sized(0, kHeaderHeight), Rounded(theme::kPlum));
    Put(band, AtLeft(0), Glow(170, theme::kGold.WithAlpha(0.35f)));
    Put(band, AtLeft(41), Icon(header.icon, 88, theme::kGold));
    Put(band, Stretch({170, 24, 18, 92}), LocalisedLabel(header.caption, theme::kDetail.In(theme::kLavender).Left()));
    Put(band, Stretch({170, 24, 54, 16}), Label(header.figure, theme::kDisplay.OnDark().Left()));
}

void OpenView(const Caption& title, const ViewHeader& header, const std::function<void(const Column&)>& fill,
              Action closed) {
    Ref<GameServiceView> view;
    // The reference is set inside the builder and used straight after it, so the code relies on
    // the builder having run by then. Opening comes last, when header and rows are in place.
    engine::Build([&] {
        const auto [popup, panel] = PopupFrame<GameServiceView>({.width = 660, .height = 1040, .title = title});
        CloseButtonOn(popup->_mainUIGroup, BIND(popup, GameServiceView::OnClickClose));
        AddHeader(panel, header);
        // Wider than the panel, so that the rows' shadows are not cut off.
        const auto area = Put(panel, Stretch({-12, -12, kHeaderHeight + theme::kSmallGap, 0}), ScrollArea());
        // The side padding of 12 makes up for the 12 by which the scroll area sticks out on each
        // side, so the rows line up with the panel again.
        fill(ScrollingColumn(area, {.gap = 12, .padding = Sides(12, theme::kSmallGap)}));
        view = popup;
    });
    view->Open(std::move(closed));
}

// The place counts from 0 but is shown from 1: place 0 gets the gold disc and the label "1", while
// place 3 is past the medals and gets the plain linen disc with "4".
void AddScoreRow(const Column& list, std::size_t place, const sdk::DayScore& day) {
    const CardParts row = list.Add(Card({.height = 76, .radius = theme::kSmallRadius, .lift = 0.25f}));
    const ImageRef medal = Put(row, AtLeft(18), Disc(52, place < kMedals.size() ? kMedals[place] : theme::kLinen));
    Put(medal, AtCentre(), Label(std::to_string(place + 1), theme::kBody));
    Put(row, AtLeft(92).Sized(220, 40), Label(day.time.LocalDateTime().ToString("yyyy-MM-dd"), theme::kDetail.Left()));
    Put(row, AtRight(26).Sized(220, 50), Label(base::ToString(day.score, "n0"), theme::kHeading.Right()));
}

void AddEmptyBoard(const Column& list) {
    list.Add(Box(0, 120));
    list.Add(Figure("common/guitar", {300, 300}, "idle", 1.4f));
    list.Add(LocalisedParagraph("LEADERBOARD_EMPTY", theme::kBody.In(theme::kMuted)));
}

// Either source is enough. A goal reached here but not yet reported counts, and so does one the
// services list as completed while the player's total is lower.
bool IsEarned(const AchievementProgress& progress) {
    return progress.isReported || progress.IsReached();
}

void AddAchievementRow(const Column& list, const AchievementProgress& progress) {
    const bool isEarned = IsEarned(progress);
    const bool isStar = progress.type == AchievementType::Star;
    const CardParts row = list.Add(Card({.height = kRowHeight, .radius = theme::kSmallRadius, .lift = 0.25f}));
    const ImageRef well = Put(row, AtLeft(16), Disc(80, isEarned ? theme::kPlum : theme::kLinen));
    Put(well, AtCentre(),
        isEarned ? Icon(isStar ? art::kStar : art::kCrown, 54)
                 : Icon(isStar ? icon::kStar : icon::kCrown, 50, theme::kDisabled));

    const std::string title = GetDescriptionFormat(isStar ? "ACHIEVEMENT_STARS" : "ACHIEVEMENT_CROWNS", progress.goal);
    Put(row, Stretch({114, 24, 14, 52}), Label(title, theme::kBody.Left()));
    const GaugeParts gauge = Put(row, AtBottomLeft(114, 24), Gauge({.width = 340, .height = 16}));
    // A total of 30 with a goal of 40 fills 0.75 of the gauge. Earned rows are set to 1 without
    // dividing, which covers a reported achievement with a low total and also a goal of 0, since a
    // total of 0 already reaches it.
    gauge.fill->fillAmount = isEarned ? 1 : static_cast<float>(progress.total) / static_cast<float>(progress.goal);
    if (isEarned) {
        Put(row, AtRight(36), Icon(icon::kCheck, 52, theme::kTeal));
    } else {
        const std::string count = base::Format("{0} / {1}", progress.total, progress.goal);
        Put(row, AtBottomRight(24, 15).Sized(100, 34), Label(count, theme::kDetail.Right()));
    }
}

}  // namespace

void ShowLeaderboardView(const std::vector<sdk::DayScore>& scores, sdk::TimeScope scope, Action closed) {
    // The scores are used in the order given and not sorted here: the first one is the headline
    // figure and also takes place 1. The caption is picked by the scope's number, and at() throws
    // for a number outside the captions.
    const ViewHeader header{icon::kRanking, kScopeCaptions.at(static_cast<std::size_t>(scope)),
                            scores.empty() ? "0" : base::ToString(scores.front().score, "n0")};
    // An empty list gets the placeholder, and the loop after it then adds nothing.
    const auto fill = [&scores](const Column& list) {
        if (scores.empty()) AddEmptyBoard(list);
        for (std::size_t place = 0; place < scores.size(); ++place) AddScoreRow(list, place, scores[place]);
    };
    OpenView("LEADERBOARD_TITLE", header, fill, std::move(closed));
}

void ShowAchievementsView(const std::vector<sdk::Achievement>& reported, Action closed) {
    const std::vector<AchievementProgress> all = ListAchievementProgress(reported);
    // Counts with the same test that the rows use for their check marks, so the figure matches the
    // number of marks, for instance "3 / 12" for three marked rows out of twelve.
    const ViewHeader header{icon::kTrophy, "ACHIEVEMENTS_EARNED",
                            base::Format("{0} / {1}", std::ranges::count_if(all, IsEarned), all.size())};
    const auto fill = [&all](const Column& list) {
        for (const AchievementProgress& progress : all) AddAchievementRow(list, progress);
    };
    OpenView("ACHIEVEMENTS_TITLE", header, fill, std::move(closed));
}

}  // namespace SW
