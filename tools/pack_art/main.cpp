// pack_art OUTPUT-FOLDER SVG...: rasterises SVG files and packs their sprites into one atlas.
#include <exception>
#include <future>
#include <iostream>
#include <vector>

#include "atlas.h"
#include "svg_sprites.h"

// Each SVG is drawn on a thread of its own, and the atlas is written once all of them are done.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: pack_art OUTPUT-FOLDER SVG...\n";
        return 2;
    }
    try {
        std::vector<std::future<std::vector<art::Sprite>>> jobs;
        for (int i = 2; i < argc; ++i) jobs.push_back(std::async(std::launch::async, art::RasteriseSvg, argv[i]));
        std::vector<art::Sprite> sprites;
        // Taken in the order of the arguments, whichever thread ends first. A job's exception
        // comes out of get() here, and the remaining futures wait for their threads as they are
        // destroyed.
        for (auto& job : jobs) {
            for (art::Sprite& sprite : job.get()) sprites.push_back(std::move(sprite));
        }
        art::WriteAtlas(std::move(sprites), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "pack_art: error: " << error.what() << '\n';
        return 1;
    }
}
