#pragma once
// Reads the first sheet (in the workbook's own order) of an .xlsx file with
// libzip and pugixml: shared and inline strings, numbers, booleans ("TRUE",
// "FALSE"), the cached values of formulas and dates stored as ISO text (as
// serial numbers). Numbers come out as the shortest text that reads back to
// the same value.

#include <string>

class SheetContents;

class XlsxSheetReader {
public:
    // False with a reason in `error` when the file is not a readable workbook.
    static bool ReadFirstSheet(const std::string& path, SheetContents& contents, std::string& error);
};
