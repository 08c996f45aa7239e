// One point of the BHA sensitivity sweep: the rotary and sliding build and
// walk rates of the drill-string BHA for one set of conditions. The model is
// built here on its own terms (the hole is the bit, the top stabiliser takes
// the swept size), apart from the SAG correction run's.

#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/surveys/BhaModelInputs.h"
#include "engines/surveys/SurveyAngles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SensitivityElement {
    int kind = 0;        // 1 bit, 2 body, 3 stabiliser blade
    double length = 0.0; // project length unit
    double od = 0.0;     // inches
    double id = 0.0;     // inches
};

constexpr size_t kSensitivityMaxElements = 200;
constexpr double kSensitivitySensorDistance = 2.0; // ft

bool SensitivityFilledNonZero(const std::string& text) { return !text.empty() && CAtof(text) != 0.0; }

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
    std::vector<std::string> problems;
    std::vector<SensitivityElement> elements;
    auto add = [&](int kind, double length, double od, double id) {
        if (elements.size() < kSensitivityMaxElements)
            elements.push_back({kind, length, od, id});
    };
    double walkAngle = 0.0;
    double bitToBend = 0.0;
    int topBlade = -1;
    for (int r = 1; r <= kBhaAnalysisRows; ++r) {
        const std::string& typeText = BhaRowText(rows, r, 7);
        if (typeText.empty() && !BhaRowText(rows, r, 1).empty())
            problems.push_back("BHA Line " + FormatInt(r) + " has no component type entered");
        const int type = CAtoi(typeText);
        const std::string& odText = BhaRowText(rows, r, 2);
        const std::string& idText = BhaRowText(rows, r, 3);
        const std::string& lengthText = BhaRowText(rows, r, 8);
        if (type < 0 || odText.empty() || idText.empty() || lengthText.empty())
            continue;
        const double od = CAtof(odText) * D;
        const double id = CAtof(idText) * D;
        const double length = CAtof(lengthText);
        if (type == 0 || type == 1) {
            add(1, length, od, id);
            if (type == 0)
                walkAngle = BhaBitWalkAngle(CAtof(BhaRowText(rows, r, 16)));
        } else if ((type >= 4 && type <= 8) || type == 17) {
            if (type == 6 || type == 7)
                bitToBend = CAtof(BhaRowText(rows, r, 22));
            const std::string& stabOd = BhaRowText(rows, r, 13);
            const std::string& blade = BhaRowText(rows, r, 14);
            const std::string& fromBottom = BhaRowText(rows, r, 15);
            if (SensitivityFilledNonZero(stabOd) && SensitivityFilledNonZero(blade) && SensitivityFilledNonZero(fromBottom)) {
                const double below = CAtof(fromBottom);
                const double bladeLength = CAtof(blade) * D / Units::kInchesPerFoot / K;
                add(2, below, od, id);
                add(3, bladeLength, CAtof(stabOd) * D, id);
                if (elements.size() < kSensitivityMaxElements)
                    topBlade = static_cast<int>(elements.size()) - 1;
                add(2, length - below - bladeLength, od, id);
            } else {
                add(2, length, od, id);
            }
        } else if (type != 2) {
            add(2, length, od, id);
        }
    }
    if (topBlade >= 0)
        elements[static_cast<size_t>(topBlade)].od = in.topStabiliserSize * D;
    const size_t aboveTop = static_cast<size_t>(topBlade + 1);
    const SensitivityElement above = aboveTop < elements.size() ? elements[aboveTop] : SensitivityElement{};
    if (above.kind == 0 || above.length == 0.0 || above.od == 0.0 || above.id == 0.0)
        return error("Error: No component above top stabiliser, at least one additional component required");

    // ---- Geometry ----
    double bitOd = 0.0; // ft
    for (size_t i = 0; i <= aboveTop; ++i)
        if (elements[i].kind == 1)
            bitOd = elements[i].od / Units::kInchesPerFoot;
    const double overGauge = holeFeet > bitOd ? (in.holeSize * D - bitOd * Units::kInchesPerFoot) / 2.0 / Units::kInchesPerFoot : 0.0;
    std::vector<double> position(1, 0.0);
    std::vector<double> plainOffset(1, (bitOd * Units::kInchesPerFoot - above.od) / 2.0 / Units::kInchesPerFoot);
    {
        std::vector<std::pair<double, double>> blades; // bottom up
        double cumulative = 0.0;
        for (size_t i = 0; i <= aboveTop; ++i) {
            cumulative += elements[i].length;
            if (elements[i].kind == 3)
                blades.emplace_back(cumulative * K, (bitOd * Units::kInchesPerFoot - elements[i].od) / 2.0 / Units::kInchesPerFoot);
        }
        for (auto it = blades.rbegin(); it != blades.rend(); ++it) {
            position.push_back(it->first);
            plainOffset.push_back(it->second);
        }
    }
    const int n = static_cast<int>(position.size());
    double beamOd = -9999999.0 / Units::kInchesPerFoot;
    double beamId = 999999.0 / Units::kInchesPerFoot;
    for (size_t i = 0; i <= aboveTop; ++i)
        if (elements[i].kind == 2) {
            beamOd = std::max(beamOd, elements[i].od / Units::kInchesPerFoot);
            beamId = std::min(beamId, elements[i].id / Units::kInchesPerFoot);
        }

    if (in.mudWeight == 0.0)
        problems.push_back("No MW entered");
    if (in.holeSize == 0.0)
        problems.push_back("No hole size entered");
    if (n > 50)
        problems.push_back("Max 50 stabilisers");
    if (n == 1)
        problems.push_back("No stabilisers");
    if (beamOd == bitOd)
        problems.push_back("Stabiliser body OD same as hole size, ensure OD of stab body entered in drill string grid, "
                           "gauge of stabiliser entered in properties");
    if (!problems.empty()) {
        if (messages) {
            messages->clear();
            for (const std::string& m : problems)
                *messages += m + "\n";
        }
        return false;
    }

    // ---- Tangency iteration ----
    const double dogleg = in.doglegSeverity;
    const double radius = dogleg == 0.0 ? 0.0 : 180.0 / (std::fabs(dogleg) / base * kSurveyPi) * (in.lengthUnit == 3 ? K : 1.0);
    const bool bendModelled = in.bendAngle > 0.0 && bitToBend > 0.0;
    const double tolerance = (dogleg > 2.0 || bendModelled) ? 0.0005 : 0.00005;
    const double inclination = in.inclination * kDegToRad;
    const double bend = in.bendAngle * kDegToRad;
    const double sensor = kSensitivitySensorDistance;

    BhaSolution& b = m_bhaSolution;
    auto setSupports = [&](double L, bool adjusted) {
        position[0] = L;
        for (int k = 1; k <= n; ++k) {
            const double x = position[static_cast<size_t>(k - 1)];
            double offset = plainOffset[static_cast<size_t>(k - 1)];
            if (adjusted) {
                if (dogleg > 0.0)
                    offset += (2.0 * L - x) * x / (2.0 * radius);
                else if (bendModelled && !(x > bitToBend))
                    offset += x * K * std::sin(bend) / Units::kInchesPerFoot;
            }
            b[static_cast<size_t>(4 * k + 2)] = x;
            b[static_cast<size_t>(4 * k + 3)] = offset;
        }
    };
    const BhaBeam beam{beamOd, beamId, bitOd, inclination, radius, weightOnBit, mudWeight, K, sensor, dogleg};
    auto solve = [&](int wallContact, BhaPoints points) {
        std::fill(b.begin() + 801, b.end(), 0.0);
        return SolveBhaSpan(beam, n, wallContact, points);
    };

    // The passes of the search read the top-end curvature alone: they work
    // out only the points a search needs.
    const std::optional<double> tangent = SearchBhaTangentPoint(position[1], tolerance, [&](double L) {
        setSupports(L, dogleg > 0.0 || bendModelled);
        const bool solved = solve(0, BhaPoints::kTangencySearch);
        return BhaTangentPass{solved, b[1606], b[824] != 0.0};
    });
    if (!tangent)
        return error("Error: No solution");
    const double lastL = *tangent;
    if (dogleg > 0.0 || bendModelled) {
        setSupports(lastL, false);
        if (!solve(1, BhaPoints::kEvery))
            return error("Error: No solution");
    } else if (dogleg == 0.0 && (in.bendAngle == 0.0 || bitToBend == 0.0)) {
        if (!solve(1, BhaPoints::kEvery))
            return error("Error: No solution");
    } else {
        // The rates come from the search's last pass: solved again in full,
        // so that the work area holds every point of it.
        setSupports(lastL, dogleg > 0.0 || bendModelled);
        if (!solve(0, BhaPoints::kEvery))
            return error("Error: No solution");
    }

    // ---- Results ----
    const double T = b[813];
    const double S = b[815] < 0.0 ? -1.0 : 1.0;
    const double pSecondLowest = b[static_cast<size_t>(4 * (n - 1) + 2)];
    const double pLowest = b[static_cast<size_t>(4 * n + 2)];
    const double Y = in.bendAngle > 0.0 && pSecondLowest > 0.0 ? 200.0 * in.bendAngle / pSecondLowest : 0.0;
    const double B = 20.0 * T / pLowest * (in.lengthUnit == 3 ? 1.0 : 3.048);
    const double Mr = B + (bendModelled ? 0.0 : in.unmodelledBendAngle);
    const double Ms = Y + B;
    const double g = std::max(0.0, 1.0 - overGauge / bitOd);
    const bool noBend = in.bendAngle == 0.0 || bitToBend == 0.0;
    SensitivityResults out;
    out.rotaryBuild = g * Mr * std::cos(walkAngle) * S;
    out.slidingBuild = noBend ? 0.0 : g * Ms * std::cos(walkAngle) * S;
    out.rotaryWalk = walkAngle == 0.0 ? 0.0 : g * Mr * std::sin(walkAngle) * S;
    out.slidingWalk = (walkAngle == 0.0 || noBend) ? 0.0 : g * Ms * std::sin(walkAngle) * S;
    if (!std::isfinite(out.rotaryBuild) || !std::isfinite(out.slidingBuild) || !std::isfinite(out.rotaryWalk) ||
        !std::isfinite(out.slidingWalk))
        return error("Error: No solution");
    if (results)
        *results = out;
    return true;
}
