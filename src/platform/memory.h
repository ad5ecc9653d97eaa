// The process's use of memory.
#pragma once

#include <malloc.h>

namespace platform {

// Hands the holes in the heap back to the system, which the allocator never does by itself. It takes a few
// milliseconds.
inline void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace platform
