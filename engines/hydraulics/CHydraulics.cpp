/*
 * Turns flow, mud and geometry into bit hydraulics, friction losses, surge and swab pressures and
 * a cuttings-carrying index. The usual path starts at the rheology methods, which reduce dial
 * readings or PV and YP to n and K; the loss and surge methods then take that pair, either as
 * arguments or inside a fluid stage. Two families of friction loss sit side by side: the API
 * method, shared by two entry points, and an older pair that picks a laminar or a turbulent line
 * at a critical velocity. The calculations are const, so results leave by return value or
 * reference, while member flags for air drilling, continuous circulation, gel strength and bit
 * flow area must be set beforehand because they change the figures.
 */
#include "engines/hydraulics/CHydraulics.h"

#include "base/BitUnits.h"
#include "base/Units.h"
#include "engines/hydraulics/EngineConstants.h"

#include <cmath>
#include <numbers>

namespace {

// Annular velocity (ft/min) reported in air-drilling mode: the flow rate taken
// as a gas rate over the annular area.
double HydraulicsAirVelocity(double flowRate, double outerDiameter, double innerDiameter) {
    // The two diameters must differ, since the difference of their squares is the divisor.
    return flowRate * 183.4 * Units::kCubicFeetPerGallon /
           (outerDiameter * outerDiameter - innerDiameter * innerDiameter);
}

// Power-law n of two dial readings (600 and 300 rpm, or any pair a decade of
// shear rate apart in the same ratio).
double HydraulicsPowerLawN(double r600, double r300) { return 3.32 * std::log10(r600 / r300); }

// n and K of the yield-stress models (Herschel-Bulkley, Robertson-Stiff) once
// the yield value tau has been chosen.
void HydraulicsYieldModelNK(double r600, double r300, double tau, double& n, double& k) {
    // Both readings must exceed tau, or the logarithm has no finite value. With readings 50 and 30
    // and tau 4, n = 3.32 log10(46 / 26), about 0.823.
    n = 3.32 * std::log10((r600 - tau) / (r300 - tau));
    // K is fixed so that tau + K 511^n gives back the 300 rpm reading; n therefore has to be
    // computed first.
    k = (r300 - tau) / std::pow(511.0, n);
}

// Rebuilds the two readings from PV and YP (600 rpm is 2 PV + YP, 300 rpm is PV + YP) and fits a
// power law through them. PV 20 and YP 10 stand for 50 and 30, so n is about 0.737 and K about
// 0.303.
void HydraulicsBinghamNK(double pv, double yp, double& n, double& k) {
    n = 1.4427 * std::log((2.0 * pv + yp) / (pv + yp));
    k = (pv + yp) / std::pow(511.0, n);
}

// Carries one interval's result from the API method to its two public callers, which copy out what
// their own callers asked for.
struct HydraulicsApiLoss {
    double m_dLoss = 0.0;
    double m_dVelocity = 0.0;
    int m_bTurbulent = 0;
};

// The API method for one interval: generalised Herschel-Bulkley wall shear
// rate, Reynolds number against the critical value 3470 - 1370 n, and a
// friction factor blended smoothly over laminar, transitional and turbulent
// flow. hydraulicDiameter is the bore in a pipe, hole less pipe OD in the
// annulus; flowAreaSquare is D^2 in a pipe, Dh^2 - Dp^2 in the annulus.
HydraulicsApiLoss HydraulicsApiMethodLoss(double flowRate, double n, double k, double mudWeight,
                                          double r3, double r6, double hydraulicDiameter,
                                          double flowAreaSquare, bool annulus, double length) {
    HydraulicsApiLoss out;
    double yieldStress = 2.0 * r3 - r6;
    // Only a negative yield stress is replaced; 3 and 6 rpm readings of 4 and 6 give 2 and pass
    // through.
    if (yieldStress < 0.0)
        yieldStress = 0.001;
    // Flow of 400 between an 8.5 in hole and a 5 in pipe has 72.25 - 25 = 47.25 as its squared
    // area, giving about 207 ft/min. The flow must be above 0, because the friction terms below
    // divide by the Reynolds number.
    const double velocity = 24.51 * flowRate / flowAreaSquare;
    out.m_dVelocity = velocity;

    // Alpha switches the shared formulas between geometries. At n = 1 the factor g comes to 1 in a
    // pipe and 1.5 in an annulus.
    const double alpha = annulus ? 1.0 : 0.0;
    const double g = ((3.0 - alpha) * n + 1.0) / ((4.0 - alpha) * n) * (1.0 + alpha / 2.0);
    const double base = 1.0678;
    const double basePower = std::pow(base, 2.0 / n);
    // Correction to the shear rate that depends on n alone. At n = 1 basePower equals base
    // squared, so c is 1 and the shear rate is left as it was.
    const double c = basePower / (base * base * n) * ((base * base - 1.0) / (basePower - 1.0));
    const double shearRate = (c != 0.0 ? g / c : g) * 1.6 * velocity / hydraulicDiameter;
    // The yield term is scaled by (4/3)^n in a pipe and (3/2)^n in an annulus before the viscous
    // part is added.
    const double wallStress =
        std::pow((4.0 - alpha) / (3.0 - alpha), n) * yieldStress + k * std::pow(shearRate, n);
    const double reynolds = mudWeight * velocity * velocity / (1.067 * 19.36 * wallStress);
    const double critical = 3470.0 - 1370.0 * n;
    // The flag feeds the regime text only; the friction factor below does not branch on it, so the
    // loss has no jump at the critical number. For n = 0.7 the critical value is 3470 - 959 =
    // 2511.
    out.m_bTurbulent = reynolds >= critical ? 1 : 0;

    // f = (f_lam^12 + (f_trans^-8 + f_turb^-8)^-1.5)^(1/12), the integer
    // powers multiplied out: this runs for every interval of every step
    const double logN = std::log10(n);
    const double laminar = 16.0 / reynolds;
    const double transitional = 16.0 * reynolds / (critical * critical);
    // At n = 1 the logarithm vanishes and this becomes 0.0786 / Re^0.25.
    const double turbulent = ((logN + 3.93) / 50.0) / std::pow(reynolds, (1.75 - logN) / 7.0);
    const double laminar2 = laminar * laminar;
    const double laminar4 = laminar2 * laminar2;
    const double inverseTransitional2 = 1.0 / (transitional * transitional);
    const double inverseTransitional4 = inverseTransitional2 * inverseTransitional2;
    const double inverseTurbulent2 = 1.0 / (turbulent * turbulent);
    const double inverseTurbulent4 = inverseTurbulent2 * inverseTurbulent2;
    const double blend = inverseTransitional4 * inverseTransitional4 + inverseTurbulent4 * inverseTurbulent4;
    // Summing inverse eighth powers lets the smaller of the transitional and turbulent factors
    // dominate, and the twelfth-power sum then favours the larger of that and the laminar one.
    // Raising blend to -1.5 turns the eighth powers into twelfth powers, so both terms match
    // before the twelfth root.
    const double friction = std::pow(laminar4 * laminar4 * laminar4 + 1.0 / (blend * std::sqrt(blend)), 1.0 / 12.0);
    out.m_dLoss = friction * 1.076 * mudWeight * velocity * velocity * length /
                  (100000.0 * hydraulicDiameter);
    return out;
}

const char* HydraulicsRegimeText(bool turbulent) { return turbulent ? "TUR" : "LAM"; }

// Clears NaN only; an infinite value passes through.
double HydraulicsZeroIfNaN(double value) { return std::isnan(value) ? 0.0 : value; }

} // namespace

