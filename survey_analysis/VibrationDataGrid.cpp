/*
 * Holds an editable copy of the vibration samples in a grid. Fill writes the project's samples
 * into it, edits and keys change only the grid, and StoreSamples replaces the project's list with
 * what the grid then shows. OnAfterEdit and most key actions end in Tidy, which restores the
 * layout and marks the grid as unsaved until the next StoreSamples.
 */
#include "survey_analysis/VibrationDataGrid.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

enum VibrationColumn : int {
    kVibMd = 1,
    kVibRpm = 2,
    kVibWob = 3,
    kVibLateral = 4,
    kVibAxial = 5,
    kVibTorsional = 6,
    kVibStickSlip = 7,
    kVibWhirl = 8,
};

// The sample's values by grid column 1 to 8.
std::array<double*, kVibrationGridColumns> VibrationCells(VibrationSample& s) {
    // The entries point into the sample passed in, so it must outlive the array. Entry 0 is null
    // because column 0 holds no sample value; loops over the cells therefore start at 1.
    return {nullptr,         &s.m_dMd,        &s.m_dRpm,       &s.m_dWob,  &s.m_dLateral,
            &s.m_dAxial,     &s.m_dTorsional, &s.m_dStickSlip, &s.m_dWhirl};
}

} // namespace

VibrationDataGrid::VibrationDataGrid(ProjectDocument& doc) : m_doc(doc) {}

void VibrationDataGrid::Fill() {
    std::vector<VibrationSample>& samples = m_doc.m_vibrationSamples;
    m_grid.SetRedraw(false);
    m_grid.SetCols(kVibrationGridColumns);
    // The two extra rows are the headings and the blank entry row: 3 samples give 5 rows, with
    // samples in rows 1 to 3 and row 4 blank.
    m_grid.SetRows(static_cast<int>(samples.size()) + 2);
    const std::array<std::string, kVibrationGridColumns> headings{
        "",        "MD (" + LengthUnitText(m_doc.m_nLengthUnit) + ")",
        "RPM",     "WOB (" + WeightUnitText(m_doc.m_nWeightUnit) + ")",
        "Lateral Vib", "Axial Vib", "Torsional Vib", "Stick Slip", "Whirl"};
    for (int c = 0; c < kVibrationGridColumns; ++c)
        m_grid.SetTextMatrix(0, c, headings[static_cast<size_t>(c)]);
    for (int r = 1; r < m_grid.Rows(); ++r) {
        for (int c = 1; c < kVibrationGridColumns; ++c)
            m_grid.SetTextMatrix(r, c, "");
        if (r - 1 >= static_cast<int>(samples.size()))
            continue;
        // Works on a copy, because VibrationCells hands out writable pointers.
        VibrationSample sample = samples[static_cast<size_t>(r - 1)];
        const auto cells = VibrationCells(sample);
        for (int c = 1; c < kVibrationGridColumns; ++c) {
            const double value = *cells[static_cast<size_t>(c)];
            // A negative RPM or WOB is left empty, while a negative vibration value is shown: -0.5
            // appears as "-0.50" in the lateral column.
            const bool shown = c == kVibMd ? true : (c == kVibRpm || c == kVibWob) ? value > 0.0 : value != 0.0;
            if (shown)
                m_grid.SetTextMatrix(r, c, FormatFixed(value, 2));
        }
    }
    for (int c = 0; c < kVibrationGridColumns; ++c)
        GridSetColumnAlignment(m_grid, c);
    GridRenumberRows(m_grid);
    GridAutoSizeColumns(m_grid);
    m_grid.SetRedraw(true);
}

