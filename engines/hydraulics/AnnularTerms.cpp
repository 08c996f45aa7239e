#include "engines/hydraulics/AnnularTerms.h"

#include <cmath>

double AnnularRotationLoss(int rpm, double length, double od, double hole) {
    const double ratio = od / hole;
    return rpm * 1e-5 * length * (17.982 * ratio - 1.0792 * ratio);
}

double CuttingsRotarySpeedFactor(int rpm) {
    if (rpm < 40)
        return 1.8;
    if (rpm < 80)
        return 1.6;
    if (rpm < 100)
        return 1.4;
    if (rpm >= 150)
        return 0.6;
    if (rpm >= 120)
        return 0.8;
    return 1.0;
}

CuttingsTransport CalcCuttingsTransport(const CuttingsTransportInputs& in) {
    CuttingsTransport out;
    const double annularSquare = in.hole * in.hole - in.od * in.od;
    out.annularVelocity =
        in.liftingVelocity >= 0.0 ? in.liftingVelocity : 24.5 * in.annularFlow / annularSquare / 60.0;
    const double dc = in.cuttingsDiameter;
    const double a = in.plasticViscosity / (dc * in.mudWeight);
    out.slipVelocity =
        a * 0.45 * (std::sqrt(36800.0 * dc / (a * a) * (in.cuttingsDensity / in.mudWeight - 1.0) + 1.0) - 1.0) / 60.0;
    // The transport ratio is the share of the annular velocity left to lift
    // the cuttings. Where they slip as fast as the mud rises (vs >= va) they
    // are not lifted at all: there is no steady concentration.
    out.transportRatio = out.annularVelocity > 0.0 ? 1.0 - out.slipVelocity / out.annularVelocity : 0.0;
    out.lifted = out.transportRatio > 0.0;
    if (out.lifted) {
        const double concentration = in.bitDiameter * in.bitDiameter * in.rop /
                                     (out.transportRatio * 14.71 * in.annularFlow) * CuttingsRotarySpeedFactor(in.rpm);
        // The cuttings rise too slowly for the rate they are made at: the
        // annulus would fill with them before the load came steady.
        out.fills = !(concentration < 100.0);
        out.cleans = !out.fills;
        if (out.cleans)
            out.concentration = concentration;
    }
    out.dirtyMudWeight =
        out.concentration / 100.0 * in.cuttingsDensity + (1.0 - out.concentration / 100.0) * in.mudWeight;
    return out;
}
