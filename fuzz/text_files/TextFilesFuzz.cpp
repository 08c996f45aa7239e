// The readers of the program's text files (results files, tabbed data files,
// plain line files) on any bytes: each reads what it can and never reads past
// what it was given. The first byte is left over from an earlier form of the
// harness (its seeds keep their meaning); the rest is the file.

#include "base/TextFiles.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzScratch.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    bytes.Choice(5);
    const std::string path = FuzzScratch::WriteFile("input.txt", bytes.Rest());

    TextRows results;
    int rowCount = -1, columnCount = -1;
    ReadResultsFile(path, results, rowCount, columnCount);
    TextRows tabbed = ReadTabbedTextFile(path);
    std::vector<std::string> lines;
    ReadTextFileLines(path, lines);
    return 0;
}
