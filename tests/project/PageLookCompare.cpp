/*
 * Lists the differences between the input pages of two project documents, so a test can show that
 * two ways of reaching a state look and behave alike. PageLookDifferences runs CompareGrids and
 * then CompareFields over one shared list of lines, and both report through CompareValue, which
 * adds a line only for unequal values. Grids are walked cell by cell, and the edit rule found by
 * EditRefusal is asked about a cell in each document. The documents are taken as non-const because
 * the edit rules and the survey page rules work on a changeable document.
 */
#include "tests/project/PageLookCompare.h"

#include "document/ProjectDocument.h"
#include "input/DrillStringEntry.h"
#include "input/FluidInputs.h"
#include "input/SurveysPageRules.h"
#include "input/WellGeometryEdits.h"

#include <algorithm>
#include <sstream>

namespace {

// Row and column are the grid's own indexes from 0, headings included, so row 3, column 2 of the
// survey grid reads "m_surveyGrid(3,2)".
std::string CellName(const std::string& grid, int row, int col) {
    return grid + "(" + std::to_string(row) + "," + std::to_string(col) + ")";
}

// Both values must have the same type T, with == and a stream output operator. A differing text
// gives a line such as "m_surveyGrid(3,2) text: 90 | 91", document a on the left.
template <typename T>
void CompareValue(std::vector<std::string>& out, const std::string& what, const T& a, const T& b) {
    // The comparison is exact: numbers get no tolerance, and "90" differs from "90.0" as text.
    if (a == b)
        return;
    std::ostringstream line;
    line << what << ": " << a << " | " << b;
    out.push_back(line.str());
}

// The before-edit rule the page runs for a cell, where the grid has one.
std::function<bool(int, int)> EditRefusal(ProjectDocument& doc, const std::string& grid) {
    // The returned functions hold references into the document, so they must not outlive it. The
    // grid names here have to match those PageGrids gives; a name that matches none gets no rule
    // and its edit check is silently left out.
    DrillStringPageData& page = doc.m_drillStringPage;
    if (grid == "m_drillStringGrid")
        return [&page](int r, int c) { return OnDrillStringBeforeEdit(page, r, c); };
    if (grid == "m_wellGeometryGrid")
        return [&page](int r, int c) { return OnWellGeometryBeforeEdit(page, r, c); };
    if (grid == "m_rheometerGrid")
        return [&page](int r, int c) { return OnRheometerBeforeEdit(page, r, c); };
    if (grid == "m_additionalFluidsGrid")
        return [&page](int r, int c) { return OnAdditionalFluidsBeforeEdit(page, r, c); };
    // The survey rule needs the whole document, not just the drill string page, and a rules object
    // is built anew for each cell asked about.
    if (grid == "m_surveyGrid")
        return [&doc](int r, int c) { return SurveysPageRules(doc).OnGridBeforeEdit(r, c); };
    // An empty function tests as false, which is how CompareGrids knows that the grid has no rule.
    return {};
}

void CompareGrids(std::vector<std::string>& out, ProjectDocument& a, ProjectDocument& b,
                  const PageLookComparison& how) {
    // Grids are paired by index and named from document a, so PageGrids must list the same grids
    // in the same order for both.
    const auto gridsA = a.PageGrids();
    const auto gridsB = b.PageGrids();
    for (size_t i = 0; i < gridsA.size(); ++i) {
        const std::string name = gridsA[i].name;
        const GridModel& ga = *gridsA[i].grid;
        const GridModel& gb = *gridsB[i].grid;
        CompareValue(out, name + " rows", ga.Rows(), gb.Rows());
        CompareValue(out, name + " columns", ga.Cols(), gb.Cols());
        CompareValue(out, name + " top row", ga.TopRow(), gb.TopRow());
        CompareValue(out, name + " left column", ga.LeftCol(), gb.LeftCol());
        if (how.currentCells) {
            CompareValue(out, name + " current row", ga.Row(), gb.Row());
            CompareValue(out, name + " current column", ga.Col(), gb.Col());
        }
        const auto refusesA = EditRefusal(a, name);
        const auto refusesB = EditRefusal(b, name);
        // Cells are compared only where both grids have them. With 12 rows against 15, the row
        // count gives one line and rows 0 to 11 are still compared; going further would ask the
        // smaller grid for cells it lacks.
        const int rows = std::min(ga.Rows(), gb.Rows());
        const int cols = std::min(ga.Cols(), gb.Cols());
        for (int col = 0; col < cols; ++col)
            CompareValue(out, name + " column " + std::to_string(col) + " hidden", ga.ColHidden(col),
                         gb.ColHidden(col));
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                // A skipped cell loses its text, its looks and its edit check, but grid sizes,
                // scroll position and hidden columns are compared regardless. The function must
                // not be empty, since calling an empty std::function throws.
                if (how.skip(name, row, col))
                    continue;
                const GridCell& ca = *ga.CellAt(row, col);
                const GridCell& cb = *gb.CellAt(row, col);
                const std::string cell = CellName(name, row, col);
                CompareValue(out, cell + " text", ca.text, cb.text);
                CompareValue(out, cell + " back colour", ca.backColor, cb.backColor);
                CompareValue(out, cell + " fore colour", ca.foreColor, cb.foreColor);
                CompareValue(out, cell + " alignment", ca.alignment, cb.alignment);
                CompareValue(out, cell + " bold", ca.bold, cb.bold);
                // Testing refusesA is enough: both rules were looked up by the same name, so they
                // are either both set or both empty. Fixed rows and columns hold headings, which
                // are not asked about.
                if (refusesA && row >= ga.FixedRows() && col >= ga.FixedCols())
                    CompareValue(out, cell + " refuses an edit", refusesA(row, col), refusesB(row, col));
            }
    }
}

