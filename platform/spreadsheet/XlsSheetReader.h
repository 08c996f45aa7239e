#pragma once
// Reads the first sheet of a legacy .xls workbook with freexl. Numbers come
// out as the shortest text that reads back to the same value, dates and times
// as serial numbers. The .xls format keeps no cached text for formulas that
// freexl can give back, so formula cells read as empty.

#include <string>

class SheetContents;

class XlsSheetReader {
public:
    // False with a reason in `error` when the file is not a readable workbook.
    static bool ReadFirstSheet(const std::string& path, SheetContents& contents, std::string& error);
};
