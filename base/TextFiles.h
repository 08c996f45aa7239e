#pragma once
// Reading and writing the program's text files as tables of texts: the
// engines' tab-separated results files, exported tables, delimited data files
// and folder listings.
//
// The files are Windows text files. Writers use CRLF line ends and
// Windows-1252 bytes (a character the code page cannot hold becomes "?").
// Readers accept LF and CRLF alike, drop the CR, and read a file that is valid
// UTF-8 as UTF-8 and any other as Windows-1252; texts in memory are UTF-8.

#include "base/TextRows.h"

#include <cstddef>
#include <string>
#include <vector>

// The cells of a results-file line that the readers keep.
inline constexpr int kResultsFileCells = 50;

// What a results window says when the open project has no results file of
// its kind: the calculation has not been run on it (or its results were
// cleared with the project they belonged to).
inline constexpr const char* kNoResultsMessage = "No results: press Calculate first";
// What it says when the file is there but cannot be read.
inline constexpr const char* kResultsFileUnreadableMessage =
    "Error: No data generated or results file open in another program";
// The message for a results file that could not be read: kNoResultsMessage
// when there is no such file, else kResultsFileUnreadableMessage.
const char* ResultsFileMissingMessage(const std::string& path);

// Reads a results file: a heading line of TAB-separated headings, then one
// line per row. Each row keeps the line's first `maxCells` cells (the
// table's 50 columns unless told otherwise; 0 keeps them all), a shorter line
// what it holds. `rowCount` counts the lines that are not blank (blank lines
// are overwritten by the next line in the table, which may therefore hold one
// row more than the count); `columnCount` is the number of non-empty cells
// among the heading line's kept cells, so the shown columns are 0 to
// columnCount - 1. When `deepestDepth` is given it receives the greatest
// leading number of column 0 over the rows read (-999999.0 when there are
// none). A file that cannot be read gives ResultsFileMissingMessage (nothing
// with `reportMissing` false), counts of 0 and false.
bool ReadResultsFile(const std::string& path, TextRows& table, int& rowCount, int& columnCount,
                     std::size_t maxCells = kResultsFileCells, bool reportMissing = true,
                     double* deepestDepth = nullptr);

// Writes the table with every cell followed by `separator`, the last cell of
// a row included, and each row ended by CRLF. A cell's line breaks (and TABs
// in a TAB-separated file) become blanks; in a comma- or blank-separated file
// a cell holding the separator or a double quote is written in double quotes,
// its quotes doubled (as spreadsheets write CSV), so the file reads back as
// written.
// The old file is replaced only once the new one is complete; a file that
// cannot be written gives "Error: Could not open file". True when written.
bool WriteDelimitedFile(const TextRows& table, const std::string& path, const std::string& separator);
bool WriteTabbedFile(const TextRows& table, const std::string& path);
// The bytes WriteDelimitedFile writes for `table` (Windows-1252, CRLF). With
// `separatorAfterLast` false the last cell of a row is followed by the line
// end alone.
std::string DelimitedFileText(const TextRows& table, const std::string& separator, bool separatorAfterLast = true);

// Lines split at TAB keeping empty fields (SplitText), rows of fewer than two
// fields dropped. A file that cannot be read gives an empty table.
TextRows ReadTabbedTextFile(const std::string& path);

// The names (without folder) of the files and folders matching `mask` ("*.*",
// "*.txt"; letter case ignored, "*.*" also lists "." and "..") in `folder`
// (ending in "/"), in name order, followed by one empty entry: a list of only
// the empty entry when nothing matches.
void ListFilesByMask(std::vector<std::string>& names, const std::string& mask, const std::string& folder);

// The lines of a text file as UTF-8, LF or CRLF ends removed. False when the
// file cannot be read.
bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines);
// The lines of a text (LF or CRLF ends removed; no line after a final LF).
// False, with no lines, when it holds more than `maxLines`.
bool SplitTextLines(const std::string& text, std::vector<std::string>& lines, std::size_t maxLines);
