// The gallery's pages. Each fills a scrolling column on the cream page.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/layout/layout.h"

namespace app::gallery {

struct Page {
    std::string_view title;
    void (*build)(const ui::Column& page);
};

std::span<const Page> Pages();

// Adds a heading, and under it a white card whose column is given back.
ui::Column Section(const ui::Column& page, std::string heading);
// A small button that runs a demonstration.
ui::ButtonParts TryButton(std::string caption, Action action);

void SamplePage(const ui::Column& page);
void RewardsPage(const ui::Column& page);
void ControlsPage(const ui::Column& page);
void MessagesPage(const ui::Column& page);
void NumbersPage(const ui::Column& page);
void TextsPage(const ui::Column& page);
void ArtPage(const ui::Column& page);
void ListsPage(const ui::Column& page);
void LayersPage(const ui::Column& page);
void DraggingPage(const ui::Column& page);
void MotionPage(const ui::Column& page);
void EffectsPage(const ui::Column& page);
void OnlinePage(const ui::Column& page);
void VersioningPage(const ui::Column& page);

}  // namespace app::gallery
