#include "lobby/songs/song_title.h"

#include <cmath>

#include "engine/draw/canvas.h"
#include "ui/layout/place.h"
#include "ui/text/text_effects.h"

namespace SW {

void SongTitle::OnFrame() {
    _text->Owner().placement.size.x = std::ceil(_text->PreferredWidth()) + 1;
}

Ref<SongTitle> BuildSongTitle(const ui::theme::TextLook& look) {
    constexpr float kPixelsPerSecond = 50, kGapShare = 0.25f;
    const ui::TextRef text = ui::Label("", look.Left());
    text->style.minSize = 0;
    text->style.wrap = false;
    const float height = text->Owner().Size().y;
    const Ref<Object> box = ui::Named("Title", ui::Box(0, height));
    box->Add<engine::RectMask>();
    ui::Put(box, ui::AtLeft().Sized(1, height), text)->Owner().placement.pivot.x = 0;

    auto& title = box->Add<SongTitle>();
    title._text = text;
    auto& marquee = box->Add<UI::TextScrollAnimation>();
    marquee._originObject = text->Owner();
    marquee._moveSpeed = kPixelsPerSecond;
    marquee._spacingRatio = kGapShare;
    return title;
}

}  // namespace SW
