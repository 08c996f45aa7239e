#pragma once
// The results table: a results file shown as a grid with the marks the
// viewing command asked for (buckling beside the tensions and hook loads, the
// string component of every depth, the marks of the buckling-detection file,
// a value above its limit), and the grid's export to a text file or a
// workbook.
//
// The core fills a GridModel; the window (charts/gui/CResultsTable) shows it.
// ShowResultsTable is the one entry every table command goes through: it reads
// the file by the table reading rule, takes the requests the command left in
// the project and clears them again when the table closes.

#include "base/TextRows.h"

#include <cstdint>
#include <functional>
#include <string>

class GridModel;
class ProjectDocument;

// Cell colours of the marks (the grid's 0xBBGGRR values).
inline constexpr std::uint32_t kResultsOrange = 0x00A5FF; // sinusoidal buckling
inline constexpr std::uint32_t kResultsRed = 0x0000FF;    // helical buckling
inline constexpr std::uint32_t kResultsWhite = 0xFFFFFF;  // text on red
inline constexpr std::uint32_t kResultsYellow = 0x00FFFF; // a limit exceeded

// The number of columns the table's grid has at least; hidden from the first
// column after the shown and added ones.
inline constexpr int kResultsTableColumns = 50;

struct ResultsTableContent {
    int m_nLastCol = -1;  // last file column shown: the heading count - 1
    int m_nLastRow = -1;  // last row; row 0 is the heading line
    TextRows m_rows;      // the rows read, row 0 the headings
    std::string m_strExportFolder;
    int m_bHookloadCheck = 0;   // helical buckling on the drilling hook-load table
    int m_bTensionCheck = 0;    // sinusoidal and helical buckling on the tension tables
    int m_bComponentColumn = 0; // add the "Component" column
    int m_bBucklingMarks = 0;   // colour "SIN" and "HEL" of the buckling-detection table
    std::string m_strTitle = "Results";
    int m_nSinLimitCol = 2;
    int m_nHelLimitCol = 3;
    int m_nCompareCol = -1; // compared against m_nLimitCol for the yellow mark; -1 off
    int m_nLimitCol = -1;
    int m_nComponentCount = 0; // last entry of m_componentList
    TextRows m_componentList;  // entries 1..: description, top depth (entry 0 unused)
};

// The string component at `depth` from a list of component tops (entries 1 to
// `count`: description, top depth; the bottom component first): walking up
// from the top component, the last one whose top lies at or above the depth.
// Entry 1's description when no top is passed or the one found has none.
std::string ResultsComponentAtDepth(const TextRows& componentList, int count, double depth);

// Grid columns of the added "Buckling" and "Component" columns; -1 when not asked for.
int ResultsBucklingColumn(const ResultsTableContent& table);
int ResultsComponentColumn(const ResultsTableContent& table);

// Fills `grid` with the table: one fixed row and column, the file's cells,
// the added columns, the columns past them hidden, the component names and
// the marks. The grid has 50 columns, more when the added columns need them.
void FillResultsTableGrid(const ResultsTableContent& table, GridModel& grid);

// How a window's grid is exported: the title line of the text file, and
// whether a text in a data row goes into the workbook as its number (0 for
// a text that is no number) rather than as text, and the message shown when
// the file cannot be written.
struct GridExportForm {
    std::string title = "Results";
    bool dataAsNumbers = false;
    std::string failure = "Error: Could not save output";
    // A window whose workbook has its own layout writes it here instead of
    // the common one (path chosen by the user; true when written).
    std::function<bool(const std::string& path)> workbook;
};

// The title, a line of 84 "-", then every grid row (headings included) with
// each cell of every column, hidden ones included, followed by two TABs.
// Tells the form's failure message and returns false when the file cannot be
// written.
bool ExportResultsTableText(const GridModel& grid, const std::string& path, const GridExportForm& form = {});
// One sheet "Zevuza Zadodazorir": the heading row as text in the common
// heading look, the other rows as numbers where the text is a signed number
// and as text otherwise, in the common cell look; empty cells are left empty.
// Opened with the desktop's handler when saved, else the form's failure
// message is told. Written as .xlsx (a name ending ".xls" gets ".xlsx").
bool ExportResultsTableWorkbook(const GridModel& grid, const std::string& path, const GridExportForm& form = {});
// File > Export: asks for the file in `folder` and writes the form of the
// filter entry the user chose. Nothing happens on Cancel.
void ExportResultsTable(const GridModel& grid, const std::string& folder, const GridExportForm& form = {});

// Shows a filled table and returns when the user has closed it. The window
// installs one; without one, ShowResultsTable reads and fills but shows nothing.
using ResultsTableViewer = std::function<void(ResultsTableContent& table)>;
// Installs `viewer` (empty: none); returns the previous one.
ResultsTableViewer SetResultsTableViewer(ResultsTableViewer viewer);

// Reads the results file at `path` into the table's rows by the table reading
// rule (50 cells a row; the heading cells give the last column, the non-blank
// lines the last row). A file that cannot be opened is told ("Error: No data
// generated or results file open in another program"); false then.
bool ReadResultsTableContent(const std::string& path, ResultsTableContent& table);
// Hands a filled table to the installed viewer.
void ShowResultsTableContent(ResultsTableContent& table);

// Shows the results file at `path`: the buckling-detection file with its
// marks, the drilling hook-load file with the hook-load check, and the
// tension check, the Component column and the yellow mark as the project's
// results requests ask. A file that cannot be opened is told ("Error: No data
// generated or results file open in another program") and clears the tension
// request; the tension and hook-load requests are cleared after the table
// closes. False when the file could not be opened.
bool ShowResultsTable(ProjectDocument& doc, const std::string& path);
