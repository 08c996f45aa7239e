// Centraliser drag, deflection, standoff and spacing, and the largest pull at
// the bottom of the string, of the torque-and-drag engine.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/torque_drag/TorqueDragConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// One more than the last StandoffColumn index. CalcCentralizerStandoff sizes a row to it before
// writing and treats a neighbouring row with fewer cells as not filled, so a new column has to
// raise both together.
inline constexpr int kStandoffColumns = 13;
inline constexpr int kSummaryColumns = 7;

// What the spacing columns show where there is no spacing to show.
const std::string kNoSpacingText = "-";

// Cell positions within a standoff row. The spacing and the interval spacing are also read back as
// text from the row below when intervals are formed, so those two columns carry data between calls
// as well as output.
enum StandoffColumn : int {
    kStandoffDepth = 0,
    kStandoffInclination = 1,
    kStandoffCentralizerOd = 2,
    kStandoffMidJointDeflection = 3,
    kStandoffCentralizerDeflection = 4,
    kStandoffMidJoint = 5,
    kStandoffAtCentralizer = 6,
    kStandoffSpacing = 7,
    kStandoffRestoringForce = 8,
    kStandoffRunningForce = 9,
    kStandoffSideForce = 10,
    kStandoffType = 11,
    kStandoffIntervalSpacing = 12,
};

// Where the spacing search starts (in), and the spacing it can no longer
// tell from "no centralisers needed".
inline constexpr double kSpacingSearchStart = 5000.0;
// A search that uses up this many trials counts as not settled, and its spacing is shown as "-".
inline constexpr int kSpacingSearchTrials = 100;
// The bottom-pull search: trials at most, and its first step (klbs).
inline constexpr int kMaxPullTrials = 100;
// Eleven halvings bring 200 down to 0.098, below the 0.1 at which the search stops.
inline constexpr double kMaxPullFirstStep = 200.0;

// One trial of the spacing: the standoff (%) midway between centralisers
// spaced spacing inches apart, and the mid-joint deflection behind it.
struct MidJointTrial {
    double deflection = 0.0;
    double standoff = 0.0;
};

// A summary row of a centralised interval: type, centraliser OD, interval
// spacing, depth from, depth to, restoring force or "Rigid", and an empty cell.
std::vector<std::string> SpacingSummaryRow(const std::string& type, double centralizerOd,
                                           const std::string& intervalSpacing, double depthFrom,
                                           const std::string& depthTo, double restoringForce, double lengthFactor) {
    // The seventh cell is left as the empty text the vector starts with. Cell 3 may be overwritten
    // later, when the next interval further up closes this one.
    std::vector<std::string> cells(kSummaryColumns);
    cells[0] = type;
    cells[1] = FormatFixed(centralizerOd, 3);
    cells[2] = intervalSpacing;
    // A start at or above zero depth is written as the literal "0.0", not with three decimals.
    // depthTo arrives already formatted, so only depthFrom is converted here.
    cells[3] = depthFrom <= 0.0 ? "0.0" : FormatFixed(depthFrom / lengthFactor, 3);
    cells[4] = depthTo;
    cells[5] = restoringForce > 0.0 ? FormatFixed(restoringForce, 3) : "Rigid";
    return cells;
}

} // namespace

// A linear search with both ends inclusive. With intervals 100-200 and 200-300 in that order,
// depth 200 returns the first, so list order decides at a shared boundary.
CentralizerInterval CTorqueandDrag::FindCentralizerAtDepth(const std::vector<CentralizerInterval>& intervals,
                                                           double depth) {
    for (const CentralizerInterval& interval : intervals)
        if (interval.m_dDepthFrom <= depth && depth <= interval.m_dDepthTo)
            return interval;
    // No match is signalled through the component row alone; callers have to test it before using
    // the other fields of the record.
    CentralizerInterval none;
    none.m_nComponentRow = kNoCentralizerRow;
    return none;
}