CHydraulics::CHydraulics() : m_workLines(1000) {}

CHydraulics::~CHydraulics() = default;

// The outputs build on each other: horsepower needs the pressure drop, and impact force needs the
// jet velocity. tfa and nozzleSquareSum are separate inputs that have to describe the same
// nozzles, since the drop uses one and the jets the other.
void CHydraulics::CalcBitHydraulics(double tfa, double nozzleSquareSum, double mudWeight, double flowRate,
                                    double bitDiameter, double& pressureDrop, double& hhp,
                                    double& hhpPerSqIn, double& jetVelocity, double& impactForce) const {
    // Mud weight 10, flow 400 and 0.5 sq in give 1,600,000 / 2,714.5, about 589. A flow area of 0
    // gives no drop and so no horsepower.
    pressureDrop = tfa > 0.0 ? mudWeight * flowRate * flowRate / (10858.0 * tfa * tfa) : 0.0;
    hhp = pressureDrop * flowRate / 1714.0;
    // Hydraulic horsepower over the hole's area, pi/4 d^2 (the 1.27 written
    // for 4/pi put the figure 0.25 % low: 3.78 for 3.79).
    hhpPerSqIn = bitDiameter > 0.0 ? hhp * 4.0 / (std::numbers::pi * bitDiameter * bitDiameter) : 0.0;
    // The jets' velocity is the flow over their area, v = q / A; the sum of
    // the nozzles' squared sizes (32nds) is their area times 4096 / pi.
    jetVelocity = nozzleSquareSum > 0.0 ? Units::kJetFeetPerSecondPerGpmPerSquareInch * flowRate *
                                              Units::kNozzleSquareThirtySecondsPerSquareInch / nozzleSquareSum
                                        : 0.0;
    // The jets' impact is the momentum they carry each second, F = m v / g:
    // MW q / 60 lb of mud a second at v ft/s, a pound of mass weighing a
    // pound-force under standard gravity (Bourgoyne et al., Applied Drilling
    // Engineering ch. 4: F = MW q v / 1,930, the 1,930 being 60 x 32.17).
    const double massPerSecond = mudWeight * flowRate / Units::kSecondsPerMinute;
    impactForce = massPerSecond * jetVelocity / Units::kStandardGravityFeetPerSecondSquared;
}

