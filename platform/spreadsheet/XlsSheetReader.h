#pragma once
// Reads the first sheet of a legacy .xls workbook with freexl. Numbers come
// out as the shortest text that reads back to the same value, dates and times
// as serial numbers. The .xls format keeps no cached text for formulas that
// freexl can give back, so formula cells read as empty.
//
// freexl reads past its buffers on some damaged files, so the reading runs in
// a child process: a file that crashes or hangs the reader gives an error
// here instead of ending the program.

#include <string>

class SheetContents;

class XlsSheetReader {
public:
    // False with a reason in `error` when the file is not a readable workbook.
    static bool ReadFirstSheet(const std::string& path, SheetContents& contents, std::string& error);

    // Longest time the reading may take before it is given up.
    static constexpr int kTimeLimitMilliseconds = 60'000;
};
