// pack_packages SOURCE SERVER: packs a folder for the content server, with the file key of the game beside it.

#include <cstdio>

#include <fmt/format.h>

#include "pack_packages/server_layout.h"
#include "platform/options.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: pack_packages SOURCE SERVER\n");
        return 2;
    }
    try {
        pack_packages::Pack(argv[1], argv[2], platform::LoadSettings({}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack_packages: {}\n", error.what());
        return 1;
    }
}