// Chooses between two compression models: a gradual one measured against a restriction when its ID
// is known, and an on-off one measured against the pipe body otherwise. Diameters must share one
// unit, since only their ratios and differences count.
double CTorqueandDrag::CalcCentralizerRunningForce(double holeId, double runningForce, double centralizerOd,
                                                   double bodyOd, double restrictionId) {
    if (holeId > centralizerOd)
        return 0.0;
    // With OD 12, restriction 8 and hole 10 the compression is 1 / 2 = 50 %, and 1.585^5 is about
    // 10, so 10 % of the running force results. A hole equal to the OD still gives 1 %.
    if (restrictionId > 0.0) {
        if (holeId <= restrictionId - 0.01)
            return runningForce;
        // Compression of the bows in % of the compression at the restriction;
        // 1.585^10 is about 100, so the force grows from about 1 % to all of it.
        const double compression = ((centralizerOd - holeId) / 2.0) / ((centralizerOd - restrictionId) / 2.0) * 100.0;
        return runningForce * std::pow(1.585, compression / 10.0) / 100.0;
    }
    // Here 100 % means bows pressed flat onto the body. With OD 12 and body 8, a hole of 10 gives
    // 50 % and the full force, while a hole of 10.2 gives 45 % and none.
    const double compression = ((centralizerOd - holeId) / 2.0) / ((centralizerOd - bodyOd) / 2.0) * 100.0;
    return compression < 50.0 ? 0.0 : runningForce;
}

// A restoring force above zero marks a bow spring; zero or less selects the rigid formula at the
// end, which ignores the side force and the spacing.
double CTorqueandDrag::CalcCentralizerDeflection(double holeId, double centralizerOd, double restoringForce,
                                                 double elementLength, double lengthFactor, double spacing,
                                                 double bodyOd, double sideForcePerFoot) {
    if (restoringForce > 0.0) {
        // A length factor of exactly 1 stands for metres as the display unit, and the
        // metres-per-foot factor takes its place so that the spacing is scaled in that case too.
        const double feetFactor = lengthFactor == 1.0 ? Units::kMetresPerFoot : lengthFactor;
        const double stiffness =
            spacing > 0.0 ? Units::kInchesPerFoot / (feetFactor * spacing) : elementLength / Units::kInchesPerFoot;
        // The stiffness falls as the spacing grows, so the same side force per foot compresses
        // widely spaced bows more. This is what couples the deflection to the trial spacing in the
        // spacing search.
        const double ratio = sideForcePerFoot / (stiffness * restoringForce);
        // Half of the smaller of hole and centraliser OD less the body OD is the travel the bows
        // have. With hole 10, OD 9.5 and body 7 it is 1.25 in; a ratio of 0.4 gives 0.5 in, and
        // ratios above 1 stop at 1.25 in.
        return (std::min(holeId, centralizerOd) - bodyOd) * 0.5 * std::min(1.0, ratio);
    }
    // A rigid centraliser wider than the hole leaves no play. One of 8.25 in within an 8.5 in hole
    // lets the pipe drop by 0.125 in.
    return centralizerOd > holeId ? 0.0 : (holeId - centralizerOd) * 0.5;
}

// Adds the weight carried over one spacing to the pull of the tension around the dogleg, then
// combines it with the out-of-plane part. The 2000 is 2 T sin(beta/2) with T in klbs and the
// result in pounds: 100 klbs over 0.02 rad gives about 2000 lb.
double CTorqueandDrag::CalcCentralizerLoad(double weightPerLength, double spacing, double inPlaneFactor,
                                           double axialLoad, double dogleg, double direction, double outOfPlaneFactor) {
    const double inPlane =
        weightPerLength * spacing * inPlaneFactor + 2000.0 * axialLoad * std::sin(dogleg / 2.0) * direction;
    const double outOfPlane = weightPerLength * spacing * outOfPlaneFactor;
    return std::sqrt(inPlane * inPlane + outOfPlane * outOfPlane);
}