BitHydraulics CHydraulics::CalcBitHydraulicsOfFlowArea(double tfa, double mudWeight, double flowRate,
                                                       double bitDiameter) const {
    BitHydraulics out;
    // The area is restated as an equivalent sum of squared 32nds, 0.5 sq in becoming about 652, so
    // the jet velocity comes out as flow over tfa.
    CalcBitHydraulics(tfa, tfa * Units::kNozzleSquareThirtySecondsPerSquareInch, mudWeight, flowRate, bitDiameter,
                      out.pressureDrop, out.hhp, out.hhpPerSqIn, out.jetVelocity, out.impactForce);
    return out;
}

// pv and yp are both input and output. When both are 0 they are derived from the 600 and 300 rpm
// readings and written back; otherwise they take precedence and those two readings are ignored.
void CHydraulics::CalcRheologyParams(double& pv, double& yp, const RheometerReadings& readings, int model,
                                     double& nPipe, double& nAnnulus, double& kPipe, double& kAnnulus,
                                     double& nPowerLaw, double& kPowerLaw) const {
    double r600 = 0.0;
    double r300 = 0.0;
    if (pv == 0.0 && yp == 0.0) {
        r600 = readings.m_dR600;
        r300 = readings.m_dR300;
        // yp depends on the pv just computed, so the order matters: readings 50 and 30 give pv 20,
        // then yp 10.
        pv = r600 - r300;
        yp = r300 - pv;
    } else {
        r300 = pv + yp;
        r600 = 2.0 * pv + yp;
    }

    // The power-law consistency is referred to the 300 rpm reading (511 1/s).
    const double nPowerLawValue = HydraulicsPowerLawN(r600, r300);
    const double kPowerLawValue = r300 / std::pow(511.0, nPowerLawValue);
    // The power-law pair is written whatever the model, even one the switch below does not know.
    nPowerLaw = nPowerLawValue;
    kPowerLaw = kPowerLawValue;

    double n = 0.0;
    double k = 0.0;
    switch (model) {
    case kModelBingham:
        HydraulicsBinghamNK(pv, yp, n, k);
        break;
    case kModelPowerLaw:
        n = nPowerLawValue;
        k = kPowerLawValue;
        break;
    case kModelHerschelBulkley:
    case kModelRobertsonStiff: {
        // The yield value comes from the low-speed readings even when pv and yp were supplied.
        double tau = model == kModelHerschelBulkley ? 2.0 * readings.m_dR3 - readings.m_dR6 : readings.m_dR3;
        if (tau <= 0.0)
            tau = 0.001;
        HydraulicsYieldModelNK(r600, r300, tau, n, k);
        break;
    }
    default:
        // An unknown model leaves the pipe and annulus n and K as the caller had them.
        return;
    }
    nPipe = n;
    nAnnulus = n;
    kPipe = k;
    kAnnulus = k;
}

