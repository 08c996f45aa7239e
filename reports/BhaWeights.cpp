#include "reports/BhaWeights.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "input/StringWeight.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"

namespace {
// Steel's density in ppg: buoyancy is (65.5 - MW) / 65.5.
constexpr double kBhaSteelDensityPpg = 65.5;
} // namespace

double BhaLengthFactor(int weightUnit, int lengthUnit) {
    if (weightUnit == 1 && lengthUnit == 3)
        return Units::kFeetPerMetre;
    if (weightUnit == 2 || weightUnit == 3) {
        if (lengthUnit == 1)
            return 1.0 / Units::kFeetPerMetre;
        if (lengthUnit == 2)
            return 1.0 / Units::kUsSurveyFeetPerMetre;
    }
    return 1.0;
}

BhaWeights CalcBhaWeights(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const GridModel& grid = page.m_drillStringGrid;
    int lastRow = grid.Rows() - 1;
    if (page.m_bUseLastBhaItem == 1) {
        const std::string typed = page.m_strLastBhaItem;
        lastRow = LastBhaItemRow(page);
        if (page.m_strLastBhaItem != typed)
            doc.m_bProjectSaved = 0;
    }

    const double factor = BhaLengthFactor(doc.m_nWeightUnit, doc.m_nLengthUnit);
    double total = 0.0;
    double belowJars = 0.0;
    bool jarSeen = false;
    for (int row = 1; row <= lastRow; ++row) {
        const std::string& length = grid.TextMatrix(row, kStringColLength);
        const std::string& weight = grid.TextMatrix(row, kStringColWeight);
        if (length.empty() || weight.empty())
            continue;
        // The numbers kept behind converted texts, in full.
        total += GridCellNumber(grid, row, kStringColWeight) * GridCellNumber(grid, row, kStringColLength) * factor;
        if (CAtoi(grid.TextMatrix(row, kStringColComponent)) == kComponentJar)
            jarSeen = true;
        else if (!jarSeen)
            belowJars = total;
    }

    double buoyancy = 1.0;
    if (Units::IsKnownMudWeightUnit(doc.m_nMudWeightUnit)) {
        const double ppg = Units::MudWeightToPpg(doc.m_keptNumbers.Number(page.m_strMudWeight), doc.m_nMudWeightUnit);
        buoyancy = (kBhaSteelDensityPpg - ppg) / kBhaSteelDensityPpg;
    }
    // The weights in air are the sums themselves: dividing the buoyed weight
    // by the buoyancy again would fail for a mud as heavy as steel.
    BhaWeights weights;
    weights.air = total / 1000.0;
    weights.mud = weights.air * buoyancy;
    weights.belowJarsAir = belowJars / 1000.0;
    weights.belowJarsMud = weights.belowJarsAir * buoyancy;
    return weights;
}
