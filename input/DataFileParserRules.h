#pragma once
// The rules of the drilling-data file parser: a recorded drilling-data file
// shown in a data grid, a mapping grid above it with one column of settings
// per data column (the drilling-data heading it maps to, a maximum, a minimum
// and a rolling-average window), thinning to every n-th row, null values, and
// the export of the result to a file or into the drilling-data page.

#include "base/CurveUnits.h"
#include "base/LasText.h"
#include "base/TextRows.h"

#include <string>
#include <vector>

class GridModel;
class ProjectDocument;

// Rows of the mapping grid.
inline constexpr int kParserMappingRow = 0;
inline constexpr int kParserMaximumRow = 1;
inline constexpr int kParserMinimumRow = 2;
inline constexpr int kParserRollingRow = 3;
// The drilling-data rows a project file holds.
inline constexpr int kParserMostExportRows = 100000;

class DataFileParserRules {
public:
    DataFileParserRules(GridModel& dataGrid, GridModel& mappingGrid);

    std::string m_strFilePath;
    int m_nFileType = 0; // the file filter's position, 1 to 6
    std::vector<std::string> m_targetHeadings; // drilling-data headings of columns 1 to last
    std::string m_strStep = "1";
    std::string m_strNullValue = "-999.25";
    // The curves of a LAS file, one per data column (data column j is curve
    // j - 1); empty for a file that names no units.
    std::vector<LasCurve> m_curves;

    // Reads the file into the data grid: file row r in grid row r, field j in
    // column j + 1, row numbers in column 0 from row 1. A file that cannot be
    // read leaves a grid of one empty cell and says why. True when read.
    bool LoadDataFile();
    // Four rows of settings, one column per data column; column 0 the titles.
    void SetUpMappingGrid();
    // Before an edit of the mapping grid: the heading row gets the drop-down
    // of the drilling-data headings; leaving it turns a picked position into
    // the heading's text.
    void OnMappingBeforeEdit(int row, int col);
    // An edit of "# Data Points" (whole numbers) or "Null Value" (signed
    // numbers): a text that is no such number is refused and the member keeps
    // its previous text. True when taken.
    bool OnStepChange(const std::string& typed);
    bool OnNullValueChange(const std::string& typed);

    // Nulls emptied, values outside each column's range emptied, every n-th
    // row kept, windowed columns replaced by their rolling average.
    void OnProcessData();
    // After "Warning: This action will reset the drilling parameters grid, do
    // you wish to continue?": the drilling-data grid gets the mapped columns
    // (every other data cell emptied), at most kParserMostExportRows rows, and
    // the project is marked changed. A LAS curve is written in the unit of
    // the column it maps to, converted from its own; a curve whose unit is
    // missing, unknown or of another quantity refuses the export by its name
    // before anything changes. True when written.
    bool OnExportToParams(ProjectDocument& doc);
    // Asks for a file (starting in `folder`) and writes the whole data grid by
    // the chosen filter. True when written.
    bool OnExportToFile(const std::string& folder);

    // Keys of the data grid: Backspace as character, the Delete key as key.
    void OnDataGridKeyPress(int key);
    void OnDataGridDeleteKey();

    // The data grid as a table, heading row and number column included.
    TextRows DataTable() const;

    GridModel& DataGrid() { return m_data; }
    GridModel& MappingGrid() { return m_mapping; }

private:
    void DeleteOrClearSelection();
    // The drilling-data column a mapping column's text names: its heading
    // (a position in the list standing for that heading), 0 for none.
    int TargetColumn(const GridModel& target, int mappingCol) const;
    // Why the curve of data column `col` cannot go into drilling-data column
    // `target` in the project's units; empty when it can, `from` and `to`
    // then the units to convert between (equal when nothing is converted).
    std::string CurveRefusal(const ProjectDocument& doc, int col, int target, CurveUnitScale& from,
                             CurveUnitScale& to) const;

    GridModel& m_data;
    GridModel& m_mapping;
};
