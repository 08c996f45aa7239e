#pragma once
// A titled table in a frame, laid out page by page on a print-kit document
// (centimetres; see platform/printkit/PrintDocument.h): the table writer of
// the standalone portrait reports (the cementing report). Continuation pages
// get the summary page frame (WriteSummaryPageFrame) and the table's header
// rows again.
//
// Property sets. Every call stores these sets under keys 1 to 8, replacing a
// caller's sets of the same keys (font size in points, pen width in cm, pen
// colour word, solid pen; the other properties as in force at the call):
//   1, 2: 9 pt, 0.05, 8      (the summary page frame draws in set 1)
//   3:    7 pt, 0.02, 8      the heading box
//   4:    6 pt, 0.02, 8      header rows and column measuring
//   5:    4 pt, 0.02, 8      body rows on continuation pages
//   6:    4 pt, 0.02, 10
//   7:    7 pt, 0.02, 10
//   8:    5 pt, 0.02, 8      body rows on the first page
// so after a call key 8 holds the 5-point set.
//
// Layout:
//   - A `top` within 1 cm of the line 0.75 above the bottom margin (from 1.75
//     above it to 0.25 below it) starts the table on a new page, 0.5 below
//     the top margin; a `top` further away does not.
//   - The heading: a framed, filled text from `left` to `right` at `top`.
//   - Columns: as many as the first row has cells. Each is as wide as its
//     longest text (by character count, over all rows) measured at 6 points,
//     + 0.25, starting 0.25 right of `left`; columns are never wrapped or fitted
//     to `right`. The first row is written while measuring, an empty cell of
//     it as " " (also where it is repeated on later pages).
//   - Further header rows 0.05 below the row before; body rows from 0.25 below
//     the last header row, each 0.1 below the row before, an empty or missing
//     cell written as " ". A body row at or below 0.75 above the bottom margin
//     goes to a new page: the part of the table on this page is framed, the
//     summary page frame is drawn, the header rows are written again from
//     0.55 below the top margin, and the body goes on in 4 points.
//   - The last part is framed from its top to 0.1 below its last row.

#include "base/TextRows.h"

#include <string>

class PrintDocument;
class ProjectDocument;

// Writes `table` (its first `headerRows` rows are header rows; row 0 always
// heads the table) with `heading` as its title; `pageTitle` and `logoFlag`
// go to the summary page frame of every new page. The property sets are
// stored first; then an empty table, or one with fewer rows than
// `headerRows`, gives false with nothing drawn. True when written. Rows
// shorter than the first read their missing cells as empty; cells beyond
// the first row's count are not printed.
bool WriteBoxedTable(PrintDocument& document, const ProjectDocument& project, double left, double right, double top,
                     const std::string& pageTitle, const std::string& heading, int logoFlag, TextRows table,
                     int headerRows);
