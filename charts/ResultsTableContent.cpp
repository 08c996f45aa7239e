/*
 * Reads a results file into a table description, lays that out in a grid with added columns and
 * coloured cells, and exports a grid as text or as a workbook. ShowResultsTable collects the
 * display requests from the project and passes the table to one program-wide viewer; while none is
 * set, nothing is shown. Row 0 holds the headings throughout, so data starts at row 1. The added
 * columns stand behind the file's own, and the column functions decide where for the filling and
 * the checks alike.
 */
#include "charts/ResultsTableContent.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/spreadsheet/CommonCellFormats.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <utility>

namespace {

ResultsTableViewer g_resultsTableViewer;

double ResultsCellValue(const GridModel& grid, int row, int col) { return CAtof(grid.TextMatrix(row, col)); }

void ResultsMark(GridModel& grid, int row, int col, std::uint32_t colour) { grid.SetCellBackColorAt(row, col, colour); }

// Each row's string component (ResultsComponentAtDepth), read from the row's
// depth while the depth column is shown.
void ResultsFillComponents(const ResultsTableContent& table, GridModel& grid, int column) {
    // The list has a heading row, so it holds one component fewer than rows; a larger count is cut
    // down to that.
    const int count = std::min(table.m_nComponentCount, static_cast<int>(table.m_componentList.size()) - 1);
    if (count <= 0)
        return;
    // An empty heading in column 1 is taken to mean that no depths are shown. The depth of -1e300
    // then lies above every component top, so the search stops at once and returns row 1.
    const bool depthsShown = !grid.TextMatrix(0, 1).empty();
    for (int r = 1; r <= table.m_nLastRow; ++r) {
        // Without depths every row falls to the bottom component.
        const double depth = depthsShown ? ResultsCellValue(grid, r, 0) : -1e300;
        grid.SetTextMatrix(r, column, ResultsComponentAtDepth(table.m_componentList, count, depth));
    }
}

void ResultsMarkBucklingDetection(GridModel& grid) {
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 1; c < grid.Cols(); ++c) {
            const std::string& text = grid.TextMatrix(r, c);
            if (text.find("SIN") != std::string::npos)
                ResultsMark(grid, r, c, kResultsOrange);
            // Tested after "SIN", so a cell containing both texts ends up red.
            if (text.find("HEL") != std::string::npos) {
                ResultsMark(grid, r, c, kResultsRed);
                grid.SetCellForeColorAt(r, c, kResultsWhite);
            }
        }
    }
}

// The limit columns hold the critical loads on the compression side as
// negative numbers: a load at or below a limit has buckled.
void ResultsTensionCheck(const ResultsTableContent& table, GridModel& grid, int bucklingCol) {
    for (int r = 1; r <= table.m_nLastRow; ++r) {
        const double sin = ResultsCellValue(grid, r, table.m_nSinLimitCol);
        const double hel = ResultsCellValue(grid, r, table.m_nHelLimitCol);
        const auto check = [&](int col) {
            const double load = ResultsCellValue(grid, r, col);
            // With limits of -20 and -30, a load of -25 meets only the first test and is marked
            // SIN in orange. A load of -35 meets both, and the helical test must come second so
            // that HEL and red replace the milder mark.
            if (sin >= load) {
                grid.SetTextMatrix(r, bucklingCol, "SIN");
                ResultsMark(grid, r, col, kResultsOrange);
            }
            if (hel >= load) {
                grid.SetTextMatrix(r, bucklingCol, "HEL");
                ResultsMark(grid, r, col, kResultsRed);
            }
        };
        check(1);
        // The load columns after the helical limit are checked too, except those headed as tension
        // or torsion.
        for (int k = table.m_nHelLimitCol + 1; k <= table.m_nLastCol; ++k) {
            const std::string& heading = grid.TextMatrix(0, k);
            if (heading.find("Tens") == std::string::npos && heading.find("Tors") == std::string::npos)
                check(k);
        }
    }
}

// The last file column of the hook-load file holds the helical buckling load.
void ResultsHookloadCheck(const ResultsTableContent& table, GridModel& grid, int bucklingCol) {
    // Finds the first column headed as slack-off or sliding; the loop condition ends the search
    // there. If there is none, only column 1 is checked below.
    int slackOff = -1;
    for (int c = 0; c <= table.m_nLastCol && slackOff < 0; ++c) {
        const std::string& heading = grid.TextMatrix(0, c);
        if (heading.find("SO") != std::string::npos || heading.find("Sliding") != std::string::npos)
            slackOff = c;
    }
    for (int r = 1; r <= table.m_nLastRow; ++r) {
        const double hel = ResultsCellValue(grid, r, table.m_nLastCol);
        const auto check = [&](int col) {
            if (hel >= ResultsCellValue(grid, r, col)) {
                grid.SetTextMatrix(r, bucklingCol, "HEL");
                ResultsMark(grid, r, col, kResultsRed);
            }
        };
        check(1);
        // Stops one short of the last column, which is the limit itself: compared with itself it
        // would be marked in every row.
        if (slackOff >= 0)
            for (int k = slackOff; k <= table.m_nLastCol - 1; ++k)
                check(k);
    }
}

} // namespace

