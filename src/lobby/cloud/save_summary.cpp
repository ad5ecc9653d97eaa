/*
 * Fills a column's texts from a save, or with dashes when there is none.
 */
#include "lobby/cloud/save_summary.h"

#include "base/text/format.h"

namespace SW {

void SaveColumn::Show(const SaveSummary& save, std::string_view levelFormat) const {
    userLv->SetText(base::Format(levelFormat, save.level));
    // In the order of counts, so 12345 gold reads 12,345 in the second text.
    const std::array values{save.rubies, save.gold, save.stars, save.crowns};
    for (std::size_t line = 0; line < counts.size(); ++line) {
        counts.at(line)->SetText(base::Format("{0:n0}", values.at(line)));
    }
}

void SaveColumn::ShowNone() const {
    userLv->SetText("-");
    for (const Ref<UI::CommonText>& count : counts) count->SetText("-");
}

}  // namespace SW
