// A song's title on one line. When it is too long for its box, it runs through it.
#pragma once

#include <string>

#include "ui/widgets/labels.h"

namespace SW {

class SongTitle : public Component {
public:
    void SetText(std::string title) const { _text->SetText(std::move(title)); }

    // The width follows the language's font, which arrives after the first text.
    void OnFrame() override;

    ui::TextRef _text;
};

// Of automatic width.
Ref<SongTitle> BuildSongTitle(const ui::theme::TextLook& look);

}  // namespace SW
