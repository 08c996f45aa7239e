#pragma once
// The common report layout the program's workbooks use: a merged title row
// filled with palette colour 44, the common heading row (bold, centred, thin
// border, grey 25 %) and centred data cells, numbers as numbers.

#include "platform/spreadsheet/FormWorkbook.h"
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

// A 2 x 2 pixel, 24-bit bitmap file's bytes.
std::string TinyBitmap();

// A form sheet that uses each thing a printed form adds to the common
// layout: number formats ("0.00", "0", General), the 6.25 % grey pattern, a
// red font, values written into cells formatted beforehand (kept) and one
// written with no format (the format goes, as for every existing export),
// the logo placed absolute and a print zoom of 80 %.
//
//   A1 12.5 "0.00"   B1 7.4 "0"        C1 12.5 General
//   A2 "dots" grey   B2 "alarm" red
//   A3 3.25 kept     B3 "kept" kept    C3 "plain" format dropped
struct FormSample {
    explicit FormSample(const std::string& logoPath);

    FormWorkbook form;
    CellFormat* twoDecimals = nullptr;
    CellFormat* boxed = nullptr; // thin border, solid yellow
    // What another program shows for the cells, row by row.
    static const std::vector<std::vector<std::string>>& ShownTable();
};