// Treats the pipe between two centralisers as a beam of length spacing. A curved element uses the
// centraliser load with a tension correction; a straight one uses the distributed weight alone.
// Spacing, diameters and weight per length have to be on the same inch basis as the modulus.
double CTorqueandDrag::CalcMidJointDeflection(double centralizerLoad, double spacing, double youngsModulus,
                                              double momentOfInertia, double inclinationChange, double azimuthChange,
                                              double inclination, double tensionParameter, double weightPerLength,
                                              double clearance, double centralizerDeflection) {
    const double u = tensionParameter;
    const double a = spacing * spacing * spacing * centralizerLoad / (384.0 * youngsModulus * momentOfInertia);
    // Together b and c form the tension correction on a. Their product tends to 1 as u becomes
    // small, is about 0.91 at u = 1 and about 0.39 at u = 4, so a tighter pipe sags less.
    const double b = 24.0 / std::pow(u, 4.0);
    const double sinhU = std::sinh(u);
    const double c = sinhU == 0.0 ? 0.0 : u * u / 2.0 - u * (std::cosh(u) - 1.0) / sinhU;
    double deflection = 0.0;
    // Both changes must be exactly zero for the straight formula, sin(inclination) w L^4 / (384 E
    // I), in which the tension parameter has no part.
    if (inclinationChange == 0.0 && azimuthChange == 0.0)
        deflection = std::sin(inclination) * weightPerLength * std::pow(spacing, 4.0) /
                     (384.0 * youngsModulus * momentOfInertia);
    else
        deflection = b * a * c;
    // The pipe also sinks with the centralisers that hold it, so their deflection is added to the
    // sag between them before the limit is applied.
    if (inclination > 0.0)
        deflection += centralizerDeflection;
    if (inclination == 0.0)
        return 0.0;
    // The wall of the hole stops the pipe, so the sag ends at the clearance. As std::min returns
    // its first argument when the comparison is false, a NaN deflection comes out as the clearance
    // too.
    return std::min(clearance, deflection);
}

