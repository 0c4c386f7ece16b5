#include "platform/desktop/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::desktop {

void prepareHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    // Only addresses: none of it is resident until it is used.
    constexpr std::size_t room = 256 << 20;
    void* block = std::aligned_alloc(std::size_t(getpagesize()), room);
    if (block) madvise(block, room, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace platform::desktop
