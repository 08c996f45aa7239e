#include "base/BitUnits.h"

#include "base/UnitTexts.h"
#include "base/Units.h"

namespace Units {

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