void CompareFields(std::vector<std::string>& out, ProjectDocument& a, ProjectDocument& b) {
    const DrillStringPageData& pa = a.m_drillStringPage;
    const DrillStringPageData& pb = b.m_drillStringPage;
    // Pointers to members let one loop read the same field from both pages. A field added to the
    // page is compared only once it is listed here, in the table of its type.
    const std::pair<const char*, std::string DrillStringPageData::*> texts[] = {
        {"m_strMudWeight", &DrillStringPageData::m_strMudWeight},
        {"m_strPlasticViscosity", &DrillStringPageData::m_strPlasticViscosity},
        {"m_strYieldPoint", &DrillStringPageData::m_strYieldPoint},
        {"m_strCuttingsDensity", &DrillStringPageData::m_strCuttingsDensity},
        {"m_strCuttingsDiameter", &DrillStringPageData::m_strCuttingsDiameter},
        {"m_strCuttingsThickness", &DrillStringPageData::m_strCuttingsThickness},
        {"m_strMudWeightLabel", &DrillStringPageData::m_strMudWeightLabel},
        {"m_strCuttingsDensityLabel", &DrillStringPageData::m_strCuttingsDensityLabel},
        {"m_strCuttingsDiameterLabel", &DrillStringPageData::m_strCuttingsDiameterLabel},
        {"m_strCuttingsThicknessLabel", &DrillStringPageData::m_strCuttingsThicknessLabel},
        {"m_strBhaWeight", &DrillStringPageData::m_strBhaWeight},
        {"m_strLastBhaItem", &DrillStringPageData::m_strLastBhaItem},
    };
    for (const auto& [name, member] : texts)
        CompareValue(out, name, pa.*member, pb.*member);
    const std::pair<const char*, int DrillStringPageData::*> numbers[] = {
        {"m_bUserCuttingsDensity", &DrillStringPageData::m_bUserCuttingsDensity},
        {"m_bUserCuttingsDiameter", &DrillStringPageData::m_bUserCuttingsDiameter},
        {"m_bUserCuttingsThickness", &DrillStringPageData::m_bUserCuttingsThickness},
        {"m_bUserDefinedNK", &DrillStringPageData::m_bUserDefinedNK},
        {"m_bAdditionalFluidsEnabled", &DrillStringPageData::m_bAdditionalFluidsEnabled},
        {"m_nFluidSelection", &DrillStringPageData::m_nFluidSelection},
        {"m_bUseLastBhaItem", &DrillStringPageData::m_bUseLastBhaItem},
        {"m_bShowLastBhaItem", &DrillStringPageData::m_bShowLastBhaItem},
        {"m_nComponentCount", &DrillStringPageData::m_nComponentCount},
        {"m_nWellGeometryCount", &DrillStringPageData::m_nWellGeometryCount},
        {"m_nAdditionalFluidCount", &DrillStringPageData::m_nAdditionalFluidCount},
    };
    for (const auto& [name, member] : numbers)
        CompareValue(out, name, pa.*member, pb.*member);

    // The larger count is used so that a record present in one document only still shows up:
    // counts of 3 and 5 compare records 1 to 5. The cap keeps the index inside the record array,
    // and two counts of 0 compare no records. Record 0 and slot 0 are left out.
    const int lastRecord = std::min(std::max(pa.m_nComponentCount, pb.m_nComponentCount), kComponentRecordCount - 1);
    for (int row = 1; row <= lastRecord; ++row)
        for (int slot = 1; slot < ComponentRecord::kSlotCount; ++slot)
            CompareValue(out, "m_componentRecords[" + std::to_string(row) + "][" + std::to_string(slot) + "]",
                         pa.m_componentRecords[static_cast<size_t>(row)][slot],
                         pb.m_componentRecords[static_cast<size_t>(row)][slot]);

    // Indexed by the SurveyPageField value, so the names must stay in the order of the
    // enumeration. The loop runs through TotalAzimuthCorrection; a field added before it needs a
    // name here, or the later names shift and the last index runs past the array.
    static const char* const kFieldNames[] = {
        "VsAzimuth",       "VsOriginNS", "VsOriginEW",    "Declination",
        "GridConvergence", "DipRef",     "TotalFieldRef", "Latitude",
        "SurveyOffset",    "IncStart",   "IncStop",       "IncStep",
        "SagDls",          "SagInc",     "SagToolFace",   "TotalAzimuthCorrection"};
    // Texts and enabled states are asked of the page rules instead of read from stored members, so
    // the comparison covers what the rules answer for each field.
    SurveysPageRules surveysA(a), surveysB(b);
    for (int field = 0; field <= static_cast<int>(SurveyPageField::TotalAzimuthCorrection); ++field) {
        const auto f = static_cast<SurveyPageField>(field);
        const std::string name = std::string("survey field ") + kFieldNames[field];
        CompareValue(out, name, surveysA.FieldText(f), surveysB.FieldText(f));
        CompareValue(out, name + " enabled", surveysA.IsFieldEnabled(f), surveysB.IsFieldEnabled(f));
    }
    const SurveysPageData& sa = a.m_surveysPage;
    const SurveysPageData& sb = b.m_surveysPage;
    CompareValue(out, "m_nListingSelection", sa.m_nListingSelection, sb.m_nListingSelection);
    CompareValue(out, "m_nCurrentListing", sa.m_nCurrentListing, sb.m_nCurrentListing);
    CompareValue(out, "m_nNorthRefSelection", sa.m_nNorthRefSelection, sb.m_nNorthRefSelection);
    CompareValue(out, "m_nSagCalcTypeSelection", sa.m_nSagCalcTypeSelection, sb.m_nSagCalcTypeSelection);
    CompareValue(out, "m_strSurveyOffsetUnit", sa.m_strSurveyOffsetUnit, sb.m_strSurveyOffsetUnit);
}

} // namespace

// An empty result means no compared item differs. Grid lines come first, in PageGrids order, then
// the field lines.
std::vector<std::string> PageLookDifferences(ProjectDocument& a, ProjectDocument& b, const PageLookComparison& how) {
    std::vector<std::string> out;
    CompareGrids(out, a, b, how);
    CompareFields(out, a, b);
    return out;
}
