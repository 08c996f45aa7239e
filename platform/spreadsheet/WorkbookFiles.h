#pragma once
// Whole tables of texts to and from workbook files.

#include "platform/spreadsheet/SheetContents.h"
#include "platform/ui/UserInterface.h"

#include <string>
#include <vector>

// Kind of workbook a caller names: 1 asks for .xls, anything else .xlsx.
// Workbooks are always written as .xlsx, the one format that can be written
// here; a path ending ".xls" is written as the same name ending ".xlsx".
std::string WorkbookWritePath(const std::string& path);

class Workbook;
// Saves `book` to WorkbookWritePath(path) and opens the saved file with the
// desktop's handler; when it cannot be saved, shows `failureMessage` (with
// `caption`), or the message naming a link of another user's that the path
// led through (nothing is written there), and returns false.
bool SaveAndOpenWorkbook(Workbook& book, const std::string& path, const std::string& failureMessage,
                         const std::string& caption = kProductCaption);

// Writes the table to a new workbook with one sheet "Sheet 1": cell (i, j) of
// the table goes to row i, column j; a text that is wholly a number is written
// as a number, others as text, and empty texts are skipped. On success the
// file is opened with the desktop's handler; on failure (a table wider or
// longer than a sheet included) the user is told "Error: Could not save
// output" (or, for a path through a link of another user's, the message
// naming it) and nothing is written. Returns the success.
bool WriteTableWorkbook(const std::vector<std::vector<std::string>>& table, const std::string& path,
                        int formatFlag);

// Reads the first sheet of an .xls or .xlsx workbook (the file's contents
// decide, whatever the flag or name say). Rows run from row 0 to the last used
// row; columns from the first used column to the last, so data that starts in
// column C comes out with the C value first. Numbers come out in full
// precision, booleans as "TRUE" and "FALSE", dates as serial numbers, empty
// and error cells as empty texts. On failure the table is empty and `error`
// (when given) says why; nothing is shown to the user.
bool ReadWorkbookSheet(std::vector<std::vector<std::string>>& table, const std::string& path, int formatFlag,
                       std::string* error = nullptr);

// The same reading, keeping each cell's kind and each cell at its own column
// (data that starts in column C has two empty cells before it in every row).
bool ReadWorkbookSheetCells(SheetCells& sheet, const std::string& path, std::string* error = nullptr);
