// The BHA analysis and SAG correction run: the drill string as a beam with
// stabiliser supports; per case the tangent point above the top stabiliser,
// the deflected shape, the sag of the inclination at the sensor, the bit side
// force, the build and walk tendencies and the critical rotary speeds.

#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/surveys/BhaModelInputs.h"
#include "engines/surveys/SurveyAngles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Most cases of an inclination range: as many as a survey listing holds.
constexpr double kMaxSagCases = kMaxSurveyRows;

// Cells a row of the SAG results holds, the line number included.
constexpr size_t kSagResultCells = 50;

struct SagCase {
    double inclination = 0.0; // radians
    double dogleg = 0.0;
    double toolFace = 0.0;    // radians
    int station = 0;          // listing row of a survey case
};

// "%.4f" of a build or walk value; a value too small to show is written
// without its sign.
std::string SagRateText(double value) { return FormatFixed(std::fabs(value) < 0.0001 ? std::fabs(value) : value, 4); }

// The critical speeds after every case's rates: for each span that has a
// mode at or below 500 rpm in some case, "Span %d (unit)" (its length, spans
// numbered from the bit) and "Span %d Crit RPM n=%d" for as many modes as the
// case with most below that speed; every case fills every column, so a speed
// above 500 rpm shows where a longer span of another case brings its mode
// below. At most the 50 cells a results row holds: the highest modes of the
// span with most go first.
void AppendCriticalSpeeds(std::vector<std::vector<std::string>>& table,
                          const std::vector<std::vector<BhaSpanSpeeds>>& caseSpans, double lengthFactor,
                          int lengthUnit) {
    const size_t base = table.empty() ? 0 : table.back().size();
    for (auto& r : table)
        r.resize(base);
    std::vector<size_t> modes;
    for (const auto& spans : caseSpans) {
        modes.resize(std::max(modes.size(), spans.size()), 0);
        for (size_t s = 0; s < spans.size(); ++s) {
            size_t below = 0;
            while (below < spans[s].rpm.size() && spans[s].rpm[below] <= kBhaCriticalRpmLimit)
                ++below;
            modes[s] = std::max(modes[s], below);
        }
    }
    auto cells = [&]() {
        size_t n = base;
        for (size_t m : modes)
            n += m == 0 ? 0 : m + 1;
        return n;
    };
    while (cells() > kSagResultCells) {
        auto most = std::max_element(modes.begin(), modes.end());
        --*most;
    }
    const std::string unit = lengthUnit == 3 ? " (m)" : lengthUnit == 2 ? " (Usft)" : " (ft)";
    for (size_t s = 0; s < modes.size(); ++s) {
        if (modes[s] == 0)
            continue;
        const std::string name = "Span " + FormatInt(static_cast<long long>(s + 1));
        table[0].push_back(name + unit);
        for (size_t k = 1; k <= modes[s]; ++k)
            table[0].push_back(name + " Crit RPM n=" + FormatInt(static_cast<long long>(k)));
        for (size_t ci = 0; ci < caseSpans.size() && ci + 1 < table.size(); ++ci) {
            std::vector<std::string>& row = table[ci + 1];
            const std::vector<BhaSpanSpeeds>& spans = caseSpans[ci];
            if (s >= spans.size()) {
                row.resize(row.size() + modes[s] + 1);
                continue;
            }
            row.push_back(FormatFixed((spans[s].topFeet - spans[s].bottomFeet) / lengthFactor, 2));
            for (size_t k = 0; k < modes[s]; ++k)
                row.push_back(k < spans[s].rpm.size() ? FormatFixed(spans[s].rpm[k], 2) : "");
        }
    }
}

} // namespace

