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
}

// Hands the holes in the heap back to the system, which the allocator never does by itself. It takes a few
// milliseconds.
inline void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace platform
