/*
 * Fills and maintains a pipe tally grid: stored rows are loaded, typed lengths become actual
 * lengths, and a running total is built from those. Every change made by an edit or a key ends in
 * RefreshTally, which reworks the whole grid rather than one row. The page must be set up before
 * its headings are written, since they take the length unit from the project.
 */
#include "wellsite_tools/TallyPipePage.h"

#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"
#include "wellsite_tools/TallyGridRules.h"

std::string TallyPipePage::InputToolTip(int lengthUnit) {
    if (lengthUnit == 2)
        return "Length in hundredths of a US survey foot: 3125 for 31.25 Usft";
    if (lengthUnit == 3)
        return "Length in hundredths of a metre: 3125 for 31.25 m";
    return "Length in hundredths of a foot: 3125 for 31.25 ft";
}

int TallyPipePage::LengthUnit() const { return m_pDoc ? m_pDoc->m_nLengthUnit : 1; }

// m_bInnerString picks the stored table here, so it has to be set before this call. Drawing stays
// off until the rows are loaded and worked.
void TallyPipePage::SetUpPage(ProjectDocument& doc, int* saved) {
    m_pDoc = &doc;
    m_pSaved = saved;
    m_grid.SetRedraw(false);
    m_grid.SetCols(kColumns);
    m_grid.SetRows(2);
    m_grid.SetColCellType(kExcludeCol, GridCellType::CheckBox);
    LoadStoredTally(m_grid,
                    m_bInnerString == 1 ? doc.m_bhaSheet.m_strInnerStringTally : doc.m_bhaSheet.m_strWorkStringTally,
                    {kInputCol}, &doc.m_keptNumbers);
    WriteHeadings();
    RefreshTally();
    m_grid.SetRedraw(true);
}

void TallyPipePage::WriteHeadings() {
    // The label opens with a bracket, which substr(1) drops: "(ft)" gives "Input(1/100 ft)".
    const std::string length = TallyLengthLabel(m_pDoc->m_nLengthUnit);
    // The Input is typed in hundredths of the length unit, as tally books
    // write it: its heading says so where it is typed ("Input(1/100 ft)"),
    // or 31.25 typed for a 31.25 ft joint counts 0.31 ft without a word.
    const std::string headings[kColumns] = {"",
                                            "Description",
                                            "Input(1/100 " + length.substr(1),
                                            "Actual" + length,
                                            "Exclude from Tally",
                                            "Cumulative Length" + length,
                                            "Comments"};
    for (int col = 0; col < kColumns; ++col)
        m_grid.SetTextMatrix(0, col, headings[col]);
}

void TallyPipePage::RefreshTally() {
    // The earlier drawing state is put back at the end, so a call from SetUpPage doesn't switch
    // drawing on too soon.
    const bool redraw = m_grid.Redraw();
    m_grid.SetRedraw(false);
    for (int row = 1; row < m_grid.Rows(); ++row) {
        const std::string& input = m_grid.TextMatrix(row, kInputCol);
        if (!input.empty()) {
            // A number kept with the cell wins over its text. An Input of 3125 gives an Actual of
            // 31.25.
            const double* kept = m_grid.ValueMatrix(row, kInputCol);
            const double actual = (kept ? *kept : TextToDouble(input)) / 100.0;
            m_grid.SetValueMatrix(row, kActualCol, actual, FormatGridNumber(actual, "2"));
        }
    }
    // The running total reads the Actual column, so it has to follow the loop above.
    CalcCumulativeLengths();
    GridRenumberRows(m_grid);
    GridAutoSizeColumns(m_grid);
    ShadeCells();
    for (int col = 2; col < m_grid.Cols(); ++col)
        GridSetColumnAlignment(m_grid, col);
    m_grid.SetRedraw(redraw);
}

void TallyPipePage::CalcCumulativeLengths() {
    // Every joint counts here, excluded or not.
    WriteRunningTotal(m_grid, kActualCol, kCumulativeCol);
}

// The grey colour is also the lock: OnGridBeforeEdit tests it, so new rows need shading before
// they are edited.
void TallyPipePage::ShadeCells() {
    for (int row = 1; row < m_grid.Rows(); ++row) {
        m_grid.SetCellBackColorAt(row, kActualCol, kGridReadOnlyColor);
        m_grid.SetCellBackColorAt(row, kCumulativeCol, kGridReadOnlyColor);
    }
}

void TallyPipePage::MarkChanged() {
    // Zero in the caller's flag means unsaved changes.
    if (m_pSaved)
        *m_pSaved = 0;
}

void TallyPipePage::OnGridAfterEdit(int row, int col) {
    TallyAfterEdit(m_grid, row, col, {}, {kInputCol}, {kInputCol});
    MarkChanged();
    RefreshTally();
}

bool TallyPipePage::OnGridBeforeEdit(int row, int col) const {
    return m_grid.CellBackColorAt(row, col) == kGridReadOnlyColor;
}

bool TallyPipePage::HandleGridKey(int code) {
    const int result = TallyGridKey(m_grid, code, {{}, {kInputCol}});
    if (result > 0) {
        RefreshTally();
        MarkChanged();
    }
    // A negative result means the key was not handled here; zero means it was, with nothing to
    // rework.
    return result >= 0;
}
