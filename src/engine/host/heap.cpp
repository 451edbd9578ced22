#include "engine/host/heap.h"

#include <malloc.h>

namespace engine {
namespace {

/// Level geometry, physics and sound are many blocks of this size or more. Above it a block is its own mapping, which
/// goes back to the system the moment it is freed.
constexpr int OWN_MAPPING_BYTES = 1 << 20;
/// Free memory at the top of the heap beyond this is returned at once.
constexpr int KEPT_FREE_BYTES = 1 << 20;

}  // namespace

void ReturnFreedMemorySoon() {
#if defined(__GLIBC__)
    // Left to itself, glibc raises both limits each time a large block is freed, up to 32 and 64 MB; after that, the
    // garbage of one level load can stay with the process for good, and its size swings by tens of megabytes from one
    // run to the next. Setting them fixes them.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
#endif
}

}  // namespace engine
