#include "engines/surveys/BhaModelInputs.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/surveys/SurveyAngles.h"

#include <algorithm>
#include <array>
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

// A Drill Pipe / HWDP row and its "Material" property (0 steel, 1 aluminium).
constexpr int kBhaDrillPipeType = 10;
constexpr int kBhaPipeMaterialSlot = 20;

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
            if (add(kBhaBodySegment, length, od, id) && type == kBhaDrillPipeType &&
                CAtof(BhaRowText(rows, r, kBhaPipeMaterialSlot)) == 1.0)
                model.segments.back().material = BhaMaterial::kAluminium;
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

namespace {

// Young's modulus (Pa) and density (kg/m3): steel 30e6 psi and 490 lb/ft3,
// aluminium drill pipe 10e6 psi (as the torque and drag run takes it) and
// 2,780 kg/m3 (ISO 15546 alloys).
constexpr double kPascalsPerPsi = 6894.757293168361;
constexpr double kSteelModulus = 30.0e6 * kPascalsPerPsi;
constexpr double kSteelDensity = 490.0 * 0.45359237 / (0.3048 * 0.3048 * 0.3048);
constexpr double kAluminiumModulus = 10.0e6 * kPascalsPerPsi;
constexpr double kAluminiumDensity = 2780.0;
constexpr double kMetresPerInch = 0.0254;
constexpr double kPi = 3.14159265358979323846;

// One piece of a span: where it lies (m from the bit) and its bending
// stiffness E I (N m2) and mass per length rho A (kg/m).
struct BeamPiece {
    double from = 0.0, to = 0.0;
    double stiffness = 0.0, mass = 0.0;
};

BeamPiece PieceOf(const BhaSegment& section, double from, double to) {
    const double D = section.od * kMetresPerInch;
    const double d = section.id * kMetresPerInch;
    const bool aluminium = section.material == BhaMaterial::kAluminium;
    BeamPiece piece;
    piece.from = from;
    piece.to = to;
    piece.stiffness = (aluminium ? kAluminiumModulus : kSteelModulus) * kPi / 64.0 * (D * D * D * D - d * d * d * d);
    piece.mass = (aluminium ? kAluminiumDensity : kSteelDensity) * kPi / 4.0 * (D * D - d * d);
    return piece;
}

using Matrix4 = std::array<std::array<double, 4>, 4>;

// The field transfer matrix of a uniform piece vibrating at `omega`: it
// carries the state (deflection, slope, moment E I y'', shear E I y''') from
// the piece's lower end to its upper end, by the Krylov functions of beta l,
// beta^4 = m omega^2 / (E I).
Matrix4 PieceTransfer(const BeamPiece& p, double omega) {
    const double EI = p.stiffness;
    const double b = std::pow(p.mass * omega * omega / EI, 0.25);
    const double x = b * (p.to - p.from);
    const double S = (std::cosh(x) + std::cos(x)) / 2.0;
    const double T = (std::sinh(x) + std::sin(x)) / 2.0;
    const double U = (std::cosh(x) - std::cos(x)) / 2.0;
    const double V = (std::sinh(x) - std::sin(x)) / 2.0;
    return {{{S, T / b, U / (EI * b * b), V / (EI * b * b * b)},
             {b * V, S, T / (EI * b), U / (EI * b * b)},
             {EI * b * b * U, EI * b * V, S, T / b},
             {EI * b * b * b * T, EI * b * b * U, b * V, S}}};
}

// Zero where `omega` is a natural frequency of the span pinned at both ends:
// starting with no deflection and no moment, the two conditions at the top
// (deflection and moment 0) leave a motion only when this determinant
// vanishes.
double PinnedSpanDeterminant(const std::vector<BeamPiece>& pieces, double omega) {
    Matrix4 m{};
    for (size_t i = 0; i < 4; ++i)
        m[i][i] = 1.0;
    for (const BeamPiece& p : pieces) {
        const Matrix4 t = PieceTransfer(p, omega);
        Matrix4 product{};
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = 0; j < 4; ++j)
                for (size_t k = 0; k < 4; ++k)
                    product[i][j] += t[i][k] * m[k][j];
        m = product;
    }
    return m[0][1] * m[2][3] - m[0][3] * m[2][1];
}

// Rayleigh's estimate of the first frequency on the shape sin(pi x / L):
// it sets the step of the search for the span's exact frequencies.
double RayleighFirstFrequency(const std::vector<BeamPiece>& pieces, double L) {
    double stiffness = 0.0, mass = 0.0;
    const double k = 2.0 * kPi / L;
    for (const BeamPiece& p : pieces) {
        const double weight = (p.to - p.from) / 2.0 - (std::sin(k * p.to) - std::sin(k * p.from)) / (2.0 * k);
        stiffness += p.stiffness * weight;
        mass += p.mass * weight;
    }
    const double wave = kPi / L;
    return wave * wave * std::sqrt(stiffness / mass);
}