void VibrationDataGrid::StoreSamples() {
    std::vector<VibrationSample> samples;
    for (int r = 1; r < m_grid.Rows(); ++r) {
        // MD and RPM alone decide whether a row is a sample, so a row with only a WOB or vibration
        // values is dropped, as is the blank last row.
        if (m_grid.TextMatrix(r, kVibMd).empty() && m_grid.TextMatrix(r, kVibRpm).empty())
            continue;
        VibrationSample sample;
        const auto cells = VibrationCells(sample);
        for (int c = 1; c < kVibrationGridColumns; ++c)
            *cells[static_cast<size_t>(c)] = CAtof(m_grid.TextMatrix(r, c));
        samples.push_back(sample);
    }
    // The new list is swapped in only after the whole grid has been read, so the old samples stay
    // intact until then.
    m_doc.m_vibrationSamples = std::move(samples);
    m_bSaved = 1;
}

void VibrationDataGrid::OnAfterEdit(int row, int col) {
    if (row >= 2 && col != kVibMd && IsNumeric(m_grid.TextMatrix(row, col)) == 0)
        m_grid.SetTextMatrix(row, col, "0.0");
    // The position is taken before the blank-row upkeep, which may change the number of rows, and
    // is put back afterwards with the row limited to the last one left.
    const int currentRow = m_grid.Row();
    const int currentCol = m_grid.Col();
    // The mask has one entry per grid column: 0 for the row number, MD and RPM, 1 from WOB on.
    GridKeepBlankRowMasked(m_grid, {0, 0, 0, 1, 1, 1, 1, 1, 1}, kVibrationGridMaxRows);
    m_grid.Select(std::min(currentRow, m_grid.Rows() - 1), currentCol);
    Tidy();
}

void VibrationDataGrid::HandleKey(int code) {
    const int r = std::max(m_grid.Row(), 1);
    if (code == kGridCharBackspace || code == kGridKeyDelete) {
        // The selection counts as whole rows when it reaches from MD, or the number column, to the
        // last column. Columns 1 to 8 delete the rows; columns 2 to 8 only empty the cells.
        const bool wholeRows = std::min(m_grid.Col(), m_grid.ColSel()) <= kVibMd &&
                               std::max(m_grid.Col(), m_grid.ColSel()) == m_grid.Cols() - 1;
        if (wholeRows) {
            const int top = m_grid.SelectionTop();
            const int bottom = m_grid.SelectionBottom();
            // Selects the same rows again from top to bottom, so that a selection dragged upwards
            // reaches the delete call in the same order as one dragged downwards.
            m_grid.Select(top, m_grid.Col(), bottom, m_grid.ColSel());
            int deleted = 0;
            int first = 0;
            int last = 0;
            GridDeleteSelectedRowsEx(m_grid, &deleted, &first, &last);
        } else {
            GridClearSelection(m_grid);
        }
    } else if ((code == kGridKeySpace || code == kGridKeyInsert) && m_grid.Row() >= 1) {
        // Starts true only on the last row and turns false at the first filled cell. A blank last
        // row needs no further blank before it, and the early return also skips Tidy, so the saved
        // state is kept.
        bool lastRowEmpty = r == m_grid.Rows() - 1;
        for (int c = 1; lastRowEmpty && c < m_grid.Cols(); ++c)
            lastRowEmpty = m_grid.TextMatrix(r, c).empty();
        if (lastRowEmpty)
            return;
        if (r >= 2) {
            int inserted = 0;
            int at = 0;
            GridInsertRowBeforeEx(m_grid, &inserted, &at);
        }
    } else if (code == kGridCharCopy) {
        GridCopySelection(m_grid);
    } else if (code == kGridCharPaste) {
        GridPasteSelectionNoCount(m_grid, kVibrationGridMaxRows);
    }
    Tidy();
}

void VibrationDataGrid::Tidy() {
    // The current row is read before the layout calls and limited to the rows that remain, since a
    // deletion may have shortened the grid; lines further down put the cursor back there.
    const int row = std::min(m_grid.Row(), m_grid.Rows() - 1);
    const int col = m_grid.Col();
    for (int c = 0; c < kVibrationGridColumns; ++c)
        GridSetColumnAlignment(m_grid, c);
    GridRenumberRows(m_grid);
    GridAutoSizeColumns(m_grid);
    m_grid.SetRow(row);
    m_grid.SetCol(col);
    m_bSaved = 0;
}
