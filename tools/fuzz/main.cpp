// fuzz --reader=NAME [libFuzzer options] CORPUS...: libFuzzer's entry points. It brings its own main().

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>

#include <fmt/format.h>
#include <unistd.h>

#include "fuzz/harness.h"
#include "fuzz/json_mutator.h"

namespace {

constexpr int kUsageStatus = 2;

struct ScratchFolder {
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("strumwell-fuzz-{}", getpid());
};

struct Target {
    const fuzz::Reader& reader;
    fuzz::Harness harness;
};

const fuzz::Reader& ChosenReader(std::span<char*> arguments) {
    std::string names;
    for (const fuzz::Reader& reader : fuzz::Readers()) {
        if (std::ranges::count(arguments, fmt::format("--reader={}", reader.name)) > 0) return reader;
        names.append(" ").append(reader.name);
    }
    fmt::print(stderr, "fuzz: give --reader=NAME, one of{}\n", names);
    std::exit(kUsageStatus);
}

// The entry points share no argument, so this has to be a static. The first call makes it. It is never destroyed:
// at exit, the statics that quitting the game needs would be gone before it.
Target& TheTarget(std::span<char*> arguments = {}) {
    static const ScratchFolder folder;
    static Target& target = *new Target{ChosenReader(arguments), fuzz::Harness(folder.path)};
    return target;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    TheTarget({*argv, static_cast<std::size_t>(*argc)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TheTarget().harness.Feed(TheTarget().reader, {data, data + size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    const auto changed = seed % 2 == 0 ? fuzz::WithAwkwardValue(std::string(data, data + size), seed) : std::nullopt;
    if (!changed || changed->size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(*changed, data);
    return changed->size();
}
