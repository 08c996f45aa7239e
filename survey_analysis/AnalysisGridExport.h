#pragma once
// What the survey-analysis result windows' read-only tables share: Ctrl+C,
// and the workbook export: their grid
// on one sheet "Zevuza Zadodazorir" without the line-number column, the
// heading row as text in the common heading look and every later cell as a
// number (a text that is no number as 0) in the common cell look, with an
// optional picture beside the table.

#include <string>

class GridModel;

// Every row of the grid. The picture, when its path is not empty and it can
// be read, is placed at row 0, column 10. Opened with the desktop's handler when saved, else "Error: Could not
// save output".
bool ExportAnalysisGridWorkbook(const GridModel& grid, const std::string& path, const std::string& picturePath = {});

// Ctrl+C (GridKeys.h) copies the selection, unless the heading row is current.
void OnResultsGridCopyKey(GridModel& grid, int charCode);