// Computes the standoff for a given or a searched spacing, then writes the row. When optimising,
// calls have to begin at firstRow and go on to lower row numbers, because a row is compared with
// row + 1 and the summary grows from call to call in the caller's table and counter.
void CTorqueandDrag::CalcCentralizerStandoff(TextRows& standoffTable, int row, const std::string& depthText,
                                             double azimuthChange, double inclinationChange, double inclination,
                                             double inclinationUpper, double inclinationLower, double od, double id,
                                             double holeId, double spacing, double axialLoad, double centralizerOd,
                                             double restoringForce, double runningForce, double bodyOd,
                                             double depthFrom, double depthTo, const std::string& centralizerType,
                                             double weightPerLength, double elementWeight, double weightFactor,
                                             double elementLength, double lengthFactor, double diameterFactor,
                                             bool optimise, double desiredStandoff, double maxSpacing, double minStep,
                                             int firstRow, TextRows& spacingSummary, int& summaryRows, int forceUnit) {
    if (row < 0)
        return;
    // The table only grows, so rows filled earlier are kept. The resize has to come before the
    // reference to the row is taken, since it may move the rows in memory.
    if (standoffTable.size() <= static_cast<size_t>(row))
        standoffTable.resize(static_cast<size_t>(row) + 1);
    std::vector<std::string>& cells = standoffTable[static_cast<size_t>(row)];
    cells.resize(kStandoffColumns);
    const std::string depth = FormatFixed(CAtof(depthText), 2);
    cells[kStandoffDepth] = depth;
    cells[kStandoffInclination] = FormatFixed(inclinationUpper * 180.0 / kEnginePi, 2);
    // Without a spacing and without a search only depth and inclination are written; the remaining
    // cells keep what they held.
    if (spacing <= 0.0 && !optimise)
        return;

    // Dogleg of the element and the shares of the weight (g1, in the plane
    // of the dogleg) and of the out-of-plane turn (g2) that load the
    // centralisers. The cosine is held within [-1, 1] against rounding.
    const double cosDogleg = std::cos(azimuthChange) * std::sin(inclinationLower) * std::sin(inclinationUpper) +
                             std::cos(inclinationLower) * std::cos(inclinationUpper);
    const double dogleg = std::acos(std::clamp(cosDogleg, -1.0, 1.0));
    // Both sines serve as divisors below. A straight element makes them zero, and the two factors
    // are then set to 0 instead of dividing by it.
    const double sinHalfDogleg = std::sin(dogleg / 2.0);
    const double sinDogleg = std::sin(dogleg);
    const double inPlaneFactor =
        sinHalfDogleg == 0.0 ? 0.0 : std::sin(inclinationChange / 2.0) * std::sin(inclination) / sinHalfDogleg;
    // A pure change of inclination gives sin(0) = 0 here, which leaves the centraliser load wholly
    // in the plane of the dogleg.
    const double outOfPlaneFactor = sinDogleg == 0.0 ? 0.0
                                                     : std::sin(azimuthChange) * std::sin(inclinationUpper) *
                                                           std::sin(inclinationLower) / sinDogleg;

    // Second moment of area of the pipe wall; a 5 in OD with a 4.276 in ID gives about 14.27 in^4.
    const double inertia = kTndPiOver64 * (std::pow(od, 4.0) - std::pow(id, 4.0));
    // Radial clearance of the pipe itself, half the difference in diameters. It is both the limit
    // of the mid-joint deflection and the 100 % mark of the standoff.
    const double clearance = (holeId - od) * 0.5;

    // The formulas below take the axial load in klbs.
    double load = axialLoad;
    if (forceUnit == 2)
        load /= Units::kPoundsPerTonne / Units::kPoundsPerKip;
    else if (forceUnit == 3)
        load /= Units::kPoundsPerKdaN / Units::kPoundsPerKip;
    const double sideForce =
        CalcSideForce(load, azimuthChange, inclination, inclinationChange, elementWeight, weightFactor);
    // The division by inches per foot turns an element length in inches into feet: 360 in counts
    // as 30 ft.
    const double sideForcePerFoot = sideForce / (elementLength / Units::kInchesPerFoot);
    const double centralizerDeflection = CalcCentralizerDeflection(holeId, centralizerOd, restoringForce, elementLength,
                                                                   lengthFactor, spacing, bodyOd, sideForcePerFoot);
    // Sign of the tension term in CalcCentralizerLoad: -1 where the inclination grows with depth,
    // +1 where it falls or stays equal.
    const double direction = inclinationLower > inclinationUpper ? -1.0 : 1.0;

    cells[kStandoffCentralizerOd] = FormatFixed(centralizerOd / diameterFactor, 3);

    // Divisor of u^2 = L^2 T / (4 E I), the tension parameter of CalcMidJointDeflection, with L in
    // inches and T in pounds.
    const double fourEI = inertia * 4.0 * kTndSteelYoungsModulus;
    const double tensionPounds = load * Units::kPoundsPerKip;
    // Shared by both branches below so that a given and a searched spacing are judged alike. With
    // a clearance of 1.5 in, a deflection of 0.45 in gives (1.5 - 0.45) / 1.5 = 70 % standoff.
    auto trialAt = [&](double spacingInches, double deflectionAtCentralizer, double u) {
        MidJointTrial trial;
        const double q = CalcCentralizerLoad(weightPerLength, spacingInches, inPlaneFactor, load, dogleg, direction,
                                             outOfPlaneFactor);
        trial.deflection =
            CalcMidJointDeflection(q, spacingInches, kTndSteelYoungsModulus, inertia, inclinationChange, azimuthChange,
                                   inclination, u, weightPerLength, clearance, deflectionAtCentralizer);
        trial.standoff = std::max(0.0, (clearance - std::fabs(trial.deflection)) / clearance * 100.0);
        return trial;
    };

    // The spacing found, in the user's spacing unit; none when the search
    // did not settle.
    bool haveSpacing = true;
    double spacingFound = spacing;
    double deflectionAtCentralizer = centralizerDeflection;
    MidJointTrial midJoint;
    if (!optimise) {
        const double spacingInches = spacing * Units::kInchesPerFoot;
        // The absolute value keeps u real for an element in compression, where the tension is
        // negative.
        const double u = std::sqrt(std::fabs(spacingInches * spacingInches * tensionPounds / fourEI));
        midJoint = trialAt(spacingInches, centralizerDeflection, u);
    } else {
        // Widen the spacing while the standoff keeps above the target, and
        // back off with half the step once it falls below.
        double trialSpacing = kSpacingSearchStart;
        // The search comes down from 5000 in by 100 per miss. If 3000 is the first to meet the
        // target it goes up to 3200, halves the step to 50 and descends again, so it closes in
        // from the wide side. Ten hits bring the step below 0.1.
        double step = 100.0;
        int trials = 0;
        // Three exits: a fine enough step, the trial count, or a spacing used up. If nothing meets
        // the target, 50 misses take 5000 down to 0; if everything does, ten hits end at about
        // 5400 in.
        do {
            // The first trial takes the centraliser deflection at the caller's spacing; later ones
            // take it at the trial spacing, converted from inches to feet.
            const double deflectionSpacing = trials == 0 ? spacing : trialSpacing / Units::kInchesPerFoot;
            deflectionAtCentralizer =
                CalcCentralizerDeflection(holeId, centralizerOd, restoringForce, elementLength, lengthFactor,
                                          deflectionSpacing, bodyOd, sideForcePerFoot);
            const double u = std::sqrt(trialSpacing * trialSpacing * tensionPounds / fourEI);
            // Evaluated before the spacing is moved, so after the loop the deflection and standoff
            // belong to the last spacing tried, not to the one the final move arrives at.
            midJoint = trialAt(trialSpacing, deflectionAtCentralizer, u);
            if (midJoint.standoff > desiredStandoff) {
                trialSpacing += 2.0 * step;
                step /= 2.0;
            } else {
                trialSpacing -= step;
            }
            ++trials;
        } while (step > 0.1 && trials < kSpacingSearchTrials && trialSpacing > 0.0);
        haveSpacing = trials < kSpacingSearchTrials;
        // The last downward move may pass zero, hence the lower limit.
        spacingFound = std::max(0.0, trialSpacing / Units::kInchesPerFoot);
        midJoint.standoff = std::max(0.0, midJoint.standoff);
    }

    // 5000 in is about 416.7 ft. A spacing at or above it is shown as "-", and this applies to a
    // given spacing as well as a searched one.
    const bool spacingShown = haveSpacing && spacingFound * Units::kInchesPerFoot < kSpacingSearchStart;
    // Spacing is handled in feet up to here. With metres as the display unit 40 ft becomes about
    // 12.19; otherwise the value is kept.
    const double spacingValue = lengthFactor == 1.0 ? spacingFound / Units::kFeetPerMetre : spacingFound;
    cells[kStandoffSpacing] = spacingShown ? FormatFixed(spacingValue, 2) : kNoSpacingText;

    // An element vertical at both ends is reported as fully centred, whatever the trial gave. The
    // spacing cell written just above is kept.
    if (inclinationUpper == 0.0 && inclinationLower == 0.0) {
        cells[kStandoffMidJointDeflection] = FormatFixed(0.0, 3);
        cells[kStandoffCentralizerDeflection] = FormatFixed(0.0, 3);
        cells[kStandoffMidJoint] = FormatFixed(100.0, 1);
        cells[kStandoffAtCentralizer] = FormatFixed(100.0, 1);
    } else {
        cells[kStandoffMidJointDeflection] = FormatFixed(std::fabs(midJoint.deflection) / diameterFactor, 3);
        cells[kStandoffCentralizerDeflection] = FormatFixed(deflectionAtCentralizer / diameterFactor, 3);
        cells[kStandoffMidJoint] = FormatFixed(std::min(100.0, midJoint.standoff), 1);
        cells[kStandoffAtCentralizer] =
            FormatFixed(std::min(100.0, (clearance - deflectionAtCentralizer) / clearance * 100.0), 1);
    }

    if (restoringForce > 0.0) {
        double restoring = restoringForce;
        if (forceUnit == 2)
            restoring *= Units::kTonnesPerKip;
        else if (forceUnit == 3)
            restoring /= Units::kPoundsPerKdaN / Units::kPoundsPerKip;
        cells[kStandoffRestoringForce] = FormatFixed(restoring, 2);
    } else {
        // An empty cell marks a rigid centraliser; clearing it removes any text left from an
        // earlier filling of the row.
        cells[kStandoffRestoringForce].clear();
    }
    cells[kStandoffRunningForce] = FormatFixed(runningForce, 2);
    cells[kStandoffSideForce] = FormatFixed(sideForcePerFoot, 2);
    cells[kStandoffType] = centralizerType;

    if (!optimise)
        return;

    // Spacing summary: consecutive elements whose whole-number spacing stays
    // within the minimum step of the element below form one interval.
    std::string summaryType = restoringForce > 0.0 ? "Bow-Spring" : "Rigid";
    // A type text passed by the caller takes precedence over the name derived from the restoring
    // force.
    if (!centralizerType.empty())
        summaryType = centralizerType;
    // The cast drops the fraction, so 12.9 counts as 12. The value -1 stands for a search that did
    // not settle.
    const int wholeSpacing = haveSpacing ? static_cast<int>(spacingValue) : -1;
    // The first row has no row below to compare with, so it opens the first interval
    // unconditionally, and its whole spacing becomes the reference for the rows above.
    if (row == firstRow) {
        cells[kStandoffIntervalSpacing] =
            cells[kStandoffSpacing] == kNoSpacingText ? kNoSpacingText : FormatInt(wholeSpacing);
        spacingSummary.push_back(SpacingSummaryRow(summaryType, centralizerOd, cells[kStandoffIntervalSpacing],
                                                   depthFrom, FormatFixed(depthTo / lengthFactor, 3), restoringForce,
                                                   lengthFactor));
        ++summaryRows;
        return;
    }
    // A row below that is absent or has fewer than 13 cells ends the call here: the interval cell
    // stays as it was and the summary gets no entry.
    const size_t neighbourRow = static_cast<size_t>(row) + 1;
    if (neighbourRow >= standoffTable.size() || standoffTable[neighbourRow].size() < kStandoffColumns)
        return;
    const std::vector<std::string>& neighbour = standoffTable[neighbourRow];
    // standoffTable holds both rows; cells stays valid as nothing resizes it below.
    const bool neighbourWithout = neighbour[kStandoffSpacing] == kNoSpacingText;
    // The comparison is with the interval's reference, not with the neighbour's own spacing, so
    // slow drift adds up. With a minimum step of 2 and a reference of 30, rows at 29 and 28 still
    // join, and 27 opens a new interval.
    bool newInterval =
        std::abs(wholeSpacing - CAtoi(neighbour[kStandoffIntervalSpacing])) > minStep || neighbourWithout;
    if (!haveSpacing || spacingValue < 0.0 || spacingValue > maxSpacing) {
        cells[kStandoffIntervalSpacing] = kNoSpacingText;
        newInterval = true;
    } else {
        // Joining copies the reference from the row below, which is how it travels up the table
        // for the next comparison.
        cells[kStandoffIntervalSpacing] = newInterval ? FormatInt(wholeSpacing) : neighbour[kStandoffIntervalSpacing];
    }
    // Two successive rows showing "-" count as one stretch without a spacing, so the second adds
    // no summary entry.
    if (newInterval &&
        !(cells[kStandoffIntervalSpacing] == kNoSpacingText && neighbour[kStandoffIntervalSpacing] == kNoSpacingText)) {
        if (summaryRows > 0 && !spacingSummary.empty()) {
            std::vector<std::string>& last = spacingSummary.back();
            if (last.size() < kSummaryColumns)
                last.resize(kSummaryColumns);
            // Closes the interval below: its depth from, provisional until now, becomes this
            // element's depth. The new entry takes the same depth as its depth to, so the two
            // intervals meet.
            last[3] = depthText;
        }
        spacingSummary.push_back(SpacingSummaryRow(summaryType, centralizerOd, cells[kStandoffIntervalSpacing],
                                                   depthFrom, depth, restoringForce, lengthFactor));
        ++summaryRows;
    }
}

