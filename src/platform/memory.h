// The process's use of memory.
#pragma once

#include <malloc.h>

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

}  // namespace platform
