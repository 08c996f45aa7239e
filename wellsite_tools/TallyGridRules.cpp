#include "wellsite_tools/TallyGridRules.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "input/CellExpression.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <algorithm>

std::string TallyLengthLabel(int lengthUnit) {
    return "(" + std::string(lengthUnit == 2 ? "Usft" : lengthUnit == 3 ? "m" : "ft") + ")";
}

std::string TallyDiameterLabel(int diameterUnit) {
    return diameterUnit == 2 ? "(mm)" : "(in)";
}

std::string TallyPrintLengthLabel(int lengthUnit) {
    return "[" + std::string(lengthUnit == 2 ? "Usft" : lengthUnit == 3 ? "m" : "ft") + "]";
}

std::string TallyPrintDiameterLabel(int diameterUnit) {
    return diameterUnit == 2 ? "[mm]" : "[in]";
}

std::string TallyPrintTorqueLabel(int weightUnit) {
    return weightUnit == 2 ? "[Nm]" : "[ft-lbs]";
}

std::string TallyPrintPressureLabel(int pressureUnit) {
    return pressureUnit == 2 ? "[BAR]" : "[psi]";
}

std::string TallyTypeName(const std::string& cell, const std::vector<std::string>& types) {
    if (cell.empty() || !IsNumeric(cell))
        return cell;
    const double index = TextToDouble(cell);
    if (index < 0.0 || index >= static_cast<double>(types.size()) || index != static_cast<int>(index))
        return std::string();
    return types[static_cast<size_t>(index)];
}

std::string TallyTorqueLabel(int weightUnit) {
    return weightUnit == 2 ? "(Nm)" : "(ft-lbs)";
}

double TallyNumber(const std::string& text) {
    double value = 0.0;
    return ParseWholeDouble(text, value) ? value : 0.0;
}

void TallyAfterEdit(GridModel& grid, int row, int col, const std::vector<int>& entryColumns,
                    const std::vector<int>& numberColumns, const std::vector<int>& countedColumns) {
    if (row < 1 || row >= grid.Rows() || col < 1 || col >= grid.Cols())
        return;
    auto among = [col](const std::vector<int>& columns) {
        return std::find(columns.begin(), columns.end(), col) != columns.end();
    };
    if (among(entryColumns))
        grid.SetTextMatrix(row, col, ApplyNumberEntryRule(grid.TextMatrix(row, col), true));
    if (among(numberColumns) && !IsNumeric(grid.TextMatrix(row, col)))
        grid.SetTextMatrix(row, col, "0.0");
    if (grid.Row() != row || grid.Col() != col)
        grid.Select(row, col);
    std::vector<int> mask(static_cast<size_t>(grid.Cols()), 1);
    mask[0] = 0;
    for (int counted : countedColumns)
        if (counted > 0 && counted < grid.Cols())
            mask[static_cast<size_t>(counted)] = 0;
    GridKeepBlankRowMasked(grid, mask, kTallyMaxLastRow);
}

void LoadStoredTally(GridModel& grid, const std::string& stored, int keyColumn) {
    if (stored.empty())
        return;
    grid.SetRow(1);
    CellTextToGridAt(grid, stored, 0, 0);
    int lastFilled = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, keyColumn).empty())
            lastFilled = row;
    if (lastFilled > 0)
        grid.SetRows(lastFilled + 2);
    if (grid.Rows() > kTallyMaxLastRow + 1)
        grid.SetRows(kTallyMaxLastRow + 1);
}

void WriteRunningTotal(GridModel& grid, int valueCol, int totalCol) {
    double total = 0.0;
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string& value = grid.TextMatrix(row, valueCol);
        if (IsNumeric(value))
            total += TextToDouble(value);
        if (!value.empty())
            GridSetNumberCell(grid, row, totalCol, "2", total);
    }
}

int TallyGridKey(GridModel& grid, int code) {
    if (grid.Row() < 1)
        return -1;
    // An insertion never makes a table longer than its 100 rows and entry row.
    const bool roomForRow = grid.Rows() <= kTallyMaxLastRow;
    switch (code) {
    case kGridCharBackspace:
    case kGridKeyDelete:
        if (grid.SelectionRight() - grid.SelectionLeft() + 1 == grid.Cols() - 1) {
            GridDeleteSelectedRowsNoCount(grid);
            GridRenumberRows(grid);
        } else {
            GridClearSelection(grid);
        }
        return 1;
    case kGridKeySpace:
        if (roomForRow)
            GridInsertRowBeforeNoCount(grid);
        return 1;
    case kGridKeyInsert:
        if (roomForRow)
            GridInsertRowAfterNoCount(grid);
        return 1;
    case kGridCharCopy:
        GridCopySelection(grid);
        return 0;
    case kGridCharPaste:
        GridPasteSelectionNoCount(grid, kTallyMaxLastRow);
        return 1;
    default:
        return -1;
    }
}
