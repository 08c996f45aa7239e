#pragma once
// Titled tables written into a sheet of a workbook built in memory
// (platform/spreadsheet/Workbook.h): the table writers of the workbook
// reports. The writers of one sheet share a running row counter, `nextRow`
// (0-based): each writes from it on and leaves it at the first row after its
// block. The title rows are filled with the report fill colour the project
// has chosen (ReportFillColours.h, ProjectDocument::m_nSurveyViewChoice).
// Each call adds one bold font and its formats to the workbook.

#include "base/TextRows.h"

#include <string>

class ProjectDocument;
class Workbook;
class Worksheet;

// A blank row, then `title` over columns 0 to `lastTitleColumn` (merged,
// centred, bold, filled), then the table: its first `headerRows` rows
// centred and bold, the rest centred. A cell whose text passes
// IsSignedNumeric (base/NumberText.h) and holds a digit is written as the
// number its text starts with ("12.50" is 12.5, "1,5" is 1, "-3" is -3);
// every other text, "" and "#" included, is written as text. A column is
// widened to the character count of its longest text; widths only grow.
// An empty table, or one with fewer rows than `headerRows`, writes nothing
// and leaves `nextRow` unchanged.
void WriteSheetTable(Workbook& book, Worksheet& sheet, const ProjectDocument& project, const std::string& title,
                     const TextRows& table, int headerRows, int& nextRow, int lastTitleColumn);

// The label/value block that opens a report sheet: `title` at `nextRow`
// (no blank row before it) over columns 0 to `lastTitleColumn` as above,
// then one sheet row per table row: the first cell as text in columns 0-1
// (merged, right-aligned, bold), the second as text in columns 2-6 (merged,
// left-aligned), even when it reads as a number; further cells are left out
// and no column width changes. A row without cells still takes its sheet
// row. An empty table writes nothing.
void WriteSheetHeaderTable(Workbook& book, Worksheet& sheet, const ProjectDocument& project, const std::string& title,
                           const TextRows& table, int& nextRow, int lastTitleColumn);