// Works on its own copy of the stage and returns it, so the caller must keep the return value to
// see the new n and K.
FluidStage CHydraulics::CalcFluidRheology(FluidStage stage, int model) const {
    // PV and YP win only when both are nonzero. If either is 0, both are recomputed from the 600
    // and 300 rpm readings.
    if (stage[kStagePlasticViscosity] != 0.0 && stage[kStageYieldPoint] != 0.0) {
        stage[kStageR300] = stage[kStagePlasticViscosity] + stage[kStageYieldPoint];
        stage[kStageR600] = stage[kStageR300] + stage[kStagePlasticViscosity];
    } else {
        stage[kStagePlasticViscosity] = stage[kStageR600] - stage[kStageR300];
        stage[kStageYieldPoint] = stage[kStageR300] - stage[kStagePlasticViscosity];
    }
    const double r600 = stage[kStageR600];
    const double r300 = stage[kStageR300];
    const double pv = stage[kStagePlasticViscosity];
    const double yp = stage[kStageYieldPoint];

    const double nPowerLaw = HydraulicsPowerLawN(r600, r300);
    stage[kStagePowerLawN] = nPowerLaw;
    stage[kStagePowerLawK] = r300 / std::pow(511.0, nPowerLaw);

    // A model that needs readings falls back to Bingham when one is missing.
    if ((model == kStageModelPowerLaw || model == kStageModelHerschelBulkley ||
         model == kStageModelRobertsonStiff) &&
        (r600 == 0.0 || r300 == 0.0 || stage[kStageR100] == 0.0 || stage[kStageR3] == 0.0))
        model = kStageModelBingham;

    double n = 0.0;
    double k = 0.0;
    bool known = true;
    switch (model) {
    case kStageModelBingham:
        HydraulicsBinghamNK(pv, yp, n, k);
        break;
    case kStageModelPowerLaw:
        n = nPowerLaw;
        k = r300 / std::pow(511.0, nPowerLaw);
        break;
    case kStageModelHerschelBulkley:
        HydraulicsYieldModelNK(r600, r300, 2.0 * stage[kStageR3] - stage[kStageR6], n, k);
        break;
    case kStageModelRobertsonStiff:
        HydraulicsYieldModelNK(r600, r300, stage[kStageR3], n, k);
        break;
    default:
        // An unknown model keeps the n and K already in the stage, apart from the NaN clearing at
        // the end.
        known = false;
    }
    if (known) {
        stage[kStageAnnulusN] = n;
        stage[kStagePipeN] = n;
        stage[kStageAnnulusK] = k;
        stage[kStagePipeK] = k;
    }
    // Runs after the model's values are stored, because missing readings lead to 0 / 0 in the
    // fits; the slots listed here then hold 0 instead of NaN.
    for (int index : {kStageAnnulusN, kStageAnnulusK, kStagePipeN, kStagePipeK, kStagePowerLawK})
        stage[index] = HydraulicsZeroIfNaN(stage[index]);
    return stage;
}

