/*
 * Holds the table of gallery pages, each a title with the function that builds it, and the card
 * and button helpers that the pages share.
 */
#include "app/gallery/pages.h"

namespace app::gallery {

using namespace ui;

std::span<const Page> Pages() {
    // Static, because the span handed back only points at the table and must stay good after the
    // return.
    static constexpr Page kPages[] = {
        {"Sample", SamplePage},   {"Controls", ControlsPage},     {"Messages", MessagesPage},
        {"Numbers", NumbersPage}, {"Texts", TextsPage},           {"Art", ArtPage},
        {"Lists", ListsPage},     {"Layers", LayersPage},         {"Dragging", DraggingPage},
        {"Motion", MotionPage},   {"Effects", EffectsPage},       {"Rewards", RewardsPage},
        {"Online", OnlinePage},   {"Versioning", VersioningPage},
    };
    return kPages;
}

Column Section(const Column& page, std::string heading) {
    page.Add(SectionHeading(Plain(std::move(heading))));
    // The heading went to the page itself. This second column is set in by the margin, so what a
    // caller adds keeps clear of the card's edge.
    const Column card(page, {.padding = All(theme::kMargin)});
    CardBehind(card);
    return card;
}

ButtonParts TryButton(std::string caption, Action action) {
    return SecondaryButton(Plain(std::move(caption)), std::move(action), {.height = theme::kSmallButtonHeight});
}

}  // namespace app::gallery