// Tries a pull at the bottom, walks the whole chain up and compares the effective tension with the
// limit of the elements it reaches. Depths are in metres, diameters in inches, and the pull is in
// the output force unit, as it is added to tensions already in it.
void CTorqueandDrag::FindMaxPullAtBottom(const TorqueDragElementTable& elements, const TorqueDragStationRows& stations,
                                         int elementCount, double mudWeight, double bottomOd, double bottomId,
                                         int switch1, int switch2, double casedHoleFriction, double openHoleFriction,
                                         double weightDivisor, double forceFactor, double weightFactor,
                                         double& maxPull) const {
    // Only elements with their stations on both ends can be walked.
    const int count = std::min({elementCount, static_cast<int>(elements.size()), static_cast<int>(stations.size())});
    double pull = 0.0;
    double step = kMaxPullFirstStep;
    int trials = 0;
    // With a limit at 330 the pulls tried are 0, 200, 400 (fails), 200, 300, 400 (fails), 300, 350
    // (fails) and so on. A failure at 0 sends the pull negative. If no trial fails, the trial
    // count ends the search at 100 x 200 = 20000.
    while (step > 0.1 && trials < kMaxPullTrials) {
        bool holds = true;
        // Tension, friction and bottom force start afresh for a trial, because the friction along
        // the string depends on the pull being tried.
        double tension = 0.0;
        double friction = 0.0;
        double bottomForce = 0.0;
        // Runs upward because an element needs the tension and friction of the one below. It stops
        // at 1, as the station above element i is i - 1.
        for (int i = count - 1; i >= 1; --i) {
            const TorqueDragRow& element = elements[static_cast<size_t>(i)];
            const TorqueDragRow& upper = stations[static_cast<size_t>(i) - 1];
            const TorqueDragRow& lower = stations[static_cast<size_t>(i)];
            // Hydrostatic pressure in psi at the lower end of the element: 3048 m is 10000 ft, and
            // with 10 ppg mud that makes about 5200 psi.
            const double pressure =
                TorqueDragCell(lower, kTndStationTvd) / Units::kMetresPerFoot * mudWeight * Units::kPsiPerFootPerPpg;
            const double weight =
                TorqueDragCell(element, kTndElementCoveredLength) * TorqueDragCell(element, kTndElementWeight);
            // The divided weight enters the axial balance only; the side force further down uses
            // the undivided one. A divisor of 0 means no division.
            const double axialWeight = weightDivisor != 0.0 ? weight / weightDivisor : weight;

            const double upperInclination = TorqueDragCell(upper, kTndStationInclination);
            const double lowerInclination = TorqueDragCell(lower, kTndStationInclination);
            const double inclination = (upperInclination + lowerInclination) * 0.5;
            // Upper minus lower, as in every chain of the soft-string model:
            // tension in a build section lifts the pipe off the low side.
            const double inclinationChange = upperInclination - lowerInclination;
            double azimuthChange =
                TorqueDragCell(lower, kTndStationAzimuth) - TorqueDragCell(upper, kTndStationAzimuth);
            // Takes the shorter way round: 6.1 rad becomes about 0.18. The sign is lost, which
            // does no harm as the azimuth term is squared below.
            if (std::fabs(azimuthChange) > kEnginePi)
                azimuthChange = kTndTwoPi - std::fabs(azimuthChange);

            // Pressure-area forces in klbs: the piston force at the bottom of
            // the string, the shoulders where the diameters change, and the
            // element's own pressure area for its effective tension.
            const double od = TorqueDragCell(element, kTndElementOd);
            const double id = TorqueDragCell(element, kTndElementId);
            // Set on the first pass, at the deepest element, and then subtracted unchanged for the
            // elements above it, so the walk has to start at count - 1.
            if (i == count - 1)
                bottomForce =
                    (kTndQuarterPi * bottomOd * bottomOd - kTndQuarterPi * bottomId * bottomId) * pressure / 1000.0;
            // Stays 0 where OD and ID match the element below. A step from 8 in below to 5 in
            // above with equal IDs exposes about 30.6 in^2, which at 5200 psi is about 159 klbs.
            double shoulderForce = 0.0;
            if (i < count - 1) {
                const TorqueDragRow& below = elements[static_cast<size_t>(i) + 1];
                const double odBelow = TorqueDragCell(below, kTndElementOd);
                const double idBelow = TorqueDragCell(below, kTndElementId);
                if (odBelow != od || idBelow != id)
                    shoulderForce = (kTndQuarterPi * (odBelow * odBelow - od * od) * pressure -
                                     kTndQuarterPi * (idBelow * idBelow - id * id) * pressure) /
                                    1000.0;
            }
            const double ownForce = (kTndQuarterPi * od * od - kTndQuarterPi * id * id) * pressure / 1000.0;

            const double openShare = TorqueDragCell(element, kTndElementOpenHoleShare);
            // Weighted by the open-hole share, then reduced. With 0.2 cased, 0.3 open, a share of
            // 0.25 and a reduction of 10 % it is 0.225 x 0.9 = 0.2025.
            double mu = ((1.0 - openShare) * casedHoleFriction + openShare * openHoleFriction) *
                        (1.0 - TorqueDragCell(element, kTndElementFrictionReduction) / 100.0);
            // The override also bypasses the friction reduction. As 0 means not set, it cannot be
            // used to ask for a frictionless run.
            if (m_dOverrideFrictionFactor != 0.0)
                mu = m_dOverrideFrictionFactor;
            // The load the element adds while pulled is its viscous drag (a
            // force, in its own column; the friction reduction beside it is a
            // percentage and acts on the friction factor only). Switch 1 = 2
            // is the run without viscous drag.
            const double addedLoad = switch1 == 2 ? 0.0 : TorqueDragCell(element, kTndElementViscousDrag);
            const double contact = switch2 == 2 ? 1.0 : TorqueDragCell(element, kTndElementContactFactor);

            // The friction added here is still that of the element below, 0 for the deepest; this
            // element's own is found afterwards from its effective tension and enters on the next
            // pass.
            tension = tension + std::cos(inclination) * axialWeight * weightFactor + friction +
                      shoulderForce * forceFactor + addedLoad;
            // The pull is added here and not to the tension carried upward, where it would be
            // counted again at each further element. Its effect on friction still travels up
            // through the friction term.
            const double effectiveTension = tension + ownForce * forceFactor - bottomForce * forceFactor + pull;

            const double sinInclination = std::sin(inclination);
            const double inPlane = weight * weightFactor * sinInclination + effectiveTension * inclinationChange;
            const double outOfPlane = effectiveTension * azimuthChange * sinInclination;
            friction = std::sqrt(inPlane * inPlane + outOfPlane * outOfPlane) * mu * contact;
            // A NaN carried upward would make the limit check below false for the elements above,
            // and the trial would pass as holding.
            if (std::isnan(friction))
                friction = 0.0;

            // An effective tension equal to the limit still holds. One element over its limit
            // settles the trial, so the rest of the string is not walked.
            if (effectiveTension > TorqueDragCell(element, kTndElementTensileLimit)) {
                holds = false;
                break;
            }
        }
        if (holds) {
            pull += step;
        } else {
            pull -= step;
            step /= 2.0;
        }
        ++trials;
    }
    maxPull = pull;
}
