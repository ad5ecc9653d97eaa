// The process's use of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

// One heap for all threads, so that what one frees another can use. Blocks of a quarter of a megabyte or more, such
// as pictures being read, are taken from the system and given back as soon as they are freed.
inline void SetUpTheHeap() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // With the threshold set, the allocator hands back any free top of the heap over 128 kB, so a smaller block freed
    // there, such as a sound file just read, would go back at once and the next be taken afresh a page at a time. It
    // keeps twice the threshold when it sets the threshold itself.
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

// Hands the holes in the heap back to the system, which the allocator never does by itself. It takes a few
// milliseconds.
inline void ReturnFreedMemory() {
    malloc_trim(0);
}

// Has the system put pages under `bytes` in one call, where writing them would stop at each page in turn for the
// system to find one. Nothing in the pages changes.
inline void TakePagesFor(std::span<std::byte> bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size());
    if (!bytes.empty()) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

}  // namespace platform
