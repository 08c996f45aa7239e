#include "input/StringWeight.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "base/Units.h"
#include "platform/grid/PageGrid.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"

#include <string>

namespace {

// Steel density over the area of a square inch in a foot of pipe.
constexpr double kWeightAreaDivisor = 1029.4;
constexpr double kWeightSteelFactor = 2747.0;
// Buoyancy of steel: (65.5 - MW) / 65.5 with MW in ppg.
constexpr double kWeightSteelDensityPpg = 65.5;

double WeightLeadingValue(const std::string& text) { return IsNumeric(text) == 1 ? TextToDouble(text) : 0.0; }

// A string cell's number: the exact value kept behind a converted text,
// else the text as typed.
double WeightCellValue(const GridModel& grid, int row, int col) {
    const double* kept = grid.ValueMatrix(row, col);
    return kept ? *kept : WeightLeadingValue(grid.TextMatrix(row, col));
}

} // namespace

double TubeWeightPerFoot(double od, double id, double tjOd, double tjId, bool withToolJoints) {
    double de = od;
    double di = id;
    if (withToolJoints) {
        de = 0.87 * od + 0.13 * tjOd;
        di = 0.87 * id + 0.13 * tjId;
    }
    return (de * de - di * di) / kWeightAreaDivisor * kWeightSteelFactor;
}

void CalcComponentWeight(ProjectDocument& doc, int row) {
    if (doc.m_nWeightColumnMode != 1)
        return;
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    const std::string& od = grid.TextMatrix(row, kStringColOd);
    const std::string& id = grid.TextMatrix(row, kStringColId);
    const std::string& tjOd = grid.TextMatrix(row, kStringColTjOd);
    const std::string& tjId = grid.TextMatrix(row, kStringColTjId);
    const bool withToolJoints =
        !GridIsCellReadOnly(grid, row, kStringColTjOd) && doc.m_nIncludeToolJoints == 1;
    if (od.empty() || id.empty() || (withToolJoints && (tjOd.empty() || tjId.empty())))
        return;
    const double toInches = Units::InchesPerDiameterUnit(doc.m_nDiameterUnit);
    double weight = TubeWeightPerFoot(
        WeightCellValue(grid, row, kStringColOd) * toInches, WeightCellValue(grid, row, kStringColId) * toInches,
        WeightCellValue(grid, row, kStringColTjOd) * toInches, WeightCellValue(grid, row, kStringColTjId) * toInches,
        withToolJoints);
    // The column holds kg/m with tonnes and with kdaN alike: its heading says
    // "Weight (Kg/m)" and the string forces read it as kg/m. (A daN/m figure
    // there was read as kg/m, 2 % light.)
    if (doc.m_nWeightUnit == 2 || doc.m_nWeightUnit == 3)
        weight = weight * Units::kFeetPerMetre / (Units::kPoundsPerTonne / 1000.0); // kg/m
    GridSetNumberCell(grid, row, kStringColWeight, "2", weight);
}

int LastBhaItemRow(DrillStringPageData& page) {
    const int gridLast = page.m_drillStringGrid.Rows() - 1;
    int lastRow = CAtoi(page.m_strLastBhaItem);
    if (lastRow > gridLast) {
        lastRow = gridLast;
        page.m_strLastBhaItem = FormatInt(lastRow);
    }
    return lastRow;
}

void UpdateBhaWeightText(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const GridModel& grid = page.m_drillStringGrid;
    const int gridLast = grid.Rows() - 1;
    int lastRow = gridLast;
    if (page.m_bUseLastBhaItem == 1) {
        lastRow = LastBhaItemRow(page);
    } else {
        // The last row that holds a component, not the blank entry row below
        // it, which the grid has or lacks depending on how it was last edited.
        while (lastRow > 1 && !PageGrid::RowHoldsData(grid, lastRow))
            --lastRow;
        page.m_strLastBhaItem = FormatInt(lastRow);
    }

    // Unit weight x length into thousandths of the force unit: row lengths
    // into the length unit of the weight column, and with kdaN the tonnes of
    // the kg/m column weighed (0.980665 kdaN per tonne), as the string forces
    // weigh them, so the line shows kdaN under its kdaN label.
    const double lengthFactor = Units::StringWeightFactor(doc.m_nWeightUnit, doc.m_nLengthUnit);

    double buoyancy = 1.0;
    if (Units::IsKnownMudWeightUnit(doc.m_nMudWeightUnit)) {
        const double mudPpg =
            Units::MudWeightToPpg(doc.m_keptNumbers.Number(page.m_strMudWeight), doc.m_nMudWeightUnit);
        buoyancy = (kWeightSteelDensityPpg - mudPpg) / kWeightSteelDensityPpg;
    }

    double total = 0.0;
    double belowJar = 0.0;
    bool jarFound = false;
    for (int row = 1; row <= lastRow; ++row) {
        const std::string& length = grid.TextMatrix(row, kStringColLength);
        const std::string& weight = grid.TextMatrix(row, kStringColWeight);
        if (!length.empty() && !weight.empty())
            total += GridCellNumber(grid, row, kStringColLength) * GridCellNumber(grid, row, kStringColWeight) *
                     lengthFactor;
        if (CAtoi(grid.TextMatrix(row, kStringColComponent)) == kComponentJar)
            jarFound = true;
        else if (!jarFound)
            belowJar = total;
    }
    total = total / 1000.0 * buoyancy;
    belowJar = belowJar / 1000.0 * buoyancy;

    const char* unit = doc.m_nWeightUnit == 2 ? "tons" : (doc.m_nWeightUnit == 3 ? "kdaN" : "klbs");
    page.m_strBhaWeight.clear();
    if (total > 0.0) {
        page.m_strBhaWeight = "BHA Weight (Buoyed) " + FormatFixed(total, 2) + " " + unit + " (Vertical)";
        if (jarFound && belowJar > 0.0)
            page.m_strBhaWeight +=
                ", Weight Below Jar (Buoyed) " + FormatFixed(belowJar, 2) + " " + unit + " (Vertical)";
    }
    page.m_bShowLastBhaItem = !page.m_strBhaWeight.empty() || page.m_bUseLastBhaItem == 1 ? 1 : 0;
}

void OnUseLastBhaItem(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (page.m_bUseLastBhaItem != 1)
        page.m_strLastBhaItem = FormatInt(page.m_drillStringGrid.Rows() - 1);
    OnLastBhaItemChange(doc);
}

void OnLastBhaItemChange(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const int gridLast = page.m_drillStringGrid.Rows() - 1;
    const double value = TextToDouble(page.m_strLastBhaItem);
    if (IsNumeric(page.m_strLastBhaItem) != 1 || page.m_strLastBhaItem.empty() || value <= 0.0 || value > gridLast)
        page.m_strLastBhaItem = FormatInt(gridLast);
    UpdateBhaWeightText(doc);
}
