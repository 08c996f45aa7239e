#pragma once
// The wellbore sections of the well-geometry grid as printable texts, with the
// section type written as its name. The schematics and the reports draw and
// print from this table.

#include "document/MainWindowRecords.h"

#include <string>

// Names of the section types 0..5 of the well-geometry grid's "Type" column;
// an empty text for any other number.
std::string WellSectionTypeName(int type);

// `grid` is the well-geometry grid as rows of cell texts (row 0 the headings,
// column 0 the row numbers, column 1 the type number, 2 MD, 3 TVD, 4 ID, 5 OD).
// Appends one row per grid row to `table`, each with the grid's column count
// plus one texts; entry 0 stays empty. A row whose type or MD cell is empty
// comes out as single spaces; the type heading is padded with nine blanks so
// printed tables give the type names room. `lastColumn` and `lastRow` receive
// the grid's last column and row index.
void GetWellGeometryTable(const TextRows& grid, TextRows& table, int& lastColumn, int& lastRow);
