#include "platform/desktop/Heap.h"

#include <malloc.h>

namespace platform::desktop {

void prepareHeap() {
    // Decoding threads would each be given an arena, and each arena keeps its own free memory.
    mallopt(M_ARENA_MAX, 1);
    // Setting these also keeps glibc from raising them as large blocks are freed, which would
    // bring pictures back into the heap, where what they leave behind is never handed back.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

}  // namespace platform::desktop
