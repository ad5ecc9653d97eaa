// Decides which pages of the packaged art are on the graphics device. Reach it as Global<AtlasPages>().
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>

#include "engine/draw/images/sprite.h"

namespace engine {

// A page is read when it is first drawn. Beyond a budget, those that were drawn longest ago are freed.
class AtlasPages {
public:
    TextureRef Add(std::filesystem::path file, int width, int height);

    // For art that must not wait to be read: its pages come in ahead of need, one a drawn frame, and stay until LetGo.
    void KeepReady(std::span<const SpriteRef> sprites);
    void LetGo();

    // Any other texture is ignored.
    void NoteDrawn(const Texture& texture);
    void FinishFrame(platform::Renderer& renderer);

private:
    struct Page {
        TextureRef texture;
        bool isKept = false;
        bool isOnDevice = false;
        std::int64_t drawnFrame = 0;
    };

    void ReadOneKeptPage(platform::Renderer& renderer);
    void FreeBeyondBudget();

    std::map<const Texture*, Page> _pages;
    // Counted in drawn frames: the present one, and the last in which a page was read.
    std::int64_t _frame = 0, _readFrame = 0;
};

}  // namespace engine
