#include "base/HeapReuse.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>

// A grid's worth of rows freed at once stays with the program for the next fill.
TEST(HeapReuse, FreedRowsStayWithTheProgram) {
    KeepFreedHeapForReuse();
    constexpr size_t kRows = 8000, kRowBytes = 1392; // a 5,000-station survey grid's rows, and more
    std::vector<std::unique_ptr<char[]>> rows;
    for (size_t i = 0; i < kRows; ++i) {
        rows.push_back(std::make_unique<char[]>(kRowBytes));
        rows.back()[0] = 1;
    }
    const size_t heapWhileFull = mallinfo2().arena;
    rows.clear();
    rows.shrink_to_fit();
    EXPECT_GE(mallinfo2().arena + kRowBytes * 16, heapWhileFull) << "the freed rows went back to the system";
}
#endif