double CHydraulics::CalcApiPressureLoss(double length, const FluidStage& stage, PressureLossResult* result,
                                        int geometry, double flowRate, double outerDiameter,
                                        double innerDiameter) const {
    const bool annulus = geometry == kGeometryAnnulus;
    // For a pipe the bore is passed as outerDiameter here, whereas CalcApiIntervalLoss expects it
    // as innerDiameter.
    const double hydraulicDiameter = annulus ? outerDiameter - innerDiameter : outerDiameter;
    const double areaSquare =
        annulus ? outerDiameter * outerDiameter - innerDiameter * innerDiameter : outerDiameter * outerDiameter;
    // The pipe n and K serve the annulus too; CalcFluidRheology stores the same values in both
    // pairs for the models it knows.
    const HydraulicsApiLoss loss =
        HydraulicsApiMethodLoss(flowRate, stage[kStagePipeN], stage[kStagePipeK], stage[kStageDensity],
                                stage[kStageR3], stage[kStageR6], hydraulicDiameter, areaSquare, annulus, length);
    // The result record is optional; the loss is returned either way.
    if (result) {
        result->m_dVelocity = loss.m_dVelocity;
        result->m_bTurbulent = loss.m_bTurbulent;
        result->m_strRegime = HydraulicsRegimeText(loss.m_bTurbulent == 1);
        result->m_dLoss = loss.m_dLoss;
    }
    return loss.m_dLoss;
}

double CHydraulics::CalcApiIntervalLoss(double flowRate, double n, double k, double mudWeight, double r3,
                                        double r6, double outerDiameter, double innerDiameter, double length,
                                        int geometry, std::string* regime, double* velocity) const {
    const bool annulus = geometry == kGeometryAnnulus;
    // In a pipe innerDiameter is the bore and outerDiameter plays no part in the loss.
    const double hydraulicDiameter = annulus ? outerDiameter - innerDiameter : innerDiameter;
    const double areaSquare =
        annulus ? outerDiameter * outerDiameter - innerDiameter * innerDiameter : innerDiameter * innerDiameter;
    const HydraulicsApiLoss loss = HydraulicsApiMethodLoss(flowRate, n, k, mudWeight, r3, r6, hydraulicDiameter,
                                                           areaSquare, annulus, length);
    // Air-drilling mode changes only the velocity reported; the loss and regime still come from
    // the API method's own velocity.
    if (velocity)
        *velocity = m_bAirDrilling ? HydraulicsAirVelocity(flowRate, outerDiameter, innerDiameter)
                                   : loss.m_dVelocity;
    if (regime)
        *regime = HydraulicsRegimeText(loss.m_bTurbulent == 1);
    return loss.m_dLoss;
}

double CHydraulics::CalcPipePressureLoss(double pv, double n, double k, double flowRate, double pipeId,
                                         double mudWeight, double length) const {
    const double d = pipeId;
    const double velocity = 24.5 * flowRate / (d * d);
    // The laminar and turbulent losses are straight lines in ln v, with slopes n and 1.797 and
    // intercepts a and b. They cross at exp((a - b) / (1.797 - n)), the critical velocity, which
    // requires n below 1.797.
    const double a = n * std::log(0.4 * (3.0 * n + 1.0) / (n * d)) + std::log(k / (300.0 * d));
    const double b = 0.203 * std::log(pv / (mudWeight * d * 49.5)) + std::log(0.0562 * mudWeight / (92880.0 * d));
    const double criticalVelocity = std::exp((a - b) / (1.797 - n));
    double loss = 0.0;
    // Zero flow lands here when the critical velocity is positive, and exp of minus infinity makes
    // the loss 0. If the critical velocity is NaN neither test holds and the loss keeps its
    // initial 0.
    if (velocity < criticalVelocity)
        loss = std::exp(n * std::log(velocity) + a) * length;
    else if (velocity >= criticalVelocity)
        loss = std::exp(1.797 * std::log(velocity) + b) * length;
    return HydraulicsZeroIfNaN(loss);
}

void CHydraulics::CalcAnnularPressureLoss(double pv, double n, double k, double flowRate, double holeDiameter,
                                          double pipeOd, double mudWeight, double length, double& loss,
                                          double& velocity, std::string& regime) const {
    const double v = 24.5 * flowRate / (holeDiameter * holeDiameter - pipeOd * pipeOd);
    const double d = holeDiameter - pipeOd;
    // Same construction as in CalcPipePressureLoss, with annular constants and a turbulent slope
    // of 1.843, so n must stay below that.
    const double a = n * std::log(0.8 * (2.0 * n + 1.0) / (n * d)) + std::log(k / (300.0 * d));
    const double b = 0.157 * std::log(pv / (mudWeight * d * 49.5)) + std::log(4.37e-7 * mudWeight / d);
    const double criticalVelocity = std::exp((a - b) / (1.843 - n));
    velocity = v;
    if (v >= criticalVelocity) {
        loss = std::exp(1.843 * std::log(v) + b) * length;
        regime = "TUR";
    } else {
        loss = std::exp(n * std::log(v) + a) * length;
        regime = "LAM";
    }
    // Replaces the reported velocity only; loss and regime were already settled from v.
    if (m_bAirDrilling)
        velocity = HydraulicsAirVelocity(flowRate, holeDiameter, pipeOd);
}

