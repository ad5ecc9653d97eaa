/*
 * Builds the options page as a column of cards and hands its widgets to the OptionMenuItem that
 * drives them. BuildOptionPage adds the game, push and help sections in turn, then the two small
 * lines of text below them. AddOptionRow makes the common part of a line, and its callers append a
 * value, a chevron or a switch. Labels start empty and are filled when the page's LoadMenuItem
 * runs, so each widget it touches has to be assigned here first.
 */
#include "lobby/navigation/lobby_page.h"
#include "lobby/options/option_menu_item.h"
#include "lobby/options/option_row.h"
#include "ui/layout/layout.h"

namespace SW {

using namespace ui;

OptionRowParts AddOptionRow(const Column& card, std::string_view icon, const Caption& caption, Action action) {
    const Row row(card, {.padding = Sides(theme::kGap), .height = 102});
    MakeButton(row, std::move(action));
    const ImageRef tile = row.Add(Sized(64, 64, Rounded(theme::kLinen, theme::kSmallRadius)));
    Put(tile, AtCentre(), Icon(icon, 38, theme::kPlum));
    // The caption takes the width that is left, which pushes whatever a caller adds later to the
    // far end of the line.
    row.AddGrowing(LocalisedLabel(caption, theme::kBody.Left()));
    return {row, tile};
}

namespace {

Column AddSection(const Column& page, const Caption& heading) {
    page.Add(SectionHeading(heading));
    // The rows lie without a gap, so AddDivider has to be called between them to set them apart.
    const Column card(page, {.gap = 0, .padding = Sides(0, 4)});
    CardBehind(card);
    return card;
}

void AddDivider(const Column& card) {
    // The outer box takes up the 2 units of height in the card, while the line itself is inset
    // within it.
    Put(card.Add(Box(0, 2)), Stretch({104, theme::kGap, 0, 0}), Solid(theme::kLinen));
}

void AddChevron(const Row& row) {
    row.Add(Icon(icon::kNext, 32, theme::kDisabled));
}

void AddGameSection(OptionMenuItem& page, const Column& sections) {
    const Column card = AddSection(sections, "OPTION_SECTION_GAME");
    const Row language =
        AddOptionRow(card, icon::kLanguage, "OPTION_LANGUAGE", BIND(page, OptionMenuItem::OnClickChangeLanguage)).row;
    page._languageText = language.Add(Label("", theme::kBody.In(theme::kMuted)));
    AddChevron(language);
    AddDivider(card);

    const auto [cloud, tile] =
        AddOptionRow(card, icon::kCloud, "OPTION_CLOUD_SAVE", BIND(page, OptionMenuItem::OnClickDataSync));
    // The page keeps the mark's owner because it switches the whole object on and off.
    page._noticeIcon = NoticeMarkOn(tile)->Owner();
    // The order matters: ShowAutoSave takes index 0 when auto-save is on and 1 when it is off. The
    // icon below starts with the "off" picture until then.
    page._autoSaveSprites = {engine::LoadSprite("options/cloud/done"), engine::LoadSprite("options/cloud/off")};
    page._autoSaveIcon = cloud.Add(Sized(48, 48, Picture("options/cloud/off", theme::kMuted)));
    AddChevron(cloud);
}

void AddPushSection(OptionMenuItem& page, const Column& sections) {
    const Column card = AddSection(sections, "OPTION_SECTION_PUSH");
    const auto addSwitch = [&](std::string_view glyph, const Caption& caption, Action action) {
        // The switch is given no action of its own. A tap on the line calls the page's handler,
        // which decides on the new state and throws the switch.
        return AddOptionRow(card, glyph, caption, std::move(action)).row.Add(BuildAnimatedSwitch());
    };
    page._masterPushToggle =
        addSwitch(icon::kBell, "OPTION_PUSH_MASTER", BIND(page, OptionMenuItem::OnClickMasterPushAllow));
    AddDivider(card);
    page._nightPushToggle =
        addSwitch(icon::kMoon, "OPTION_PUSH_NIGHT", BIND(page, OptionMenuItem::OnClickNightPushAllow));
    AddDivider(card);
    page._localPushToggle =
        addSwitch(icon::kClock, "OPTION_PUSH_LOCAL", BIND(page, OptionMenuItem::OnClickLocalPushAllow));
    // Replaces the header's default of false, so a newly built page shows the master switch on and
    // the night switch off.
    page._isMasterPushAllow = true;
}

}  // namespace

Ref<OptionMenuItem> BuildOptionPage(Ref<Object> pages) {
    const auto [page, content] = LobbyPage<OptionMenuItem>(pages);
    const Column sections(content, {.gap = 8, .padding = All(theme::kMargin), .align = align::kTop});
    AddGameSection(*page, sections);
    AddPushSection(*page, sections);
    const Column help = AddSection(sections, "OPTION_SECTION_HELP");
    AddChevron(
        AddOptionRow(help, icon::kMail, "OPTION_SUPPORT", BIND(page, OptionMenuItem::OnClickBtn_CustomerCenter)).row);

    // The foot of the page is left free for toasts.
    const Column about(sections, {.gap = 2});
    page->_playerIdText = about.Add(Label("", theme::kDetail));
    page->_versionText = about.Add(Label("", theme::kSmall));
    return page;
}

}  // namespace SW
