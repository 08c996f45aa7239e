/*
 * Edits one catalogue entry as a two-column grid and puts the result back into the catalogue's
 * rows. OnOpen copies the current row into the grid, OnBeforeEdit and OnAfterEdit guard each
 * change, and OnApply or OnOk copies the values back. The grey cell colour is the edit lock, and
 * m_bSaved tells OnOk whether edits are still pending. The diameter checks share one rule method,
 * which corrects the grid after an edit but only reports on Apply.
 */
#include "input/ComponentDetailsEditor.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "input/ComponentCatalog.h"
#include "platform/grid/GridAppearance.h"
#include "platform/ui/UserInterface.h"

#include <cmath>

namespace {

constexpr const char* kOdBelowIdText = "Error: OD cannot be less than ID";

const std::string& DetailsTypeList() {
    static const std::string list = [] {
        std::string text;
        for (const char* name : kCatalogTypeNames)
            text += std::string("|") + name;
        return text;
    }();
    return list;
}

} // namespace

// Any mode other than kAddMode becomes edit mode. The catalogue is held by reference and must
// outlive the editor.
ComponentDetailsEditor::ComponentDetailsEditor(ComponentCatalog& catalog, int mode)
    : m_catalog(catalog), m_nMode(mode == kAddMode ? kAddMode : kEditMode) {}

bool ComponentDetailsEditor::IsTextRow(int row) { return !CatalogColumnIsNumeric(row); }

// Row 0 of the catalogue must exist, since the headings come from it. With no valid current row
// the values are left empty.
void ComponentDetailsEditor::OnOpen() {
    const int current = m_catalog.CurrentRow();
    const bool hasRow = current >= 0 && static_cast<std::size_t>(current) < m_catalog.m_rows.size();
    for (int row = 0; row < kCatalogColumnCount; ++row) {
        const auto column = static_cast<std::size_t>(row);
        m_grid.SetTextMatrix(row, 0, m_catalog.m_rows[0][column]);
        m_grid.SetTextMatrix(row, 1,
                             hasRow ? m_catalog.m_rows[static_cast<std::size_t>(current)][column] : std::string());
    }
    // Add mode leaves the cells unshaded, so they can be edited at once, and empties the pipe OD.
    if (m_nMode == kAddMode)
        m_grid.SetTextMatrix(kCatalogPipeOd, 1, std::string());
    else
        GridShadeCells(0, 0, kCatalogColumnCount - 1, 1, m_grid);
    m_grid.Select(0, 1);
}

void ComponentDetailsEditor::OnEditButton() { GridShadeCells(1, 0, kCatalogColumnCount - 1, 1, m_grid); }

bool ComponentDetailsEditor::OnBeforeEdit(int row, int col) {
    // Kept before the edit starts so that OnAfterEdit can put it back when text is typed into a
    // numeric row.
    m_strEditText = m_grid.TextMatrix(row, col);
    if (m_grid.CellBackColorAt(row, col) == kGridReadOnlyColor)
        return true;
    // The list belongs to the whole column, so it is set anew for each edit; otherwise the type
    // names would be offered on the other rows too.
    m_grid.SetColComboList(1, row == kCatalogComponentType ? DetailsTypeList() : std::string());
    return false;
}

double ComponentDetailsEditor::Number(int row) const { return TextToDouble(m_grid.TextMatrix(row, 1)); }

void ComponentDetailsEditor::SetNumber(int row, double value) { m_grid.SetTextMatrix(row, 1, FormatFixed(value, 3)); }

bool ComponentDetailsEditor::ToolJointRuleApplies(double od, double id, double tjOd, double tjId, bool correct) {
    if ((od > tjOd || tjId >= tjOd) && tjId != 0.0 && id != 0.0) {
        ShowMessage("Error: TJ OD cannot be less than OD & TJOD cannot be less than TJ ID", kProductCaption);
        if (correct)
            SetNumber(kCatalogTjOd, od + 0.1);
        return true;
    }
    if ((tjId >= od || tjId >= tjOd) && tjOd != 0.0 && od != 0.0) {
        ShowMessage("Error: TJ ID cannot be greater than OD", kProductCaption);
        if (correct)
            SetNumber(kCatalogTjId, id);
        return true;
    }
    return false;
}

