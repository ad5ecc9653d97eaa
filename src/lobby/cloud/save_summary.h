// The five figures by which a player tells one save from another, and the texts that show them.
#pragma once

#include <array>

#include "ui/text/common_text.h"

namespace SW {

struct SaveSummary {
    int level = 0, rubies = 0, gold = 0, stars = 0, crowns = 0;
};

struct SaveColumn {
    Ref<UI::CommonText> userLv;
    // Rubies, gold, stars and crowns.
    std::array<Ref<UI::CommonText>, 4> counts;

    // `levelFormat` has the level as its item 0.
    // The counts are grouped by thousands, as the top bar writes them.
    void Show(const SaveSummary& save, std::string_view levelFormat) const;
    void ShowNone() const;
};

}  // namespace SW
