#pragma once
// Recorded drilling-data files (rig sensor logs) as tables of texts: TAB,
// blank or comma separated text, .xls/.xlsx workbooks and LAS 2.0 files. The
// file type is the position (1 to 6) of the file filter the engineer chose.

#include "base/LasText.h"
#include "base/TextRows.h"

#include <string>
#include <vector>

// The filters of the data-file dialogs, in file-type order (1 to 6).
extern const char* const kDrillingDataOpenFilter;
// The export offers the same types but .xls, which cannot be written here.
extern const char* const kDrillingDataExportFilter;
// The export filter's position (1 to 5) as a file type (1 to 6).
int DrillingDataExportFileType(int filterIndex);

// Reads the file as a table of texts. A text file is read with the
// separator its lines use (TAB, semicolon, comma or runs of blanks, the
// chosen type's first), quoted fields and thousands separators as
// DelimitedText reads them; a short line of a fixed-width file whose values
// stand under no column is left empty. A LAS file (wrapped or not) gives its
// curves' headings "MNEMONIC (UNIT)" as row 0 and, in `curves`, each curve's
// mnemonic and unit. False, with an empty table and `error` saying why, when
// the file cannot be read, is too large to hold, or (for a LAS file) has no
// data section.
bool ReadDrillingDataFile(int fileType, const std::string& path, TextRows& table, std::string& error,
                          std::vector<LasCurve>* curves = nullptr);

// Writes the table (row 0 the headings, column 0 the row numbers) by type;
// the writers report their own failures. False when nothing was written.
bool WriteDrillingDataFile(int fileType, const TextRows& table, const std::string& path);

// LAS 2.0: the curve headings of ~C ("MNEMONIC (UNIT)") as row 0, then the
// ~A steps, each value equal to the ~W NULL text emptied.
bool ParseLasText(const std::string& text, TextRows& table, std::string& error,
                  std::vector<LasCurve>* curves = nullptr);
// LAS 2.0 text of the table: ~V (VERS 2.0, WRAP NO), ~W with NULL -999.25,
// ~C one curve per column named from row 0 (blanks taken out; a heading
// "NAME (UNIT)" gives the unit), ~A the rows from 1 with empty cells written
// as the NULL value.
std::string LasFileText(const TextRows& table);