void ComponentDetailsEditor::OnAfterEdit(int row, int col) {
    m_bSaved = 0;
    if (IsNumeric(m_grid.TextMatrix(row, col)) != 1 && !IsTextRow(row)) {
        m_grid.SetTextMatrix(row, col, m_strEditText);
        return;
    }
    const double od = Number(kCatalogPipeOd);
    const double id = Number(kCatalogPipeId);
    const double tjOd = Number(kCatalogTjOd);
    const double tjId = Number(kCatalogTjId);
    if (id >= od && id != 0.0) {
        ShowMessage(kOdBelowIdText, kProductCaption);
        // An OD of 4 typed over an ID of 4.276 becomes 5.276.
        SetNumber(kCatalogPipeOd, id + 1.0);
        return;
    }
    if (id == 0.0 && id >= od && od != 0.0) {
        ShowMessage("Error: ID cannot be greater than OD", kProductCaption);
        SetNumber(kCatalogPipeId, od - 0.1);
        return;
    }
    if (ToolJointRuleApplies(od, id, tjOd, tjId, true))
        return;
    // Reached only when no diameter rule applied; numeric rows not listed here keep the text as
    // typed.
    for (int numberRow : {kCatalogPipeOd, kCatalogPipeId, kCatalogTjOd, kCatalogTjId, kCatalogNominalWeight,
                          kCatalogAdjustedWeight, kCatalogCollapse, kCatalogBurst})
        SetNumber(numberRow, Number(numberRow));
    // OD 5 and ID 4.276 give 0.362. A thickness typed by hand is overwritten here.
    SetNumber(kCatalogWallThickness, (od - id) * 0.5);
}

bool ComponentDetailsEditor::OnApply() {
    const double od = Number(kCatalogPipeOd);
    const double id = Number(kCatalogPipeId);
    if (id >= od) {
        ShowMessage(kOdBelowIdText, kProductCaption);
        return false;
    }
    if (ToolJointRuleApplies(od, id, Number(kCatalogTjOd), Number(kCatalogTjId), false))
        return false;
    int current = m_catalog.CurrentRow();
    if (current < 0)
        return false;
    GridShadeCells(0, 0, kCatalogColumnCount - 1, 1, m_grid);

    // A new row below the entry, unless a blank one is there already (at the
    // end: the entry's own row, the blank row Add New made).
    const int last = static_cast<int>(m_catalog.m_rows.size()) - 1;
    // With rows 0 to 5 and entry 3 current, a filled row 4 makes a blank row go in below 3 and the
    // values go to row 4. If the last row 5 is current and blank, it is filled itself.
    if (!m_catalog.RowIsBlank(current == last ? current : current + 1))
        m_catalog.InsertBlankRowAfter(current);
    // The size is read again because the insertion may have added a row, which makes `last` out of
    // date.
    if (current != static_cast<int>(m_catalog.m_rows.size()) - 1)
        ++current;
    // Taken only after the insertion, which could invalidate an earlier reference to a row.
    CatalogRowCells& cells = m_catalog.m_rows[static_cast<std::size_t>(current)];
    for (int row = 0; row < kCatalogColumnCount; ++row)
        cells[static_cast<std::size_t>(row)] = m_grid.TextMatrix(row, 1);
    // A type given by its list position is stored by name ("9" is "Stabilizer").
    std::string& type = cells[kCatalogComponentType];
    if (!type.empty() && IsNumeric(type) == 1) {
        const double value = CAtof(type);
        // Only whole numbers from 0 to 18 are positions; "9.5" or "19" is stored as typed.
        if (value == std::floor(value) && value >= 0.0 && value <= kCatalogTypeCount - 1)
            type = kCatalogTypeNames[static_cast<std::size_t>(value)];
    }
    // The new row becomes the current one, so a later Apply or OK works from it and not from the
    // original entry.
    m_catalog.SetCurrentRow(current);
    m_catalog.ShowRows();
    m_bSaved = 1;
    return true;
}

// Unlike OnApply this overwrites the current row itself, and a type typed as a position stays a
// number. Answering no, or having no valid current row, leaves the catalogue as it was.
void ComponentDetailsEditor::OnOk() {
    if (m_bSaved != 0)
        return;
    if (ShowMessage("Warning: Changes not saved do you wish to save now?", kProductCaption, MessageButtons::YesNo,
                    MessageIcon::Question) != IDYES)
        return;
    const int current = m_catalog.CurrentRow();
    if (current < 0 || static_cast<std::size_t>(current) >= m_catalog.m_rows.size())
        return;
    CatalogRowCells& cells = m_catalog.m_rows[static_cast<std::size_t>(current)];
    for (int row = 0; row < kCatalogColumnCount; ++row)
        cells[static_cast<std::size_t>(row)] = m_grid.TextMatrix(row, 1);
    m_catalog.ShowRows();
}
