#include "lobby/songs/song_title.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/canvas/canvas.h"
#include "ui/layout/place.h"

namespace SW {
namespace {

constexpr float kSmallestTitleShare = 0.8f;

}  // namespace

void SongTitle::SetText(std::string title) {
    if (title == _text->GetText()) return;
    _text->SetText(std::move(title));
    _secondsShown = 0;
}

void SongTitle::OnFrame() {
    constexpr float kRestSeconds = 1.5f, kPixelsPerSecond = 50;
    _secondsShown += engine::time::Delta();
    _marquee->_moveSpeed = _secondsShown < kRestSeconds ? 0 : kPixelsPerSecond;
    // The width follows the language's font, which arrives after the first text.
    const float wanted = std::ceil(_text->PreferredWidth()) + 1, room = Owner().Size().x - 1;
    _text->Owner().placement.size.x = wanted * kSmallestTitleShare <= room ? std::min(wanted, room) : wanted;
}

Ref<SongTitle> BuildSongTitle(const ui::theme::TextLook& look) {
    constexpr float kGapShare = 0.25f;
    const ui::TextRef text = ui::Label("", look.Left());
    text->style.minSize = look.size * kSmallestTitleShare - 2;
    text->style.wrap = false;
    // The mask leaves room for the marks above and below Thai and Arabic letters.
    const float height = look.size * 2;
    const Ref<Object> box = ui::Named("Title", ui::Box(0, height));
    box->Add<engine::RectMask>();
    ui::Put(box, ui::AtLeft().Sized(1, height), text)->Owner().placement.pivot.x = 0;

    auto& title = box->Add<SongTitle>();
    title._text = text;
    title._marquee = box->Add<UI::TextScrollAnimation>();
    title._marquee->_originObject = text->Owner();
    title._marquee->_spacingRatio = kGapShare;
    return title;
}

}  // namespace SW