std::string ResultsComponentAtDepth(const TextRows& componentList, int count, double depth) {
    count = std::min(count, static_cast<int>(componentList.size()) - 1);
    int passed = 0;
    // Walks from the last row, the shallowest, to row 1, the deepest, and keeps the last top not
    // below the depth. With tops of 9000, 5000 and 0 in rows 1 to 3, a depth of 6000 passes rows 3
    // and 2 and stops at row 1, giving row 2. A depth equal to a top belongs to that component.
    for (int k = count; k >= 1; --k) {
        if (CAtof(TextRowsCell(componentList, k, 1)) > depth)
            break;
        passed = k;
    }
    const std::string& name = TextRowsCell(componentList, passed, 0);
    // Falls back to the bottom component when no top was passed or the one found has no name.
    return passed > 0 && !name.empty() ? name : TextRowsCell(componentList, 1, 0);
}

int ResultsBucklingColumn(const ResultsTableContent& table) {
    return table.m_bTensionCheck == 1 || table.m_bHookloadCheck == 1 ? table.m_nLastCol + 1 : -1;
}

int ResultsComponentColumn(const ResultsTableContent& table) {
    if (table.m_bComponentColumn != 1)
        return -1;
    // With a last file column of 5, Buckling takes 6 and Component 7; without Buckling, Component
    // moves up to 6.
    return ResultsBucklingColumn(table) >= 0 ? table.m_nLastCol + 2 : table.m_nLastCol + 1;
}

void FillResultsTableGrid(const ResultsTableContent& table, GridModel& grid) {
    const int bucklingCol = ResultsBucklingColumn(table);
    const int componentCol = ResultsComponentColumn(table);
    const int lastShown = std::max({table.m_nLastCol, bucklingCol, componentCol});
    // A file of 49 or 50 columns leaves no room in the usual 50: the grid
    // widens rather than write an added column over a file column.
    const int columns = std::max(kResultsTableColumns, lastShown + 1);
    const int rows = std::max(table.m_nLastRow + 1, 0);

    grid.SetRedraw(false);
    // The fixed counts drop to zero first, so the grid can be emptied without a fixed row or
    // column in the way, and return once it has its new size.
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetRows(0);
    grid.SetCols(columns);
    grid.SetRows(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= table.m_nLastCol; ++c)
            grid.SetTextMatrix(r, c, TextRowsCell(table.m_rows, r, c));
    if (bucklingCol >= 0)
        grid.SetTextMatrix(0, bucklingCol, "Buckling");
    if (componentCol >= 0)
        grid.SetTextMatrix(0, componentCol, "Component");
    // Sets every column one way or the other, so one hidden for a narrower table shows again when
    // a wider one needs it.
    for (int c = 0; c < columns; ++c)
        grid.SetColHidden(c, c > lastShown);

    if (componentCol >= 0 && table.m_nComponentCount > 0)
        ResultsFillComponents(table, grid, componentCol);
    if (table.m_bBucklingMarks == 1)
        ResultsMarkBucklingDetection(grid);
    // Both columns must be above 0, as -1 means no request. The limit cell is marked, not the
    // value: 12 against a limit of 10 turns the limit yellow, while 10 against 10 does not.
    if (table.m_nLimitCol > 0 && table.m_nCompareCol > 0)
        for (int r = 1; r <= table.m_nLastRow; ++r)
            if (ResultsCellValue(grid, r, table.m_nCompareCol) > ResultsCellValue(grid, r, table.m_nLimitCol))
                ResultsMark(grid, r, table.m_nLimitCol, kResultsYellow);
    // The Buckling column exists whenever either check is on, because ResultsBucklingColumn tests
    // the same two flags; the column passed on is therefore never -1.
    if (table.m_bTensionCheck == 1)
        ResultsTensionCheck(table, grid, bucklingCol);
    if (table.m_bHookloadCheck == 1)
        ResultsHookloadCheck(table, grid, bucklingCol);
    grid.SetRedraw(true);
}

