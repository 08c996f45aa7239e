#include "base/HeapReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__GLIBC__) && defined(__linux__)
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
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

void BackHeapWithLargePages(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    // A block below the mapping threshold comes from the heap; freed, it
    // stays there as the free top of the heap, which the next allocations
    // carve up. Nothing is touched here: the pages come at first use.
    constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;
    void* block = std::malloc(bytes + kLargePage);
    if (!block)
        return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes + kLargePage) & ~(kLargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    std::free(block);
#else
    (void)bytes;
#endif
}
