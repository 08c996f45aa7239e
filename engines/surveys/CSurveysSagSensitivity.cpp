// One point of the BHA sensitivity sweep: the rotary and sliding build and
// walk rates of the drill-string BHA for one set of conditions, on the SAG
// correction's model of the BHA and its case solve. Its own terms: the hole
// is the bit's gauge (a wider hole scales the rates), and the top stabiliser
// takes the swept size.

#include "engines/surveys/CSurveys.h"

#include "base/Units.h"
#include "engines/surveys/BhaModelInputs.h"
#include "engines/surveys/SurveyAngles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kSensitivitySensorDistance = 2.0; // ft

} // namespace

bool CSurveys::RunSagSensitivity(const SensitivityInputs& in, const BhaRows& rows, const BhaCallbacks& callbacks,
                                 SensitivityResults* results, std::string* messages) {
    auto error = [&](const std::string& text) {
        if (callbacks.notify)
            callbacks.notify(BhaNotice::kError, text);
        return false;
    };
    const double mudWeight = BhaMudWeightToPpg(in.mudWeight, in.mudWeightUnit);
    const double weightOnBit = BhaWeightOnBitToLbf(in.weightOnBit, in.weightUnit);
    const double K = in.lengthUnit == 3 ? Units::kFeetPerMetre : 1.0;
    const double base = in.lengthUnit == 3 ? 30.0 : 100.0;
    const double D = in.diameterUnit == 2 ? Units::kInchesPerMillimetre : 1.0;
    const double holeFeet = in.holeSize / Units::kInchesPerFoot * D;

    // ---- Model ----
    BhaModel model = BuildBhaModel(rows, D, K);
    std::vector<std::string> problems = model.lineMessages;
    if (model.topBlade >= 0)
        model.segments[static_cast<size_t>(model.topBlade)].od = in.topStabiliserSize * D;
    if (!model.HasComponentAboveTopBlade())
        return error("Error: No component above top stabiliser, at least one additional component required");

    // ---- Geometry: the hole is the bit's gauge ----
    const double bitOd = model.bitOd / Units::kInchesPerFoot; // ft
    const double overGauge = holeFeet > bitOd ? (in.holeSize * D - model.bitOd) / 2.0 / Units::kInchesPerFoot : 0.0;
    BhaSupports supports = BhaSupportsInHole(model, model.bitOd, K);
    const int n = static_cast<int>(supports.position.size());
    AddBhaModelMessages(problems, in.mudWeight, in.holeSize, supports, bitOd);
    if (!problems.empty()) {
        if (messages) {
            messages->clear();
            for (const std::string& m : problems)
                *messages += m + "\n";
        }
        return false;
    }

    // ---- Tangent point and deflected shape ----
    const double dogleg = in.doglegSeverity;
    const bool bendModelled = in.bendAngle > 0.0 && model.bitToBend > 0.0;
    BhaCase conditions;
    conditions.inclination = in.inclination * kDegToRad;
    conditions.doglegSeverity = dogleg;
    conditions.radius = dogleg == 0.0 ? 0.0 : 180.0 / (std::fabs(dogleg) / base * kSurveyPi) * (in.lengthUnit == 3 ? K : 1.0);
    conditions.tolerance = (dogleg > 2.0 || bendModelled) ? 0.0005 : 0.00005;
    conditions.weightOnBit = weightOnBit;
    conditions.mudWeight = mudWeight;
    conditions.lengthFactor = K;
    conditions.sensorDistance = kSensitivitySensorDistance;
    conditions.bendInEffect = bendModelled;
    conditions.bendAngle = in.bendAngle * kDegToRad;
    conditions.bitToBend = model.bitToBend;
    conditions.bendDirection = 1.0; // the caller turns the rates by the tool face
    conditions.finalSolveWhenStraight = dogleg == 0.0 && (in.bendAngle == 0.0 || model.bitToBend == 0.0);
    if (!SolveBhaCase(supports, conditions))
        return error("Error: No solution");

    // ---- Results ----
    const BhaSolution& b = m_bhaSolution;
    const double T = b[813];
    const double S = b[815] < 0.0 ? -1.0 : 1.0;
    const double pSecondLowest = b[static_cast<size_t>(4 * (n - 1) + 2)];
    const double pLowest = b[static_cast<size_t>(4 * n + 2)];
    const double Y = BhaMotorYield(in.bendAngle, pSecondLowest, in.lengthUnit);
    const double B = BhaTiltRate(T, pLowest, in.lengthUnit);
    const double Mr = B + (bendModelled ? 0.0 : in.unmodelledBendAngle);
    // Sliding, the motor's bend turns the hole towards its tool face at the
    // three-point rate Y whatever side the rotating assembly leans to; the
    // assembly's own tendency (the rotary rate, signed by the bit side
    // force) adds to it. The tool face is the caller's: this is the rate at
    // tool face 0, where a bent motor builds. (Taking Y with the side force's
    // sign made a 1.5 deg motor drop 7.4 deg/100 ft at tool face 0.) The SAG
    // run works its sliding columns by the same routine.
    const BhaSlideRates slide = BhaSlidingRates(Y, B * S, model.walkAngle);
    const double g = std::max(0.0, 1.0 - overGauge / bitOd);
    const bool noBend = in.bendAngle == 0.0 || model.bitToBend == 0.0;
    SensitivityResults out;
    out.rotaryBuild = g * Mr * std::cos(model.walkAngle) * S;
    out.slidingBuild = noBend ? 0.0 : g * slide.build;
    out.rotaryWalk = model.walkAngle == 0.0 ? 0.0 : g * Mr * std::sin(model.walkAngle) * S;
    out.slidingWalk = noBend ? 0.0 : g * slide.walk;
    if (!std::isfinite(out.rotaryBuild) || !std::isfinite(out.slidingBuild) || !std::isfinite(out.rotaryWalk) ||
        !std::isfinite(out.slidingWalk))
        return error("Error: No solution");
    if (results)
        *results = out;
    return true;
}