// Hidden columns are written as well, since the loop runs over all grid columns, and each cell is
// followed by two tabs, even the last.
bool ExportResultsTableText(const GridModel& grid, const std::string& path, const GridExportForm& form) {
    std::string text = form.title + "\r\n" + std::string(84, '-') + "\r\n";
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c)
            text += grid.TextMatrix(r, c) + "\t\t";
        text += "\r\n";
    }
    if (!ReplaceFileContents(path, Utf8ToWindows1252File(text))) {
        ShowMessage(FileSaveFailureMessage(path, form.failure));
        return false;
    }
    return true;
}

bool ExportResultsTableWorkbook(const GridModel& grid, const std::string& path, const GridExportForm& form) {
    Workbook book;
    Worksheet* sheet = book.AddSheet("Zevuza Zadodazorir");
    CellFormat* heading = AddCommonHeadingFormat(book);
    CellFormat* cell = AddCommonCellFormat(book);
    if (sheet) {
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) {
                const std::string& text = grid.TextMatrix(r, c);
                if (text.empty())
                    continue;
                // Headings stay text even if they look like numbers. Below them, dataAsNumbers
                // turns every filled cell into a number; without it only texts that pass the
                // numeric test are converted.
                if (r == 0)
                    sheet->WriteText(r, c, text, heading);
                else if (form.dataAsNumbers || IsSignedNumeric(text) == 1)
                    sheet->WriteNumber(r, c, CAtof(text), cell);
                else
                    sheet->WriteText(r, c, text, cell);
            }
        }
        sheet->SetColumnWidth(0, grid.Cols() - 1, Worksheet::kFitToContents);
    }
    return SaveAndOpenWorkbook(book, path, form.failure);
}

void ExportResultsTable(const GridModel& grid, const std::string& folder, const GridExportForm& form) {
    int entry = 0;
    const std::string path = UserInterface().AskSaveFileName(
        "Save File As", "Text File (*.txt)|*.txt|Excel File (*.xlsx)|*.xlsx|", "", folder, &entry);
    if (path.empty())
        return;
    // The entry is the chosen position in the filter list, so 2 is the Excel file and any other
    // value writes text. A workbook writer supplied with the form takes precedence over the
    // general one.
    if (entry == 2 && form.workbook)
        form.workbook(path);
    else if (entry == 2)
        ExportResultsTableWorkbook(grid, path, form);
    else
        ExportResultsTableText(grid, path, form);
}

// Hands back the previous viewer, so a caller can put it in place again later.
ResultsTableViewer SetResultsTableViewer(ResultsTableViewer viewer) {
    return std::exchange(g_resultsTableViewer, std::move(viewer));
}

bool ReadResultsTableContent(const std::string& path, ResultsTableContent& table) {
    TextRows rows;
    int rowCount = 0;
    int columnCount = 0;
    if (!ReadResultsFile(path, rows, rowCount, columnCount))
        return false;
    // Cuts the rows to the count reported by the reader. The last indices are one less than the
    // counts, so a file without rows gives -1 and the loops over data rows do not run. The table
    // is not touched until the read has succeeded.
    rows.resize(static_cast<size_t>(rowCount));
    table.m_nLastCol = columnCount - 1;
    table.m_nLastRow = rowCount - 1;
    table.m_rows = std::move(rows);
    return true;
}

void ShowResultsTableContent(ResultsTableContent& table) {
    if (g_resultsTableViewer)
        g_resultsTableViewer(table);
}

bool ShowResultsTable(ProjectDocument& doc, const std::string& path) {
    ResultsTableContent table;
    if (path == doc.m_strMsaData2)
        table.m_bBucklingMarks = 1;
    if (!ReadResultsTableContent(path, table)) {
        // Withdraws the tension request on failure too, or it would apply to the next table
        // opened.
        doc.m_nResultsFlags[0] = 0;
        return false;
    }
    // The hook-load check is requested here, not by the command, and is recognised by the file's
    // path. It comes after the read, so a failed one leaves nothing to clear.
    if (path == doc.m_strTndHlResults)
        doc.m_nResultsFlags[2] = 1;
    table.m_strExportFolder = doc.m_strLastFolder;
    table.m_bTensionCheck = doc.m_nResultsFlags[0];
    table.m_bComponentColumn = doc.m_nResultsFlags[1];
    table.m_bHookloadCheck = doc.m_nResultsFlags[2];
    table.m_componentList = doc.m_tndComponentDepths;
    table.m_nComponentCount = std::max(static_cast<int>(table.m_componentList.size()) - 1, 0);
    table.m_nCompareCol = doc.m_nResultsViewA;
    table.m_nLimitCol = doc.m_nResultsViewB;
    ShowResultsTableContent(table);
    // Clears the two one-time checks. The Component flag and the view columns are left for whoever
    // raised them.
    doc.m_nResultsFlags[0] = 0;
    doc.m_nResultsFlags[2] = 0;
    return true;
}
