#include "engines/hydraulics/KickIntensity.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/Units.h"

#include <cmath>
#include <vector>

GoverningKick GoverningKickIntensity(double intensity, double mudWeight, double poreEmw) {
    if (!std::isfinite(poreEmw) || !(poreEmw > 0.0) || poreEmw == kPrognosisMissing)
        return {intensity, false};
    const double underbalance = poreEmw - mudWeight;
    // A kick of NaN intensity (no number typed) is no kick the pore can
    // raise: it stays what it is.
    if (underbalance > intensity)
        return {underbalance, true};
    return {intensity, false};
}

double KickFormationPressure(double tvd, double mudWeight, double kickIntensity, double openHolePoreEmw) {
    const GoverningKick kick = GoverningKickIntensity(kickIntensity, mudWeight, openHolePoreEmw);
    return Units::kPsiPerFootPerPpg * (mudWeight + kick.intensity) * tvd;
}

void OpenHolePore::Take(double otherEmw, double otherMd) {
    if (!std::isfinite(otherEmw) || !(otherEmw > 0.0) || otherEmw == kPrognosisMissing)
        return;
    if (!Known() || otherEmw > emw) {
        emw = otherEmw;
        md = otherMd;
    }
}

OpenHolePore HighestPoreInOpenHole(const PressurePrognosis& prognosis, double shoeMd, double kickMd) {
    OpenHolePore highest;
    if (!std::isfinite(shoeMd) || !std::isfinite(kickMd))
        return highest;
    // The shoe stands in the formation the open hole exposes: at a step
    // there, the deeper row.
    highest.Take(prognosis.PoreAtMd(shoeMd, PrognosisSide::OpenHole), shoeMd);
    // Straight between its points, the curve is highest at one of them:
    // every row, both sides of a step, and every bend where a table typed
    // by TVD follows a curving hole.
    for (const PrognosisPoint& point : prognosis.AlongHole(PressurePrognosis::Curve::Pore, shoeMd, kickMd))
        if (point.md > shoeMd)
            highest.Take(point.emw, point.md);
    highest.Take(prognosis.PoreAtMd(kickMd, PrognosisSide::OpenHole), kickMd);
    return highest;
}

std::string PoreKickNote(const OpenHolePore& pore, double mudWeight, const std::string& mudWeightLabel,
                         const std::string& depthText, const std::string& what) {
    const std::string unit = " " + mudWeightLabel;
    // The intensity the figures are worked at, from the exact EMWs and to the
    // mud weight's two decimals: rounded up from 0.1318 sg it read 0.14, a
    // kick the figures were never worked with.
    const std::string intensity = FormatFixed(pore.emw - mudWeight, 2) + unit;
    return "Pore pressure " + FormatFixedUp(pore.emw, 2) + unit + " at " + depthText + " stands " + intensity +
           " above the " + FormatFixed(mudWeight, 2) + unit + " mud: " + what + " a kick intensity of at least " +
           intensity + ".";
}
