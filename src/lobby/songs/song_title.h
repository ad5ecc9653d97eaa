// A song's title on one line. A little too long for its box, it shrinks; any longer, it runs through it.
#pragma once

#include <string>

#include "ui/text/text_effects.h"
#include "ui/widgets/labels.h"

namespace SW {

class SongTitle : public Component {
public:
    void SetText(std::string title);

    void OnFrame() override;

    ui::TextRef _text;
    Ref<UI::TextScrollAnimation> _marquee;

private:
    // A new title stands still for a moment, so that its beginning can be read.
    float _secondsShown = 0;
};

// Of automatic width.
Ref<SongTitle> BuildSongTitle(const ui::theme::TextLook& look);

}  // namespace SW
