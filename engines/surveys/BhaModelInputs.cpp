#include "engines/surveys/BhaModelInputs.h"

#include "base/Units.h"
#include "engines/surveys/SurveyAngles.h"

#include <cmath>

double BhaMudWeightToPpg(double mudWeight, int unitCode) { return Units::MudWeightToPpg(mudWeight, unitCode); }

double BhaWeightOnBitToLbf(double weightOnBit, int unitCode) {
    switch (unitCode) {
    case 1: return weightOnBit * -Units::kPoundsPerKip;
    case 2: return weightOnBit * -Units::kPoundsPerTonne;
    case 3: return weightOnBit * -Units::kPoundsPerKdaN;
    default: return weightOnBit;
    }
}

const std::string& BhaRowText(const BhaRows& rows, int row, int slot) {
    static const std::string kEmpty;
    if (row < 1 || static_cast<size_t>(row) > rows.size() || slot < 0)
        return kEmpty;
    const BhaRowTexts& r = rows[static_cast<size_t>(row - 1)];
    return static_cast<size_t>(slot) < r.size() ? r[static_cast<size_t>(slot)] : kEmpty;
}

double BhaBitWalkAngle(double formationIndex) {
    return (formationIndex > 1.0 ? formationIndex - 1.0 : formationIndex) * kSurveyHalfPi;
}

std::vector<double> BhaCriticalSpeeds(double odFeet, double idFeet, double spanFeet) {
    const double D = odFeet / Units::kFeetPerMetre;
    const double d = idFeet / Units::kFeetPerMetre;
    const double L = spanFeet / Units::kFeetPerMetre;
    const double I = (std::pow(D, 4) - std::pow(d, 4)) * kSurveyPi / 64.0;
    const double A = kSurveyPi * (D / 2.0) * (D / 2.0) - kSurveyPi * (d / 2.0) * (d / 2.0);
    const double steel = std::sqrt(I * 7e10 / (A * 2700.0)); // E 70 GPa and 2700 kg/m3 as the tool has always used
    std::vector<double> speeds;
    for (int k = 1; k <= 20; ++k) {
        // The modes of a span pinned at both ends.
        const double mode = k * kSurveyPi;
        const double rpm = mode * mode / (L * L) * steel * 60.0 / kSurveyTwoPi;
        if (!(rpm <= 500.0))
            break;
        speeds.push_back(rpm);
    }
    return speeds;
}

std::optional<double> SearchBhaTangentPoint(double topStabiliserFeet, double tolerance,
                                            const std::function<BhaTangentPass(double spanFeet)>& solveAt) {
    constexpr int kPasses = 200;
    double span = topStabiliserFeet + 2.0;
    double step = 2.0;
    double lastSpan = span;
    double firstCurvature = 0.0;
    for (int pass = 1; pass <= kPasses; ++pass) {
        const BhaTangentPass result = solveAt(span);
        if (!result.solved)
            return std::nullopt;
        lastSpan = span;
        if (pass == 1)
            firstCurvature = result.curvature;
        const bool within = std::fabs(result.curvature) < tolerance;
        // Past the tangent point the curvature turns sign: a steep curvature
        // can step right over the tolerance band, so that counts as found.
        const bool past = result.curvature * firstCurvature < 0.0;
        if (within || past) {
            span -= step;
            step /= 2.0;
        }
        span += step;
        if (within && step < 1.0 && !result.iterationLimit)
            break;
    }
    return lastSpan;
}
