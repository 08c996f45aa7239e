#include "wellsite_tools/TallyLinerPage.h"

#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"
#include "wellsite_tools/TallyGridRules.h"

const std::vector<std::string>& TallyLinerPage::JointTypes() {
    static const std::vector<std::string> types{
        "Anchor Jt",        "Lower Seal Jt",     "Upper Seal Jt",     "Seal Jt, 1ft", "Seal Jt, 7ft",
        "Seal Jt, 10ft",    "Seal Jt, 20ft",     "Seal Jt, 30ft",     "Diverter Jt",  "Spacer Jt",
        "Standard Jt, 10ft", "Standard Jt, 20ft", "Standard Jt, 30ft", "Exit Jt",      "Crossover"};
    return types;
}

std::string TallyLinerPage::JointName(const std::string& cell) {
    return TallyTypeName(cell, JointTypes());
}

bool TallyLinerPage::IsSealJoint(const std::string& name) {
    return name.find("Seal") != std::string::npos;
}

bool TallyLinerPage::HasSealElement(const std::string& name) {
    return IsSealJoint(name) || name.find("Anchor") != std::string::npos ||
           name.find("Diverter") != std::string::npos;
}

bool TallyLinerPage::KeepsItsLength(const std::string& name) {
    return IsSealJoint(name) || name.find("Exit Jt") != std::string::npos;
}

double TallyLinerPage::SettingDepth() const {
    return TallyNumber(m_pDoc->m_engineeringPage.m_strTndCalcDepth);
}

double TallyLinerPage::ShrinkagePercent() const {
    return m_pDoc->m_outerString.m_dShrinkageFactor;
}

void TallyLinerPage::SetUpPage(ProjectDocument& doc, int* saved) {
    m_pDoc = &doc;
    m_pSaved = saved;
    m_grid.SetRedraw(false);
    m_grid.SetCols(kColumns);
    m_grid.SetRows(2);
    WriteHeadings();
    GridSetColumnListFromVector(m_grid, JointTypes(), kJointCol);
    // The stored table brings its own headings, in the unit it was typed in.
    LoadStoredTally(m_grid, doc.m_bhaSheet.m_strLinerTally, {kJointCol, kLengthCol});
    CalcJointDepths();
    m_grid.SetRedraw(true);
}

void TallyLinerPage::WriteHeadings() {
    const std::string length = TallyLengthLabel(m_pDoc->m_nLengthUnit);
    const std::string diameter = TallyDiameterLabel(m_pDoc->m_nDiameterUnit);
    const std::string headings[kColumns] = {"",
                                            "     Joint     ",
                                            "PO",
                                            "SN",
                                            "OD" + diameter,
                                            "ID" + diameter,
                                            "Length" + length,
                                            "Length After Expansion" + length,
                                            "Connection Depth" + length,
                                            "Box to Seal" + length,
                                            "Seal Length" + length,
                                            "Seal Depth [TOP]" + length,
                                            "Seal Depth [BOTTOM]" + length,
                                            "Comments"};
    for (int col = 0; col < kColumns; ++col)
        m_grid.SetTextMatrix(0, col, headings[col]);
}

void TallyLinerPage::CalcJointDepths() {
    const bool redraw = m_grid.Redraw();
    m_grid.SetRedraw(false);
    const double settingDepth = SettingDepth();
    const double shrinkage = ShrinkagePercent();
    const int lastRow = m_grid.Rows() - 1;
    for (int row = lastRow; row >= 1; --row) {
        const std::string name = JointName(m_grid.TextMatrix(row, kJointCol));
        const std::string& lengthText = m_grid.TextMatrix(row, kLengthCol);
        if (!lengthText.empty()) {
            const double length = TallyNumber(lengthText);
            const double expanded = KeepsItsLength(name) ? length : length - shrinkage / 100.0 * length;
            GridSetNumberCell(m_grid, row, kExpandedLengthCol, "2", expanded);
            double below = settingDepth;
            if (row != lastRow && !m_grid.TextMatrix(row + 1, kConnectionDepthCol).empty())
                below = TallyNumber(m_grid.TextMatrix(row + 1, kConnectionDepthCol));
            GridSetNumberCell(m_grid, row, kConnectionDepthCol, "2", below - length);
        } else {
            m_grid.SetTextMatrix(row, kConnectionDepthCol, "");
        }
        if (HasSealElement(name)) {
            const double top = TallyNumber(m_grid.TextMatrix(row, kConnectionDepthCol)) +
                               TallyNumber(m_grid.TextMatrix(row, kBoxToSealCol));
            GridSetNumberCell(m_grid, row, kSealTopCol, "2", top);
            GridSetNumberCell(m_grid, row, kSealBottomCol, "2",
                              top + TallyNumber(m_grid.TextMatrix(row, kSealLengthCol)));
        }
    }
    GridRenumberRows(m_grid);
    GridAutoSizeColumns(m_grid);
    ShadeCells();
    for (int col = 2; col < m_grid.Cols(); ++col)
        GridSetColumnAlignment(m_grid, col);
    m_grid.SetRedraw(redraw);
}

LinerTallyTotals TallyLinerPage::Totals() const {
    LinerTallyTotals totals;
    for (int row = 1; row < m_grid.Rows(); ++row) {
        if (m_grid.TextMatrix(row, kJointCol).empty())
            continue;
        ++totals.joints;
        totals.length += TallyNumber(m_grid.TextMatrix(row, kLengthCol));
        totals.expandedLength += TallyNumber(m_grid.TextMatrix(row, kExpandedLengthCol));
        if (totals.od <= 0.0)
            totals.od = TallyNumber(m_grid.TextMatrix(row, kOdCol));
        if (totals.id <= 0.0)
            totals.id = TallyNumber(m_grid.TextMatrix(row, kIdCol));
    }
    return totals;
}

double TallyLinerPage::TopOfLiner(double settingDepth) const { return settingDepth - Totals().expandedLength; }

void TallyLinerPage::ShadeCells() {
    for (int row = 1; row < m_grid.Rows(); ++row) {
        for (int col = kExpandedLengthCol; col <= kSealBottomCol; ++col)
            m_grid.SetCellBackColorAt(row, col, kGridReadOnlyColor);
        if (HasSealElement(JointName(m_grid.TextMatrix(row, kJointCol)))) {
            m_grid.SetCellBackColorAt(row, kBoxToSealCol, kGridDefaultColor);
            m_grid.SetCellBackColorAt(row, kSealLengthCol, kGridDefaultColor);
        }
    }
}

void TallyLinerPage::MarkChanged() {
    if (m_pSaved)
        *m_pSaved = 0;
}

void TallyLinerPage::OnGridAfterEdit(int row, int col) {
    MarkChanged();
    TallyAfterEdit(m_grid, row, col, {kOdCol, kIdCol}, {}, {kJointCol, kLengthCol});
    CalcJointDepths();
}

bool TallyLinerPage::OnGridBeforeEdit(int row, int col) const {
    return m_grid.CellBackColorAt(row, col) == kGridReadOnlyColor;
}

void TallyLinerPage::OnGridValidateEdit(int row, int col) {
    ShadeCells();
}

bool TallyLinerPage::HandleGridKey(int code) {
    const int result = TallyGridKey(m_grid, code, {{kOdCol, kIdCol}, {kLengthCol}});
    if (result > 0) {
        CalcJointDepths();
        MarkChanged();
    }
    return result >= 0;
}