// The span's first `modes` natural frequencies (rad/s). A beam's frequencies
// rise about as the square of the mode number, so the determinant is scanned
// in steps of sqrt(omega) of an eighth of the first's, and every change of
// sign closed in on by bisection.
std::vector<double> PinnedSpanFrequencies(const std::vector<BeamPiece>& pieces, double L, int modes) {
    std::vector<double> found;
    const double first = RayleighFirstFrequency(pieces, L);
    if (!(first > 0.0) || !std::isfinite(first))
        return found;
    const double step = std::sqrt(first) / 8.0;
    double lowRoot = step / 2.0;
    double low = lowRoot * lowRoot;
    double lowValue = PinnedSpanDeterminant(pieces, low);
    const int steps = 8 * 4 * (modes + 2);
    for (int i = 1; i <= steps && static_cast<int>(found.size()) < modes; ++i) {
        const double highRoot = lowRoot + step;
        const double high = highRoot * highRoot;
        const double highValue = PinnedSpanDeterminant(pieces, high);
        if (!std::isfinite(highValue))
            break;
        if ((lowValue < 0.0) != (highValue < 0.0)) {
            double a = low, b = high, fa = lowValue;
            for (int k = 0; k < 60 && b - a > 1e-12 * b; ++k) {
                const double mid = (a + b) / 2.0;
                const double fm = PinnedSpanDeterminant(pieces, mid);
                if ((fm < 0.0) == (fa < 0.0)) {
                    a = mid;
                    fa = fm;
                } else {
                    b = mid;
                }
            }
            found.push_back((a + b) / 2.0);
        }
        lowRoot = highRoot;
        low = high;
        lowValue = highValue;
    }
    return found;
}

} // namespace

std::vector<BhaSpanSpeeds> BhaSpanCriticalSpeeds(const BhaModel& model, const std::vector<double>& contactFeet,
                                                 double lengthFactor, const std::vector<BhaSpanSpeeds>* known) {
    // The pieces of the string from the bit up, in metres.
    std::vector<BeamPiece> pieces;
    double bottom = 0.0;
    for (size_t i = 0; i < model.segments.size(); ++i) {
        const BhaSegment& s = model.segments[i];
        const double top = bottom + s.length * lengthFactor / Units::kFeetPerMetre;
        // A blade adds little stiffness of its own: it takes its body's section.
        const BhaSegment& section = s.kind == kBhaBladeSegment && i > 0 ? model.segments[i - 1] : s;
        if (top > bottom)
            pieces.push_back(PieceOf(section, bottom, top));
        bottom = std::max(bottom, top);
    }
    std::vector<BhaSpanSpeeds> spans;
    if (pieces.empty())
        return spans;
    for (size_t c = 1; c < contactFeet.size(); ++c) {
        BhaSpanSpeeds span;
        span.bottomFeet = contactFeet[c - 1];
        span.topFeet = contactFeet[c];
        if (known) {
            const auto same = std::find_if(known->begin(), known->end(), [&](const BhaSpanSpeeds& k) {
                return k.bottomFeet == span.bottomFeet && k.topFeet == span.topFeet;
            });
            if (same != known->end()) {
                spans.push_back(*same);
                continue;
            }
        }
        const double a = span.bottomFeet / Units::kFeetPerMetre;
        const double b = span.topFeet / Units::kFeetPerMetre;
        std::vector<BeamPiece> within;
        for (const BeamPiece& p : pieces)
            if (p.to > a && p.from < b)
                within.push_back({std::max(p.from, a) - a, std::min(p.to, b) - a, p.stiffness, p.mass});
        // Past the top of the string the last section carries on.
        if (pieces.back().to < b) {
            BeamPiece rest = pieces.back();
            rest.from = std::max(rest.to, a) - a;
            rest.to = b - a;
            within.push_back(rest);
        }
        const bool sound = b > a && std::all_of(within.begin(), within.end(), [](const BeamPiece& p) {
            return p.stiffness > 0.0 && p.mass > 0.0 && std::isfinite(p.stiffness) && std::isfinite(p.mass);
        });
        if (sound)
            for (double omega : PinnedSpanFrequencies(within, b - a, kBhaCriticalModes))
                span.rpm.push_back(omega * 60.0 / (2.0 * kPi));
        spans.push_back(std::move(span));
    }
    return spans;
}

namespace {

// Rates are worked per 100 ft; a metric project shows them per 30 m.
double RatePerProjectLength(int lengthUnit) { return lengthUnit == 3 ? 30.0 * Units::kFeetPerMetre / 100.0 : 1.0; }

} // namespace

double BhaTiltRate(double tiltDegrees, double lowestStabiliserFeet, int lengthUnit) {
    return tiltDegrees * 20.0 * 3.048 / lowestStabiliserFeet * RatePerProjectLength(lengthUnit);
}

double BhaMotorYield(double bendDegrees, double supportAboveBendFeet, int lengthUnit) {
    if (!(bendDegrees > 0.0) || !(supportAboveBendFeet > 0.0))
        return 0.0;
    return 200.0 * bendDegrees / supportAboveBendFeet * RatePerProjectLength(lengthUnit);
}

BhaSlideRates BhaSlidingRates(double motorYield, double tendency, double walkAngle) {
    const double slide = motorYield + tendency;
    return {std::cos(walkAngle) * slide, walkAngle == 0.0 ? 0.0 : std::sin(walkAngle) * slide};
}

BhaSlideRates BhaSlideAtToolFace(const BhaSlideRates& atHighSide, double toolFaceDegrees) {
    const double a = toolFaceDegrees * kDegToRad;
    return {std::cos(a) * atHighSide.build - std::sin(a) * atHighSide.walk,
            std::sin(a) * atHighSide.build + std::cos(a) * atHighSide.walk};
}
