#pragma once
// The common report layout the program's workbooks use: a merged title row
// filled with palette colour 44, the common heading row (bold, centred, thin
// border, grey 25 %) and centred data cells, numbers as numbers.

#include "platform/spreadsheet/Workbook.h"

#include <string>
#include <vector>

struct SampleReport {
    SampleReport();

    Workbook book;
    Worksheet* sheet = nullptr;
    CellFormat* title = nullptr;
    CellFormat* heading = nullptr;
    CellFormat* body = nullptr;

    // The cells as a reader gives them back.
    static const std::vector<std::vector<std::string>>& ExpectedTable();
};

// Checks a saved sample report (as written, or as another program saved it
// again): our reader gives the expected table, the title is still merged
// A1:D1 and filled pale blue, numbers are still numbers and "n/a" a text.
void ExpectSampleReportFile(const std::string& path);
