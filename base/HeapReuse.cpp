#include "base/HeapReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    // Setting any of these fixes all three: the block size served from the
    // heap is set too, or every block over 128 KB would be mapped and
    // unmapped on each use.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 4 * 1024 * 1024);
#endif
}
