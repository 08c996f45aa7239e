#include "wellsite_tools/TallyGridRules.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "base/UnitTexts.h"
#include "input/CellExpression.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <optional>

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

double TallyCellNumber(const GridModel& grid, int row, int col) {
    if (const double* kept = grid.ValueMatrix(row, col))
        return *kept;
    return TallyNumber(grid.TextMatrix(row, col));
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

void LoadStoredTally(GridModel& grid, const std::string& stored, const std::vector<int>& countedColumns,
                     const KeptNumbers* kept) {
    if (stored.empty())
        return;
    grid.SetRow(1);
    if (kept)
        kept->TableToGrid(TablePlace(stored), stored, grid, 0, 0);
    else
        CellTextToGridAt(grid, stored, 0, 0);
    int lastJoint = 0, lastText = 0;
    for (int row = 1; row < grid.Rows(); ++row) {
        bool joint = !countedColumns.empty();
        for (int col : countedColumns)
            joint = joint && !grid.TextMatrix(row, col).empty();
        if (joint)
            lastJoint = row;
        for (int col = 1; col < grid.Cols() && lastText < row; ++col)
            if (!grid.TextMatrix(row, col).empty())
                lastText = row;
    }
    grid.SetRows(std::min(std::max(lastJoint + 2, lastText + 1), kTallyMaxLastRow + 1));
}

void WriteRunningTotal(GridModel& grid, int valueCol, int totalCol) {
    // Summed from the numbers behind the texts, and kept behind the totals'
    // texts: a column of lengths shown to two decimals adds up exactly.
    double total = 0.0;
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string& value = grid.TextMatrix(row, valueCol);
        if (const double* kept = grid.ValueMatrix(row, valueCol))
            total += *kept;
        else if (IsNumeric(value))
            total += TextToDouble(value);
        if (!value.empty())
            grid.SetValueMatrix(row, totalCol, total, FormatGridNumber(total, "2"));
    }
}

namespace {

// Pastes at the selection: each copied cell where it was copied from, a size
// or a number only where the table keeps one; copied rows that would fall
// past the last row are not pasted. The user is told what was left out.
void TallyPaste(GridModel& grid, const TallyPasteColumns& columns) {
    auto among = [](const std::vector<int>& list, int col) {
        return std::find(list.begin(), list.end(), col) != list.end();
    };
    GridPasteOptions options;
    options.maxLastRow = kTallyMaxLastRow;
    options.rule = [&](int row, int col, std::string& text, bool readOnly) -> std::string {
        std::string reason = GridPasteStandardRule(grid, row, col, text, readOnly);
        const std::string trimmed = TrimBlanks(text);
        if (!reason.empty() || trimmed.empty())
            return reason;
        if (among(columns.entryColumns, col)) {
            // Kept as the number it evaluates to ("7 5/8" is 7.625), as typing keeps it.
            if (std::optional<std::string> kept = AcceptedNumberEntry(trimmed, true)) {
                text = *kept;
                return std::string();
            }
            return "not a size";
        }
        if (among(columns.numberColumns, col))
            return IsFiniteNumeric(trimmed, false) ? std::string() : "not a number";
        return std::string();
    };
    const GridPasteReport report = GridPasteTable(grid, options);
    if (!report.pasted)
        return;
    if (report.linesPasted < report.lines && report.top + report.linesPasted - 1 == kTallyMaxLastRow)
        ShowMessage("Warning: a tally holds " + FormatInt(kTallyMaxLastRow) + " joints: " +
                        FormatInt(report.lines - report.linesPasted) + " of the " + FormatInt(report.lines) +
                        " copied rows were not pasted (copied rows " + FormatInt(report.linesPasted + 1) + " to " +
                        FormatInt(report.lines) + ").",
                    kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
    GridPasteReport cells = report;
    cells.linesWithTextLeftOut = 0; // the rows left out are told above
    if (const std::string message = GridPasteLeftOutMessage(grid, cells); !message.empty())
        ShowMessage(message, kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
}

} // namespace

int TallyGridKey(GridModel& grid, int code, const TallyPasteColumns& pasteColumns) {
    if (grid.Row() < 1)
        return -1;
    // An insertion never makes a table longer than its kTallyMaxLastRow rows and entry row.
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
        TallyPaste(grid, pasteColumns);
        return 1;
    case kGridCharUndo:
        return grid.RestoreUndoState() ? 1 : 0; // Ctrl+Z: the table as it was before the last paste
    default:
        return -1;
    }
}
