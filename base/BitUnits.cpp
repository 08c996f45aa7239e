#include "base/BitUnits.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "base/Units.h"

#include <cmath>

namespace Units {

double NozzleAreaToSquareInches(double area, int jetSizeUnit) {
    return jetSizeUnit == 2 ? area / kSquareMillimetresPerSquareInch : area;
}

double NozzleFlowAreaSquareInches(const std::vector<NozzleRowTexts>& nozzles, int jetSizeUnit) {
    const double toThirtySeconds = jetSizeUnit == 2 ? kThirtySecondsPerMillimetre : 1.0;
    double area = 0.0;
    for (const auto& [sizeText, countText] : nozzles) {
        const double size = CAtof(sizeText) * toThirtySeconds;
        area += size * size * CAtof(countText) / kNozzleSquareThirtySecondsPerSquareInch;
    }
    return area;
}

double BitFlowAreaSquareInches(const std::string& tfaText, const std::vector<NozzleRowTexts>& nozzles,
                               int jetSizeUnit) {
    // Compared in square inches, within half the last of the four decimals
    // the area is written with there, whatever unit it is shown in: the
    // same bit is the same bit after a Convert (0.5522 sq in converted to
    // 356.2574 mm^2 is the nozzles' 356.2787 rounded in square inches, and
    // was taken for a typed area in mm^2).
    constexpr double kHalfLastDecimal = 0.5e-4 * (1.0 + 1e-9);
    const double nozzleArea = NozzleFlowAreaSquareInches(nozzles, jetSizeUnit);
    const double area = NozzleAreaToSquareInches(CAtof(tfaText), jetSizeUnit);
    if (nozzleArea > 0.0 && std::fabs(area - nozzleArea) <= kHalfLastDecimal)
        return nozzleArea;
    return area;
}

double FeetPerSecondToJetVelocity(double feetPerSecond, int lengthUnit) {
    return feetPerSecond / FeetPerLengthUnit(lengthUnit);
}

double PoundsToImpactForce(double pounds, int weightUnit) {
    return pounds / (PoundsPerWeightUnit(weightUnit) / 1000.0);
}

double PerSquareInchToPerDiameterArea(double perSquareInch, int diameterUnit) {
    return diameterUnit == 2 ? perSquareInch / (kSquareMillimetresPerSquareInch / 100.0) : perSquareInch;
}

} // namespace Units

std::string JetVelocityUnitText(int lengthUnit) { return LengthUnitText(lengthUnit) + "/s"; }
std::string ImpactForceUnitText(int weightUnit) { return UnitTextByCode(weightUnit, {"lbs", "kg", "daN"}); }
std::string PowerPerAreaUnitText(int diameterUnit) { return UnitTextByCode(diameterUnit, {"/sqin", "/sqcm"}); }
