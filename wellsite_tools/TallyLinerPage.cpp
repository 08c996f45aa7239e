#include "wellsite_tools/TallyLinerPage.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "wellsite_tools/TallyGridRules.h"

#include <initializer_list>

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
    // The number behind the text: a converted depth shows five digits.
    const std::string& depth = m_pDoc->m_engineeringPage.m_strTndCalcDepth;
    if (const double* kept = m_pDoc->m_keptNumbers.FieldValue(depth))
        return *kept;
    return TallyNumber(depth);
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
    GridSetColumnListFromVector(m_grid, JointTypes(), kJointCol);
    LoadStoredTally(m_grid, doc.m_bhaSheet.m_strLinerTally, {kJointCol, kLengthCol}, &doc.m_keptNumbers);
    // The stored heading row names the units the table's numbers are in. The
    // setting depth is in the project's length unit, so a table kept in
    // another unit is read into it first: a connection depth is never the
    // setting depth in metres less a joint length in feet.
    ReadStoredUnits();
    WriteHeadings();
    CalcJointDepths();
    m_grid.SetRedraw(true);
}

namespace {

// The unit code whose text a heading ends with in parentheses ("Length(ft)"
// is 1 of {"ft", "Usft", "m"}), else 0.
int HeadingUnitCode(const std::string& heading, std::initializer_list<const char*> units) {
    int code = 1;
    for (const char* unit : units) {
        const std::string label = "(" + std::string(unit) + ")";
        if (heading.size() >= label.size() && heading.compare(heading.size() - label.size(), label.size(), label) == 0)
            return code;
        ++code;
    }
    return 0;
}

// Every number of `columns` times `factor`, written as a converted number.
void ScaleColumns(GridModel& grid, std::initializer_list<int> columns, double factor) {
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col : columns) {
            double value = 0.0;
            if (const double* kept = grid.ValueMatrix(row, col))
                value = *kept;
            else if (!ParseWholeDouble(grid.TextMatrix(row, col), value))
                continue;
            if (value != 0.0)
                grid.SetValueMatrix(row, col, value * factor, ConvertedNumberText(value * factor));
        }
}

} // namespace

void TallyLinerPage::ReadStoredUnits() {
    const int length = HeadingUnitCode(m_grid.TextMatrix(0, kLengthCol), {"ft", "Usft", "m"});
    if (length != 0 && length != m_pDoc->m_nLengthUnit)
        ScaleColumns(m_grid,
                     {kLengthCol, kExpandedLengthCol, kConnectionDepthCol, kBoxToSealCol, kSealLengthCol, kSealTopCol,
                      kSealBottomCol},
                     Units::FeetPerLengthUnit(length) / Units::FeetPerLengthUnit(m_pDoc->m_nLengthUnit));
    const int diameter = HeadingUnitCode(m_grid.TextMatrix(0, kOdCol), {"in", "mm"});
    if (diameter != 0 && diameter != m_pDoc->m_nDiameterUnit)
        ScaleColumns(m_grid, {kOdCol, kIdCol},
                     Units::InchesPerDiameterUnit(diameter) / Units::InchesPerDiameterUnit(m_pDoc->m_nDiameterUnit));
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

namespace {

// A worked length or depth: shown with two decimals, the exact value kept
// behind the text for every sum and reader.
void SetWorkedCell(GridModel& grid, int row, int col, double value) {
    grid.SetValueMatrix(row, col, value, FormatGridNumber(value, "2"));
}

} // namespace

void TallyLinerPage::CalcJointDepths() {
    const bool redraw = m_grid.Redraw();
    m_grid.SetRedraw(false);
    const double settingDepth = SettingDepth();
    const double shrinkage = ShrinkagePercent();
    const int lastRow = m_grid.Rows() - 1;
    // Each joint starts from the connection of the joint below as worked
    // here, not from its cell rounded to two decimals, so the depths carry
    // no rounding up the string.
    bool belowWorked = false;
    double below = 0.0;
    for (int row = lastRow; row >= 1; --row) {
        const std::string name = JointName(m_grid.TextMatrix(row, kJointCol));
        const std::string& lengthText = m_grid.TextMatrix(row, kLengthCol);
        double connection = 0.0;
        if (!lengthText.empty()) {
            const double length = TallyCellNumber(m_grid, row, kLengthCol);
            const double expanded = KeepsItsLength(name) ? length : length - shrinkage / 100.0 * length;
            SetWorkedCell(m_grid, row, kExpandedLengthCol, expanded);
            connection = (belowWorked ? below : settingDepth) - length;
            SetWorkedCell(m_grid, row, kConnectionDepthCol, connection);
        } else {
            m_grid.SetTextMatrix(row, kConnectionDepthCol, "");
        }
        belowWorked = !lengthText.empty();
        below = connection;
        if (HasSealElement(name)) {
            const double top = connection + TallyCellNumber(m_grid, row, kBoxToSealCol);
            SetWorkedCell(m_grid, row, kSealTopCol, top);
            SetWorkedCell(m_grid, row, kSealBottomCol, top + TallyCellNumber(m_grid, row, kSealLengthCol));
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
        totals.length += TallyCellNumber(m_grid, row, kLengthCol);
        totals.expandedLength += TallyCellNumber(m_grid, row, kExpandedLengthCol);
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
