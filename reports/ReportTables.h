#pragma once
// The paginated tables of the combined PDF report, drawn into a print-kit
// document (centimetres; see platform/printkit/PrintDocument.h). Every table
// section of that report (surveys, engineering parameters, hydraulics, BHA,
// results files) lays its rows out through one of these two writers.
//
// Layout shared by both:
//   - The table is a TextRows: row 0 is the heading row, column 0 is no
//     ordinary column (WriteReportTable never prints it, WriteReportTableGrouped
//     prints it as the row label of every group). A cell the table lacks reads
//     as empty, so rows may be ragged and the table of any size.
//   - Columns are split into groups that fit across the page. Each group
//     starts at (x0, y0) under a framed section title (WriteReportSectionTitle)
//     whose band covers y0 - 0.5 to y0 + 1.0 and whose frame reaches the right
//     margin.
//   - Rows run down the page at a fixed pitch: the heading row 0.5 below y0,
//     the first data row 0.75 below the heading, every further row 0.5 below
//     the one before. Texts are placed at their column's left + 0.5, one line
//     each, never wrapped; the heading row is bold and left-aligned, the data
//     rows take the properties in force when the writer was called.
//   - After a row at or below the break line (y >= bottom margin - 1.0) the
//     table turns the page, also after its last row: the new page gets the
//     page furniture, the title box and the heading row, and the next row
//     stands 0.75 below that heading.
//   - A column wider than the page on its own makes a group of its own; its
//     texts are cut short at the right margin.
//   - The kit's property set 1 is saved on entry and made current again on
//     return (the page frames do the same).

#include "base/TextRows.h"

#include <string>
#include <vector>

class PrintDocument;
class ProjectDocument;

// What a table draws around itself on every page it fills (ReportPageFrames.h):
// the page footer when `footerFlag` is 1, the page header with `headerTitle`
// and, when `logoFlag` is 1, the company logo, when `headerFlag` is 1.
struct ReportPageFurniture {
    int logoFlag = 0;
    int headerFlag = 0;
    int footerFlag = 0;
    std::string headerTitle;
};

// The rows and columns of a table to print, both ends included.
struct ReportTableSpan {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

// A table whose column widths the caller fixes: `columnWidths[c]` in cm for
// column c (a column without a width is 0 wide). Groups: the columns from
// the first on are added up, each as its width + 0.5 from x0, and a group
// ends before the column whose right edge reaches the right margin - 1.0.
// Column 0's width counts in the first group although it is not printed.
// The first page's frame ends at the smaller of the bottom margin and
// y0 + 1.75 + 0.5 x (last row - first row - 1); on a continuation page with k
// rows still to come it ends at the bottom margin when y0 + 1.75 + 0.5 x k
// passes it, else at y0 + 1.25 + 0.5 x k. Heading row: 10 points.
// `breakFlag` 1 ends every group with a page break; 0 leaves the page open so
// that a caller can stack a short one-group table above another (a second
// group would be drawn over the first).
void WriteReportTable(PrintDocument& document, const ProjectDocument& project, const TextRows& cells,
                      const std::vector<double>& columnWidths, const std::string& title, double x0, double y0,
                      const ReportTableSpan& span, const ReportPageFurniture& furniture, int breakFlag);

// A table whose column widths are measured: each column is as wide as its
// heading text (row 0, measured in the font in force) + 1.25. Column 0 is the
// row label, printed first in every group, heading row included, and counted
// in every group's width. A group ends before the column whose right edge
// reaches the right margin - 1.5. Heading row: 8 points. Every group ends
// with a page break. Frames as WriteReportTable's.
void WriteReportTableGrouped(PrintDocument& document, const ProjectDocument& project, const TextRows& rows,
                             const std::string& title, double x0, double y0, const ReportTableSpan& span,
                             const ReportPageFurniture& furniture);