int CSurveys::RunSagCorrection(const SagInputs& in, SurveyTable& listing, const BhaRows& rows,
                               const BhaCallbacks& callbacks, SagResults* results) {
    auto notify = [&](BhaNotice kind, const std::string& text) {
        if (callbacks.notify)
            callbacks.notify(kind, text);
    };
    auto progress = [&](int done, int total) {
        if (callbacks.progress)
            callbacks.progress(done, total);
    };

    const bool metres = in.lengthUnit == 3;
    const double lf = metres ? Units::kFeetPerMetre : 1.0;
    const double df = in.diameterUnit == 1 ? 1.0 : Units::kInchesPerMillimetre;
    const double perLength = metres ? 30.0 : 100.0;

    BhaSolution& b = m_bhaSolution;
    std::fill(b.begin(), b.end(), 0.0);

    if (in.weightOnBit > 0.0)
        notify(BhaNotice::kWarning, "Warning: WOB greater than zero, SAG correction values may be incorrect!");

    // ---- The model ----
    const BhaModel model = BuildBhaModel(rows, df, lf);
    if (!model.HasComponentAboveTopBlade()) {
        notify(BhaNotice::kError, "Error: No component above top stabiliser, at least one additional component required");
        return 0;
    }
    std::vector<std::string> messages = model.lineMessages;

    // ---- The cases ----
    std::vector<SagCase> cases;
    if (in.calculationType == kSagSurveys) {
        double previousMd = 0.0, previousInc = 0.0, previousAzi = 0.0;
        for (size_t r = 1; r < listing.size() && !SurveyTableText(listing[r], 1).empty(); ++r) {
            const SurveyTableRow& row = listing[r];
            SagCase c;
            const double md = CAtof(SurveyTableText(row, 1));
            const double inc = CAtof(SurveyTableText(row, in.inclinationColumn));
            const double azi = CAtof(SurveyTableText(row, in.inclinationColumn + 1));
            c.inclination = inc * kDegToRad;
            c.toolFace = (CAtof(SurveyTableText(row, in.toolFaceColumn)) + in.toolFace) * kDegToRad;
            c.dogleg = r == 1 ? 0.0
                              : CalcDoglegSeverityByAngles(previousInc, inc, previousAzi, azi, perLength, md - previousMd);
            c.station = static_cast<int>(r);
            cases.push_back(c);
            previousMd = md;
            previousInc = inc;
            previousAzi = azi;
        }
        if (cases.empty())
            messages.push_back("No surveys, check tie on line is not blank");
    } else if (in.calculationType == kSagIncRange) {
        if (in.incStep > std::fabs(in.incStop - in.incStart))
            messages.push_back("Step size greater than inc range");
        if (!(in.incStart < in.incStop))
            messages.push_back("Inclination range error");
        // A step of 0 would count without end.
        const double count = in.incStep == 0.0 ? 0.0 : std::ceil((in.incStop - in.incStart) / in.incStep + 1.0);
        if (!(count > 0.0) || !std::isfinite(count))
            messages.push_back("No inclinations to correct");
        else if (count > kMaxSagCases) // a mistyped step would run for hours and exhaust memory
            messages.push_back("Too many inclinations to correct, increase the step size");
        else if (messages.empty())
            for (int i = 1; i <= static_cast<int>(count); ++i)
                cases.push_back({(in.incStart + (i - 1) * in.incStep) * kDegToRad, in.doglegSeverity,
                                 in.toolFace * kDegToRad, 0});
    } else if (in.inclinationColumn == kSagRawInclinationColumn) {
        // On the raw listing the single case corrects the newest station, at
        // that station's own inclination.
        size_t newest = 0;
        for (size_t r = 1; r < listing.size() && !SurveyTableText(listing[r], 1).empty(); ++r)
            newest = r;
        if (newest == 0)
            messages.push_back("No surveys, check tie on line is not blank");
        else
            cases.push_back({CAtof(SurveyTableText(listing[newest], in.inclinationColumn)) * kDegToRad,
                             in.doglegSeverity, in.toolFace * kDegToRad, static_cast<int>(newest)});
    } else {
        cases.push_back({in.singleInclination * kDegToRad, in.doglegSeverity, in.toolFace * kDegToRad, 0});
    }

    // ---- Conversions and supports ----
    const double mudWeight = BhaMudWeightToPpg(in.mudWeight, in.mudWeightUnit);
    const double weightOnBit = BhaWeightOnBitToLbf(in.weightOnBit, in.weightUnit);
    const double hole = in.holeSize / Units::kInchesPerFoot * df;
    const double sensor = in.sensorOffset * lf;
    // Record 1 the tangent point, then the blades from the top down, every
    // offset from the low side of the hole.
    BhaSupports supports = BhaSupportsInHole(model, in.holeSize * df, lf);
    const int supportCount = static_cast<int>(supports.position.size());

    if (in.sensorOffset == 0.0)
        messages.push_back("No sensor offset entered");
    AddBhaModelMessages(messages, in.mudWeight, in.holeSize, supports, hole);
    if (!messages.empty()) {
        std::string joined;
        for (const std::string& m : messages)
            joined += m + "\n";
        notify(BhaNotice::kInputMessages, joined);
        return 0;
    }

    // ---- Headings ----
    const bool survey = in.calculationType == kSagSurveys;
    const bool slideColumns = model.bendAngle > 0.0;
    const std::string per = metres ? "30" : "100";
    std::vector<std::string> headings{""};
    if (survey)
        headings.insert(headings.end(), {"MD", "Inc (Org)", "Inc (Corr)", "Sag Corr"});
    else
        headings.insert(headings.end(), {"Inclination", "Sag Correction"});
    headings.push_back(in.weightUnit == 2 ? "Bit SF (Tons)" : in.weightUnit == 3 ? "Bit SF (kdaN)" : "Bit SF (klbs)");
    headings.push_back("BUR (deg/" + per + ")");
    headings.push_back("WR (deg/" + per + ")");
    if (slideColumns) {
        headings.push_back("BUR Slide (deg/" + per + ")");
        headings.push_back("WR Slide (deg/" + per + ")");
    }
    const double forceDivisor = in.weightUnit == 2 ? Units::kPoundsPerTonne : in.weightUnit == 3 ? Units::kPoundsPerKdaN : Units::kPoundsPerKip;

    // ---- Cases ----
    const int caseCount = static_cast<int>(cases.size());
    progress(0, caseCount);
    const bool bendInEffect = in.motorBendOption == 1 && model.bendAngle != 0.0 && model.bitToBend != 0.0;
    const double bendRadians = model.bendAngle * kDegToRad;
    double radius = 0.0;
    bool sensorAboveTangent = false;
    std::vector<std::vector<std::string>> table(1, headings);
    std::vector<std::vector<BhaSpanSpeeds>> caseSpans;
    auto fail = [&]() {
        progress(0, 0);
        notify(BhaNotice::kError, "Error: No solution");
        return 0;
    };

    for (int ci = 0; ci < caseCount; ++ci) {
        SagCase c = cases[static_cast<size_t>(ci)];
        if (std::fabs(c.dogleg) > 0.0)
            radius = 180.0 / (std::fabs(c.dogleg) / perLength * kSurveyPi) * (metres ? lf : 1.0);
        BhaCase conditions;
        conditions.inclination = c.inclination;
        conditions.doglegSeverity = c.dogleg;
        conditions.radius = radius;
        conditions.tolerance = c.dogleg > 2.0 ? 0.0005 : 0.00005;
        conditions.weightOnBit = weightOnBit;
        conditions.mudWeight = mudWeight;
        conditions.lengthFactor = lf;
        conditions.sensorDistance = sensor;
        conditions.bendInEffect = bendInEffect;
        conditions.bendAngle = bendRadians;
        conditions.bitToBend = model.bitToBend;
        conditions.bendDirection = std::cos(c.toolFace);
        // Turning down without a bend, the last pass of the search stands.
        conditions.finalSolveWhenStraight = c.dogleg == 0.0;
        if (!SolveBhaCase(supports, conditions))
            return fail();

        // ---- Case results ----
        const int sensorPoint = static_cast<int>(b[816]);
        const double span = b[1601] * lf;
        const double sagValue = -b[static_cast<size_t>(801 + 8 * sensorPoint + 4)];
        const double sideForce = b[815];
        const double bitTilt = b[813];
        if (!std::isfinite(sagValue) || !std::isfinite(sideForce) || !std::isfinite(bitTilt) || !std::isfinite(span))
            return fail();
        std::string sagText;
        double sag = 0.0;
        if (c.inclination == 0.0) {
            // A vertical hole: the assembly stands straight on the hole's
            // axis, and a sensor anywhere along it reads the hole's inclination.
            sagText = FormatFixed(0.0, 4);
        } else if (!(sensor < span)) {
            sagText = "0.00";
            sensorAboveTangent = true;
        } else {
            sag = sagValue;
            sagText = FormatFixed(sag, 4);
        }

        std::vector<std::string> row{FormatInt(ci + 1)};
        std::string incText;
        std::string correctedText;
        if (c.station > 0) {
            // A station of the listing: its corrected inclination, which the
            // raw listing keeps beside the measured one ("Inc SAG").
            SurveyTableRow& station = listing[static_cast<size_t>(c.station)];
            incText = SurveyTableText(station, in.inclinationColumn);
            const double inc = CAtof(incText);
            const double corrected = inc + sag;
            correctedText = (inc == 0.0 || corrected < 0.0) ? "0.0" : FormatFixed(corrected, 3);
            if (in.inclinationColumn == kSagRawInclinationColumn) {
                if (station.size() <= static_cast<size_t>(kSagRawDeltaColumn))
                    station.resize(static_cast<size_t>(kSagRawDeltaColumn) + 1);
                station[static_cast<size_t>(kSagRawCorrectedColumn)] = correctedText;
                station[static_cast<size_t>(kSagRawDeltaColumn)] = FormatFixed(CAtof(sagText), 3);
            }
        }
        if (survey) {
            const SurveyTableRow& station = listing[static_cast<size_t>(c.station)];
            row.insert(row.end(), {SurveyTableText(station, 1), incText, correctedText, sagText});
        } else {
            row.insert(row.end(), {FormatFixed(c.inclination * kRadToDeg, 4), sagText});
        }
        row.push_back(FormatFixed(sideForce / forceDivisor, 2));

        const double lowestStabiliser = b[static_cast<size_t>(4 * supportCount + 2)];
        // Per 100 ft, or per 30 m in metres: the distances are in feet in
        // every unit system (in metres the tilt rate read a third of the
        // field figure and the yield was per 100 ft under a per-30 m heading).
        const double t = BhaTiltRate(bitTilt, lowestStabiliser, in.lengthUnit);
        const double rotary = t + model.rssDogleg;
        const double secondLowest = b[static_cast<size_t>(4 * (supportCount - 1) + 2)];
        const double motorYield = BhaMotorYield(model.bendAngle, secondLowest, in.lengthUnit);
        const double sign = sideForce < 0.0 ? -1.0 : 1.0;
        const double a = model.walkAngle;
        row.push_back(SagRateText(std::cos(a) * rotary * sign));
        row.push_back(SagRateText(a == 0.0 ? 0.0 : std::sin(a) * rotary));
        if (slideColumns) {
            // Sliding, the motor's yield adds to the assembly's own tendency
            // (t signed by the bit side force) and turns with the motor's
            // tool face: at tool face 0 a bent motor builds.
            BhaSlideRates slide;
            if (bendInEffect)
                slide = BhaSlideAtToolFace(BhaSlidingRates(motorYield, t * sign, a), c.toolFace * kRadToDeg);
            row.push_back(SagRateText(slide.build));
            row.push_back(SagRateText(slide.walk));
        }

        // Critical rotary speeds of each span between contact points: the
        // bit, every blade from the bottom up, the tangent point.
        std::vector<double> contacts{0.0};
        for (int k = supportCount - 1; k >= 1; --k)
            contacts.push_back(supports.position[static_cast<size_t>(k)]);
        contacts.push_back(supports.position[0]);
        // The spans between blades are the same in every case.
        caseSpans.push_back(
            BhaSpanCriticalSpeeds(model, contacts, lf, caseSpans.empty() ? nullptr : &caseSpans.back()));
        table.push_back(std::move(row));
        progress(ci + 1, caseCount);
    }
    progress(0, 0);
    AppendCriticalSpeeds(table, caseSpans, lf, in.lengthUnit);

    std::vector<std::string> graph;
    graph.reserve(101);
    for (int v = 0; v <= 100; ++v) {
        const size_t p = static_cast<size_t>(801 + 8 * v);
        // The drop below the bit's centre line in inches, as the results
        // window plots it under "Deflection from Center(in)" (in feet it
        // showed 1/12 of the deflection).
        std::string line = FormatFixed(b[p], 4) + "\t" + FormatFixed(-b[p + 3], 4) + "\t" + FormatFixed(b[p + 4], 4) + "\t";
        if (v == 0)
            line += FormatInt(static_cast<long long>(b[816])) + "\t";
        graph.push_back(std::move(line));
    }
    if (sensorAboveTangent)
        notify(BhaNotice::kWarning, "Warning: BHA Tangential point found before sensor for 1 or more surveys, no SAG "
                                    "correction to be applied for these stations");
    if (results) {
        results->table = std::move(table);
        results->graphLines = std::move(graph);
    }
    return 1;
}
