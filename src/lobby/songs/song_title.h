// A song's title on one line. A little too long for its box, it shrinks; any longer, it takes a second line in a
// smaller size where it may, and otherwise runs through its box.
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
    // In pixels: on one line, and on two; 0 for one line only.
    float _fullSize = 0, _twoLineSize = 0;

private:
    // A new title stands still for a moment, so that its beginning can be read.
    float _secondsShown = 0;
};

// Of automatic width. With `lines` 2 its box is high enough for two lines.
Ref<SongTitle> BuildSongTitle(const ui::theme::TextLook& look, int lines = 1);

}  // namespace SW
