#include "base/BitUnits.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "base/Units.h"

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
    const double nozzleArea = NozzleFlowAreaSquareInches(nozzles, jetSizeUnit);
    const double shown = jetSizeUnit == 2 ? nozzleArea * kSquareMillimetresPerSquareInch : nozzleArea;
    if (nozzleArea > 0.0 && FormatFixed(shown, 4) == FormatFixed(CAtof(tfaText), 4))
        return nozzleArea;
    return NozzleAreaToSquareInches(CAtof(tfaText), jetSizeUnit);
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
