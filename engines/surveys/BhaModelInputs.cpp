#include "engines/surveys/BhaModelInputs.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/surveys/SurveyAngles.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

bool BhaFilledNonZero(const std::string& text) { return !text.empty() && CAtof(text) != 0.0; }

} // namespace

BhaSegment BhaModel::AboveTopBlade() const {
    const size_t above = static_cast<size_t>(topBlade + 1);
    return above < segments.size() ? segments[above] : BhaSegment{};
}

bool BhaModel::HasComponentAboveTopBlade() const {
    const BhaSegment above = AboveTopBlade();
    return !(above.kind == 0 || above.length == 0.0 || above.od == 0.0 || above.id == 0.0);
}

BhaModel BuildBhaModel(const BhaRows& rows, double diameterFactor, double lengthFactor) {
    BhaModel model;
    auto add = [&](int kind, double length, double od, double id) {
        if (model.segments.size() >= kBhaMaxSegments)
            return false;
        model.segments.push_back({kind, length, od, id});
        return true;
    };
    for (int r = 1; r <= kBhaAnalysisRows; ++r) {
        const std::string& typeText = BhaRowText(rows, r, 7);
        if (typeText.empty() && !BhaRowText(rows, r, 1).empty())
            model.lineMessages.push_back("BHA Line " + FormatInt(r) + " has no component type entered");
        const int type = CAtoi(typeText);
        const std::string& odText = BhaRowText(rows, r, 2);
        const std::string& idText = BhaRowText(rows, r, 3);
        const std::string& lengthText = BhaRowText(rows, r, 8);
        if (type < 0 || odText.empty() || idText.empty() || lengthText.empty())
            continue;
        const double od = CAtof(odText) * diameterFactor;
        const double id = CAtof(idText) * diameterFactor;
        const double length = CAtof(lengthText);
        switch (type) {
        case 0: // Bit
        case 1: // Hole Opener / UR
            add(kBhaBitSegment, length, od, id);
            if (type == 0)
                model.walkAngle = BhaBitWalkAngle(CAtof(BhaRowText(rows, r, 16)));
            break;
        case 2: // Circ Sub: no length of its own in the model
            break;
        case 4: case 5: case 6: case 7: case 8: case 17: { // RSS, MWD/LWD, motor, turbine, stabiliser, reamer
            const std::string& stabOd = BhaRowText(rows, r, 13);
            const std::string& blade = BhaRowText(rows, r, 14);
            const std::string& fromBottom = BhaRowText(rows, r, 15);
            if (BhaFilledNonZero(stabOd) && BhaFilledNonZero(blade) && BhaFilledNonZero(fromBottom)) {
                const double below = CAtof(fromBottom);
                const double bladeLength = CAtof(blade) * diameterFactor / Units::kInchesPerFoot / lengthFactor;
                add(kBhaBodySegment, below, od, id);
                if (add(kBhaBladeSegment, bladeLength, CAtof(stabOd) * diameterFactor, id))
                    model.topBlade = static_cast<int>(model.segments.size()) - 1;
                add(kBhaBodySegment, length - below - bladeLength, od, id);
            } else {
                add(kBhaBodySegment, length, od, id);
            }
            if (type == 6 || type == 7) {
                model.bendAngle = CAtof(BhaRowText(rows, r, 21));
                model.bitToBend = CAtof(BhaRowText(rows, r, 22));
            } else if (type == 4) {
                const double setting = CAtof(BhaRowText(rows, r, 22));
                model.rssDogleg = setting > 0.0 ? CAtof(BhaRowText(rows, r, 21)) * setting / 100.0 : 0.0;
            }
            break;
        }
        default: // X/O, collars, pipe, jar, accelerator, sub, liner, casing, agitator
            add(kBhaBodySegment, length, od, id);
            break;
        }
    }
    const size_t above = static_cast<size_t>(model.topBlade + 1);
    for (size_t i = 0; i <= above && i < model.segments.size(); ++i)
        if (model.segments[i].kind == kBhaBitSegment)
            model.bitOd = model.segments[i].od;
    return model;
}

BhaSupports BhaSupportsInHole(const BhaModel& model, double holeInches, double lengthFactor) {
    // Heights above the low side, from the bit's centre: a bit wider than the
    // hole sits at the hole's gauge.
    const double bit = std::min(model.bitOd, holeInches);
    auto offset = [&](double odInches) { return (bit - odInches) / 2.0 / Units::kInchesPerFoot; };
    BhaSupports supports;
    supports.position.push_back(0.0);
    supports.offset.push_back(offset(model.AboveTopBlade().od));
    const size_t above = static_cast<size_t>(model.topBlade + 1);
    std::vector<std::pair<double, double>> blades; // bottom up
    double cumulative = 0.0;
    supports.beamOd = -9999999.0 / Units::kInchesPerFoot;
    supports.beamId = 999999.0 / Units::kInchesPerFoot;
    for (size_t i = 0; i <= above && i < model.segments.size(); ++i) {
        const BhaSegment& s = model.segments[i];
        cumulative += s.length;
        if (s.kind == kBhaBladeSegment)
            blades.emplace_back(cumulative * lengthFactor, offset(s.od));
        if (s.kind == kBhaBodySegment) {
            supports.beamOd = std::max(supports.beamOd, s.od / Units::kInchesPerFoot);
            supports.beamId = std::min(supports.beamId, s.id / Units::kInchesPerFoot);
        }
    }
    for (auto it = blades.rbegin(); it != blades.rend(); ++it) {
        supports.position.push_back(it->first);
        supports.offset.push_back(it->second);
    }
    supports.wallDiameter = bit / Units::kInchesPerFoot;
    return supports;
}

void AddBhaModelMessages(std::vector<std::string>& messages, double mudWeight, double holeSize,
                         const BhaSupports& supports, double holeFeet) {
    const size_t n = supports.position.size();
    if (mudWeight == 0.0)
        messages.push_back("No MW entered");
    if (holeSize == 0.0)
        messages.push_back("No hole size entered");
    if (n > 50)
        messages.push_back("Max 50 stabilisers");
    if (n == 1)
        messages.push_back("No stabilisers");
    if (supports.beamOd == holeFeet)
        messages.push_back("Stabiliser body OD same as hole size, ensure OD of stab body entered in drill string grid, "
                           "gauge of stabiliser entered in properties");
}
