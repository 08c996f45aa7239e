#include "base/HeapReuse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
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

namespace {
// The VmFlags line of /proc/self/smaps for the mapping that holds `address`.
std::string MappingFlags(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long long from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &from, &to) == 2 && line.find(':') > line.find(' '))
            inside = from <= at && at < to;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return line;
    }
    return "";
}
} // namespace

// The main window's first allocations land on heap the kernel may back with
// 2 MB pages.
TEST(HeapReuse, StartUpHeapIsMarkedForLargePages) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator does not carve blocks from the heap";
#endif
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream mode;
    mode << setting.rdbuf();
    if (!setting || mode.str().find("[never]") != std::string::npos)
        GTEST_SKIP() << "transparent huge pages are off on this machine";
    KeepFreedHeapForReuse();
    constexpr std::size_t kMegabyte = 1024 * 1024;
    BackHeapWithLargePages(8 * kMegabyte);
    auto document = std::make_unique<char[]>(4 * kMegabyte); // a main window's worth
    const std::string flags = MappingFlags(document.get() + 3 * kMegabyte);
    ASSERT_FALSE(flags.empty()) << "no mapping found";
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}
#endif
