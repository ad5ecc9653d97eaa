/*
 * Tracks which texture pages are on the graphics device and frees idle ones beyond a texel budget.
 * NoteDrawn stamps a page with the present frame, and FinishFrame relies on those stamps, so it
 * has to follow the frame's drawing. It reads ahead, frees, and counts the frame on, in that
 * order.
 */
#include "engine/draw/images/atlas_pages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/memory.h"

namespace engine {
namespace {

// 32 MB with the mipmaps: enough for the lobby's pages and a popup.
constexpr int kTexelBudget = 6'000'000;

int TexelsOf(const Texture& texture) {
    return texture.Width() * texture.Height();
}

}  // namespace

TextureRef AtlasPages::Add(std::filesystem::path file, int width, int height) {
    auto texture = std::make_shared<Texture>(std::move(file), width, height);
    // The key is a bare address; the page's own reference keeps the texture alive, so the address
    // stays valid.
    _pages[texture.get()] = {texture};
    return texture;
}

void AtlasPages::KeepReady(std::span<const SpriteRef> sprites) {
    for (const SpriteRef& sprite : sprites) {
        if (const auto found = _pages.find(sprite->texture.get()); found != _pages.end()) found->second.isKept = true;
    }
}

void AtlasPages::LetGo() {
    for (auto& [texture, page] : _pages) page.isKept = false;
}

void AtlasPages::NoteDrawn(const Texture& texture) {
    const auto found = _pages.find(&texture);
    if (found == _pages.end()) return;
    // The exchange yields the old state, so only a page new to the device marks this frame as one
    // with a read.
    if (!std::exchange(found->second.isOnDevice, true)) _readFrame = _frame;
    found->second.drawnFrame = _frame;
}

void AtlasPages::FinishFrame(platform::Renderer& renderer) {
    // Reads ahead only when drawing itself read nothing this frame. That may set _readFrame, which
    // is why the next line compares again.
    if (_frame != _readFrame) ReadOneKeptPage(renderer);
    if (_frame == _readFrame) FreeBeyondBudget();
    // Reading leaves buffers behind, which the next page can use until there is none.
    if (_frame == _readFrame + 1) platform::ReturnFreedMemory();
    ++_frame;
}

void AtlasPages::ReadOneKeptPage(platform::Renderer& renderer) {
    for (const auto& [texture, page] : _pages) {
        if (!page.isKept || page.isOnDevice) continue;
        texture->OnDevice(renderer);
        return NoteDrawn(*texture);
    }
}

void AtlasPages::FreeBeyondBudget() {
    int texels = 0;
    std::vector<Page*> idle;
    for (auto& [texture, page] : _pages) {
        if (!page.isOnDevice) continue;
        texels += TexelsOf(*texture);
        // Kept pages and those drawn this frame count towards the total but are not offered for
        // freeing, so the total can stay above the budget.
        if (!page.isKept && page.drawnFrame < _frame) idle.push_back(&page);
    }
    std::ranges::sort(idle, {}, &Page::drawnFrame);
    for (Page* page : idle) {
        // Two pages of 2048 x 2048 make 8,388,608 texels; freeing an idle one leaves 4,194,304,
        // and the loop stops.
        if (texels <= kTexelBudget) break;
        texels -= TexelsOf(*page->texture);
        page->texture->ReleaseFromDevice();
        page->isOnDevice = false;
    }
}

}  // namespace engine
