// The readers of the program's text files (results files, delimited and
// spaced data files, plain line files) on any bytes: each reads what it can
// and never reads past what it was given. The first byte picks the separator
// of the delimited reader; the rest is the file.

#include "base/TextFiles.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzScratch.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    static const char kSeparators[] = {'\t', ',', ';', ' ', '|'};
    const char separator = kSeparators[bytes.Choice(sizeof kSeparators)];
    const std::string path = FuzzScratch::WriteFile("input.txt", bytes.Rest());

    TextRows results;
    int rowCount = -1, columnCount = -1;
    ReadResultsFile(path, results, rowCount, columnCount);

    // It throws only when the file cannot be read; this one can, so an
    // exception escapes as a fault the fuzzer reports.
    TextRows delimited;
    ReadDelimitedFile(delimited, path, separator);
    TextRows tabbed = ReadTabbedTextFile(path);
    TextRows spaced = ReadSpacedTextFile(path);
    std::vector<std::string> lines;
    ReadTextFileLines(path, lines);
    return 0;
}
