#pragma once
// The drill-string grid of the first input page as report rows: the "BHA"
// table of the combined PDF report, and the same rows for the summaries and
// other report builders.
//
// A report row keeps a grid row's texts in compacted columns: 0 empty; 1 to 6
// the grid's Description, OD, ID, TJ OD, TJ ID and Weight unchanged; 7 and 8
// its Length and Total Length; 9 the magnetic kind, "Non-Mag" when the
// Non-Magnetic cell reads as a negative number and "Steel" otherwise, written
// only in data rows that have a description (the heading row leaves it
// empty). The Component column and grid columns after Non-Magnetic are left
// out. Every row holds 15 texts; columns 10 to 14 stay empty.

#include "base/TextRows.h"

#include <string>

class PrintDocument;
class ProjectDocument;
struct ReportPageFurniture;

inline constexpr int kDrillStringReportRowTexts = 15;

struct DrillStringTable {
    TextRows rows;       // one per grid row, the heading row first
    int lastRow = -1;    // the grid's row count - 1
    int lastColumn = 0;  // the report column of the grid's last column: 9 for the page's 11 columns; 0 for no rows
};

// The drill-string grid (ProjectDocument::m_drillStringPage) as report rows.
DrillStringTable GetDrillStringTable(const ProjectDocument& project);

// Prints every row of the drill-string grid as the "BHA" table through
// WriteReportTable: at x0 1.0, y0 3.0, columns 0 to 9 with widths 0.15 (not
// printed), 8.0 description, 1.0 OD, 1.0 ID, 1.25 TJ OD, 1.25 TJ ID, 1.75
// weight, 1.5 length, 2.25 total length, 1.75 magnetic, each group ending in
// a page break. The headings are the grid's own, with their unit texts.
void WriteReportBhaTable(PrintDocument& document, const ProjectDocument& project,
                         const ReportPageFurniture& furniture);