void CHydraulics::CalcSurgeSwabPressure(double n, double k, double pipeSpeed, double holeDiameter, double pipeOd,
                                        double pipeId, int pipeEnd, double length, double flowRate, double bitTfa,
                                        double& surge, double& swab) const {
    const double dp2 = pipeOd * pipeOd;
    const double dh2 = holeDiameter * holeDiameter;
    // With the bit TFA option the bore is the circle of the bit's flow area.
    const double di2 = m_bBitTfaOpenEnded ? 4.0 * bitTfa / kEnginePi : pipeId * pipeId;

    // Continuous circulation with flow counts as open-ended whatever pipeEnd says.
    const bool openEnded = (m_bContinuousCirculation && flowRate > 0.0) || pipeEnd == kPipeOpenEnded;
    // An open end lets mud enter the bore, so less is displaced up the annulus. For 5 in pipe with
    // a 4.276 in bore in an 8.5 in hole the factor is about 0.55 open and 0.98 closed.
    const double meanVelocity = openEnded ? (0.45 + (dp2 - di2) / (dh2 - dp2 + di2)) * pipeSpeed
                                          : (0.45 + dp2 / (dh2 - dp2)) * pipeSpeed;
    const double effectiveVelocity = 1.5 * meanVelocity;
    const double circulationVelocity = m_bContinuousCirculation ? 24.5 * flowRate / (dh2 - dp2) : 0.0;
    const double surgeVelocity = effectiveVelocity + circulationVelocity;
    // Circulation adds to the flow when running in and offsets it when pulling out, so this can go
    // negative at high flow.
    const double swabVelocity = effectiveVelocity - circulationVelocity;
    const double gap = holeDiameter - pipeOd;

    const double shape = (2.0 * n + 1.0) / (3.0 * n);
    surge = std::pow(2.4 * surgeVelocity / gap * shape, n) * k * length / (300.0 * gap);
    swab = std::pow(2.4 * swabVelocity / gap * shape, n) * k * length / (300.0 * gap);

    if (m_bGelStrength) {
        // Breaking the gel over the annular gap: tau L / (300 (Dh - Dp)).
        const double gel = length * m_dGelStrength10m / (300.0 * gap);
        surge += gel;
        swab += gel;
    }
    if (swabVelocity < 0.0)
        swab = -swab;
    surge = HydraulicsZeroIfNaN(surge);
    // A negative swab velocity raised to a fractional n is NaN, which ends as 0 here.
    swab = HydraulicsZeroIfNaN(swab);
}

double CHydraulics::CalcCarryingCapacityIndex(double& pv, double& yp, const RheometerReadings& readings,
                                              double& annularVelocity, double mudWeight) const {
    // This scales the caller's own variable, so passing the same one again divides it again.
    if (m_bAirDrilling)
        annularVelocity /= 100.0;
    // As in CalcRheologyParams, only both values being 0 triggers the readings, and the results
    // are written back to the caller.
    if (pv == 0.0 && yp == 0.0) {
        pv = readings.m_dR600 - readings.m_dR300;
        yp = readings.m_dR300 - pv;
    }
    const double n = 3.32 * std::log10((2.0 * pv + yp) / (pv + yp));
    // PV 20 and YP 10 give n about 0.737 and kc about 155; with mud weight 10 and velocity 120 the
    // index is about 0.47.
    const double kc = std::pow(511.0, 1.0 - n) * (pv + yp);
    return kc * mudWeight * annularVelocity / 400000.0;
}
