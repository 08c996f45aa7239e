/*
 * Loads one component record's nozzle rows or typed flow area into an editing grid, keeps the
 * total area in step with that grid, and writes both back on OK. The constructor takes the stored
 * area as it stands; it is summed again only when UpdateTfa runs. Edits and Backspace both end in
 * OnGridAfterEdit, which settles the rows before the area is summed. Until OnOK runs the record is
 * untouched, so dropping the editor discards the changes.
 */
#include "input/JetEditor.h"

#include "base/BitUnits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "document/ComponentTypeSchema.h"
#include "platform/grid/PageGrid.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"

#include <algorithm>

namespace {

constexpr int kJetSizeColumn = 1;
constexpr int kJetCountColumn = 2;

} // namespace

JetEditor::JetEditor(ComponentRecords& records, int row, int typeCode, int jetSizeUnit)
    : m_records(records), m_nCurrentRow(std::clamp(row, 0, kComponentRecordCount - 1)), m_nJetSizeUnit(jetSizeUnit),
      m_bFloatValve(IsFloatValveComponent(typeCode)) {
    const ComponentRecord& record = m_records[static_cast<std::size_t>(m_nCurrentRow)];
    m_nozzleGrid.SetTextMatrix(0, kJetSizeColumn, m_nJetSizeUnit == 2 ? "Size (mm)" : "Size (1/32 in)");
    m_nozzleGrid.SetTextMatrix(0, kJetCountColumn, "Qty");
    if (m_nJetSizeUnit == 2)
        m_strAreaUnit = "mm^2";
    // An empty slot or a float valve gives one row; a stored 0 also becomes 1, and a count above
    // kMaxNozzleRows is cut to it.
    const std::string& rows = record[ComponentRecord::kNozzleRowCountSlot];
    m_nNozzleRows = rows.empty() || m_bFloatValve
                        ? 1
                        : std::clamp(CAtoi(rows), 1, ComponentRecord::kMaxNozzleRows);
    m_nozzleGrid.SetRows(m_nNozzleRows + 1);
    if (!m_bFloatValve)
        for (int i = 1; i <= m_nNozzleRows; ++i) {
            m_nozzleGrid.SetTextMatrix(i, kJetSizeColumn, record[19 + i]);
            m_nozzleGrid.SetTextMatrix(i, kJetCountColumn, record[40 + i]);
        }
    m_strTfa = record[ComponentRecord::kFlowAreaSlot];
    m_dTfa = CAtof(m_strTfa);
    GridRenumberRows(m_nozzleGrid);
    m_nozzleGrid.Select(1, 1);
    if (m_bFloatValve) {
        m_bFixedTfa = 1;
        OnFixedTfa();
    }
}

void JetEditor::OnFixedTfa() {
    // The caller sets m_bFixedTfa first; only the shading follows it here, the area is not summed
    // again.
    const bool editable = m_bFixedTfa != 1;
    PageGrid::ShadeCells(editable, 1, m_nNozzleRows, kJetSizeColumn, m_nozzleGrid);
    PageGrid::ShadeCells(editable, 1, m_nNozzleRows, kJetCountColumn, m_nozzleGrid);
}

void JetEditor::UpdateTfa() {
    double tfa = 0.0;
    if (m_bFixedTfa == 1) {
        tfa = CAtof(m_strTfa);
    } else {
        const double toThirtySeconds = m_nJetSizeUnit == 2 ? Units::kThirtySecondsPerMillimetre : 1.0;
        for (int row = 1; row < m_nozzleGrid.Rows(); ++row) {
            const double count = CAtof(m_nozzleGrid.TextMatrix(row, kJetCountColumn));
            const double size = CAtof(m_nozzleGrid.TextMatrix(row, kJetSizeColumn)) * toThirtySeconds;
            // Sizes are in 1/32 in by now whichever unit was typed, so one divisor serves both:
            // three nozzles of size 12 add 12 * 12 * 3 = 432 before the division.
            tfa += size * size * count / Units::kNozzleSquareThirtySecondsPerSquareInch;
        }
        if (m_nJetSizeUnit == 2)
            tfa *= Units::kSquareMillimetresPerSquareInch;
        m_strTfa = FormatFixed(tfa, 4);
    }
    m_dTfa = tfa;
}

void JetEditor::OnGridAfterEdit(int row, int col) {
    // Must come before UpdateTfa: it clears a non-numeric entry and may add or remove a row,
    // changing m_nNozzleRows.
    PageGrid::KeepBlankRow(m_nozzleGrid, m_nNozzleRows, row, col, 0, 0, 0, false, ComponentRecord::kMaxNozzleRows);
    UpdateTfa();
}

void JetEditor::OnGridKey(int key) {
    if (key != 8 || m_nozzleGrid.Row() < 1 || m_bFixedTfa == 1)
        return;
    PageGrid::ClearSelection(m_nozzleGrid);
    OnGridAfterEdit(m_nozzleGrid.Row(), m_nozzleGrid.Col());
}

void JetEditor::OnOK() {
    ComponentRecord& record = m_records[static_cast<std::size_t>(m_nCurrentRow)];
    record[ComponentRecord::kNozzleRowCountSlot] = FormatInt(m_nNozzleRows);
    record[ComponentRecord::kFlowAreaSlot] = m_strTfa;
    // Returning here leaves the size and count slots of a float valve's record as they were.
    if (m_bFloatValve)
        return;
    for (int i = 1; i <= m_nNozzleRows && i <= ComponentRecord::kMaxNozzleRows; ++i) {
        record[19 + i] = m_nozzleGrid.TextMatrix(i, kJetSizeColumn);
        record[40 + i] = m_nozzleGrid.TextMatrix(i, kJetCountColumn);
    }
}
