/*
 * Fits a title to its box again on each frame and decides between one line, two lines and a
 * running marquee. BuildSongTitle fixes the sizes and the box height, and SetText swaps the words
 * and restarts the rest period. OnFrame then sets size, wrapping and width from what it measures
 * at that moment.
 */
#include "lobby/songs/song_title.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/text/text_style.h"
#include "ui/layout/place.h"

namespace SW {
namespace {

constexpr float kSmallestTitleShare = 0.8f;
constexpr float kTwoLineShare = 0.84f;

}  // namespace

void SongTitle::SetText(std::string title) {
    // Setting the same words again keeps the clock, so a redraw does not send a running title back
    // to its rest.
    if (title == _text->GetText()) return;
    _text->SetText(std::move(title));
    _secondsShown = 0;
}

void SongTitle::OnFrame() {
    constexpr float kRestSeconds = 1.5f, kPixelsPerSecond = 50;
    _secondsShown += engine::time::Delta();
    _marquee->_moveSpeed = _secondsShown < kRestSeconds ? 0 : kPixelsPerSecond;
    // The width follows the language's font, which arrives after the first text. It is measured at the full size.
    engine::TextStyle& style = _text->style;
    // The style may still hold the two-line size from the frame before. Scaling by full over
    // current size keeps the choice from flipping: 210 wide at size 25 counts as 252 at size 30,
    // plus 1.
    const float wanted = std::ceil(_text->PreferredWidth() * _fullSize / style.size) + 1, room = Owner().Size().x - 1;
    // With room 199, a wanted width of 248 passes (198.4) and 249 does not (199.2).
    const bool fitsOnOne = wanted * kSmallestTitleShare <= room;
    const bool takesTwo = !fitsOnOne && _twoLineSize > 0;
    style.size = takesTwo ? _twoLineSize : _fullSize;
    style.wrap = takesTwo;
    // A title that neither fits nor wraps keeps its whole width, wider than the box, for the
    // marquee to move.
    _text->Owner().placement.size.x = fitsOnOne ? std::min(wanted, room) : takesTwo ? room : wanted;
}

Ref<SongTitle> BuildSongTitle(const ui::theme::TextLook& look, int lines) {
    constexpr float kGapShare = 0.25f;
    const ui::TextRef text = ui::Label("", look.Left());
    text->style.minSize = look.size * kSmallestTitleShare - 2;
    text->style.wrap = false;
    const float twoLineSize = lines == 2 ? std::round(look.size * kTwoLineShare) : 0;
    // Two lines and no more. The mask leaves room for the marks above and below Thai and Arabic letters.
    const float twoLines = twoLineSize * 2 * engine::kLineHeight;
    // For size 30 and two lines the smaller size is 25, so the box gets two lines of 25 plus
    // another 25, and at least 60.
    const float height = std::max(look.size * 2, twoLines + twoLineSize);
    const Ref<Object> box = ui::Named("Title", ui::Box(0, height));
    box->Add<engine::RectMask>();
    ui::Put(box, ui::AtLeft().Sized(1, std::max(look.size * 2, twoLines)), text)->Owner().placement.pivot.x = 0;

    auto& title = box->Add<SongTitle>();
    title._text = text;
    title._fullSize = look.size;
    title._twoLineSize = twoLineSize;
    title._marquee = box->Add<UI::TextScrollAnimation>();
    title._marquee->_originObject = text->Owner();
    title._marquee->_spacingRatio = kGapShare;
    return title;
}

}  // namespace SW
