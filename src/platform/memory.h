// The process's use of memory.
#pragma once

#include <malloc.h>

namespace platform {

// Blocks of a quarter of a megabyte or more, such as pictures being read, are then taken from the system and given
// back as soon as they are freed. Else the allocator keeps them in the heap of the thread that took them, where other
// threads cannot use them.
inline void GiveLargeBlocksBackAtOnce() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

// Hands the holes in the heap back to the system, which the allocator never does by itself. It takes a few
// milliseconds.
inline void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace platform
