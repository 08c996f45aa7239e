#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/SurveyStepping.h"
#include "engines/surveys/WellpathFormulas.h"
#include "engines/surveys/WellpathRow.h"
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

CSurveys::CSurveys() {}

CSurveys::~CSurveys() {}

namespace {

struct WellpathRowAngles {
    double md = 0.0, inc = 0.0, azi = 0.0;
};

// Depth and direction of one grid row as the wellpath takes them: on the raw
// listing the SAG-corrected inclination where present and asked for, and the
// short-collar azimuth where present.
WellpathRowAngles ReadWellpathRowAngles(const GridModel& grid, int row, bool raw, int useSagInclination) {
    WellpathRowAngles a;
    a.md = CAtof(grid.TextMatrix(row, 1));
    a.inc = CAtof(grid.TextMatrix(row, raw ? 8 : 2));
    a.azi = CAtof(grid.TextMatrix(row, raw ? 9 : 3));
    if (raw) {
        if (useSagInclination == 1 && !grid.TextMatrix(row, 10).empty())
            a.inc = CAtof(grid.TextMatrix(row, 10));
        if (!grid.TextMatrix(row, 11).empty())
            a.azi = CAtof(grid.TextMatrix(row, 11));
    }
    return a;
}

WellpathStation ReadWellpathStation(const GridModel& grid, int row, bool raw, int useSagInclination) {
    const WellpathRowAngles a = ReadWellpathRowAngles(grid, row, raw, useSagInclination);
    return WellpathStationOf(a.md, a.inc, a.azi);
}

WellpathRowInput WellpathStep(const WellpathRowAngles& above, const WellpathRowAngles& here, double tvd,
                              double north, double east) {
    WellpathRowInput in;
    in.md1 = above.md;
    in.md2 = here.md;
    in.inc1 = above.inc;
    in.inc2 = here.inc;
    in.azi1 = above.azi;
    in.azi2 = here.azi;
    in.tvd1 = tvd;
    in.north1 = north;
    in.east1 = east;
    return in;
}

void ClearWellpathCells(GridModel& grid, int row, int firstOut) {
    for (int col = firstOut; col < firstOut + 9; ++col)
        grid.SetTextMatrix(row, col, std::string());
}

} // namespace

void CSurveys::CalcWellpathRow(const double* vsAzimuth, const double* vsOriginNorth, const double* vsOriginEast,
                               const int* perLength, GridModel& grid, const int* method, const int* row,
                               const int* listing, const int* computeFlag, int useSagInclination) {
    const int r = *row;
    if (r < 2 || r >= grid.Rows())
        return; // row 0 holds the headings, row 1 the tie-on the user typed
    const bool raw = *listing == kRawSurveysListing;
    const int firstOut = raw ? 20 : 4;
    if (*computeFlag != 1) {
        ClearWellpathCells(grid, r, firstOut);
        return;
    }
    const WellpathRowInput in = WellpathStep(
        ReadWellpathRowAngles(grid, r - 1, raw, useSagInclination), ReadWellpathRowAngles(grid, r, raw, useSagInclination),
        CAtof(grid.TextMatrix(r - 1, firstOut)), CAtof(grid.TextMatrix(r - 1, firstOut + 1)),
        CAtof(grid.TextMatrix(r - 1, firstOut + 2)));
    WellpathRowResult out =
        ComputeWellpathRow(in, *method, *perLength, *vsAzimuth, *vsOriginNorth, *vsOriginEast);
    WriteWellpathRowCells(grid, r, firstOut, out);
}

void CSurveys::CalcWellpathRows(double vsAzimuth, double vsOriginNorth, double vsOriginEast, int perLength,
                                GridModel& grid, int method, int firstRow, int lastRow, int listing, int computeFlag,
                                int useSagInclination, const std::function<bool(int row)>& rowComplete) {
    firstRow = std::max(firstRow, 2); // row 0 holds the headings, row 1 the tie-on the user typed
    lastRow = std::min(lastRow, grid.Rows() - 1);
    if (firstRow > lastRow)
        return;
    const bool raw = listing == kRawSurveysListing;
    const int firstOut = raw ? 20 : 4;
    const WellpathSection section = WellpathSectionOf(vsAzimuth, vsOriginNorth, vsOriginEast);
    // Every station is stepped from the full-precision position of the one
    // above, never from the two decimals a cell shows: a listing typed station
    // by station restarts here at each new row, and stepping from the shown
    // text let the rounding add up (centimetres over a hundred stations of a
    // horizontal well) where the same listing imported at once did not. The
    // chain starts at the tie-on row as it is shown, with two decimals, and is
    // stepped down to the first row computed now (minimum curvature and the
    // other methods: Bourgoyne et al., Applied Drilling Engineering, ch. 8).
    WellpathStation above = ReadWellpathStation(grid, 1, raw, useSagInclination);
    double tvd = FixedTextValue(CAtof(grid.TextMatrix(1, firstOut)), 2);
    double north = FixedTextValue(CAtof(grid.TextMatrix(1, firstOut + 1)), 2);
    double east = FixedTextValue(CAtof(grid.TextMatrix(1, firstOut + 2)), 2);
    // A position that is not a number shows empty and counts as 0 below.
    const auto carried = [](double value) { return std::isfinite(value) ? value : 0.0; };
    for (int r = 2; r <= lastRow; ++r) {
        if (computeFlag == 1 && !rowComplete(r))
            computeFlag = 0; // a gap: no row below it follows from the stations
        if (computeFlag != 1) {
            if (r >= firstRow)
                ClearWellpathCells(grid, r, firstOut);
            continue; // every row below stays empty too
        }
        const WellpathStation here = ReadWellpathStation(grid, r, raw, useSagInclination);
        const WellpathRowResult out =
            ComputeWellpathCourse(above, here, tvd, north, east, method, perLength, section);
        if (r >= firstRow) {
            WriteWellpathCell(grid, r, firstOut, out.tvd, 2);
            WriteWellpathCell(grid, r, firstOut + 1, out.north, 2);
            WriteWellpathCell(grid, r, firstOut + 2, out.east, 2);
            WriteWellpathCell(grid, r, firstOut + 3, out.verticalSection, 2);
            WriteWellpathRateCells(grid, r, firstOut, out);
        }
        tvd = carried(out.tvd);
        north = carried(out.north);
        east = carried(out.east);
        above = here;
    }
}

std::string CSurveys::CalcVerticalSection(std::string& text, const double* vsAzimuth, const double* north,
                                          const double* east, const double* vsOriginNorth,
                                          const double* vsOriginEast) {
    double section = VerticalSectionOf(*north, *east, *vsOriginNorth, *vsOriginEast, *vsAzimuth * kDegToRad);
    text = FormatSurveyCell(section, 2);
    return text;
}

namespace {

// Sines and cosines of one station's direction (its depth unused).
using StationDirection = WellpathStation;

inline StationDirection DirectionOf(double incDegrees, double aziDegrees) {
    return WellpathStationOf(0.0, incDegrees, aziDegrees);
}

// Stepping down a survey asks for the direction of each station twice: as the
// new station and then as the previous one. The last direction computed on
// this thread is kept, keyed by its angles, so the second time is free.
struct StationDirectionMemo {
    double incDegrees = 0.0, aziDegrees = 0.0;
    StationDirection direction; // of (0, 0): vertical, facing north
};
thread_local StationDirectionMemo tStationDirectionMemo;

struct StepDirections {
    StationDirection from, to;
};

// The directions at both ends of a step; the lower one is kept for the next.
// The new station's sines and cosines are taken first, so that nothing has
// to be carried across those calls.
inline StepDirections RememberedStepDirections(double incDegrees1, double aziDegrees1, double incDegrees2,
                                               double aziDegrees2) {
    StationDirectionMemo& memo = tStationDirectionMemo;
    const bool upperKnown = memo.incDegrees == incDegrees1 && memo.aziDegrees == aziDegrees1;
    const bool lowerKnown = memo.incDegrees == incDegrees2 && memo.aziDegrees == aziDegrees2;
    StepDirections step;
    step.to = lowerKnown ? memo.direction : DirectionOf(incDegrees2, aziDegrees2);
    step.from = upperKnown ? memo.direction : DirectionOf(incDegrees1, aziDegrees1);
    memo.incDegrees = incDegrees2;
    memo.aziDegrees = aziDegrees2;
    memo.direction = step.to;
    return step;
}

// The section azimuth's sine and cosine, kept for the next call like the
// station directions: a whole survey is stepped on one section azimuth.
struct SectionAzimuthMemo {
    double azimuthDegrees = 0.0, sinAzimuth = 0.0, cosAzimuth = 1.0;
};
thread_local SectionAzimuthMemo tSectionAzimuthMemo;

// (N - N0) cos V + (E - E0) sin V with V in degrees.
double RememberedVerticalSection(double north, double east, double originNorth, double originEast,
                                 double azimuthDegrees) {
    SectionAzimuthMemo& memo = tSectionAzimuthMemo;
    if (memo.azimuthDegrees != azimuthDegrees) {
        memo.azimuthDegrees = azimuthDegrees;
        memo.sinAzimuth = std::sin(azimuthDegrees * kDegToRad);
        memo.cosAzimuth = std::cos(azimuthDegrees * kDegToRad);
    }
    return (north - originNorth) * memo.cosAzimuth + (east - originEast) * memo.sinAzimuth;
}

// Cosine of the angle between two directions, cos(I2 - I1) - (1 - cos(A2 -
// A1)) sin I1 sin I2, from the stations' sines and cosines.
double PairDoglegCosine(const StationDirection& from, const StationDirection& to) {
    double cosIncChange = from.cosInc * to.cosInc + from.sinInc * to.sinInc;
    double cosAziChange = from.cosAzi * to.cosAzi + from.sinAzi * to.sinAzi;
    return cosIncChange - (1.0 - cosAziChange) * to.sinInc * from.sinInc;
}

bool PairSameDirection(const StationDirection& from, const StationDirection& to) {
    return std::fabs(from.inc - to.inc) == 0.0 && std::fabs(from.azi - to.azi) == 0.0;
}

double PairDogleg(const StationDirection& from, const StationDirection& to) {
    if (PairSameDirection(from, to))
        return 0.0;
    return DoglegFromCosine(PairDoglegCosine(from, to));
}

// Tool face in degrees; `cosBetween` and `sinBetween` are the cosine of the
// angle between the two directions (PairDoglegCosine) and its sine.
inline double PairToolFace(const StationDirection& from, const StationDirection& to, double cosBetween,
                    double sinBetween) {
    double azimuthChange = to.azi - from.azi;
    double incChange = to.inc - from.inc;
    double sign = azimuthChange > 0.0 ? 1.0 : -1.0;
    if (std::fabs(azimuthChange) > kSurveyPi)
        sign = -sign;
    // Changes below a thousandth of a radian have no meaningful tool face.
    if (std::fabs(incChange) < 0.001 && std::fabs(azimuthChange) < 0.001)
        return 0.0;
    if (from.inc == 0.0)
        return to.azi * kRadToDeg;
    if (azimuthChange == 0.0)
        return to.inc > from.inc ? 0.0 : 180.0;
    double p = (cosBetween * from.cosInc - to.cosInc) / (sinBetween * from.sinInc);
    // The cosine is judged at eight decimals: a pure build or drop that comes
    // out a hair off +-1 reads as exactly 0 or 180.
    if (RoundsToOneAtEightDecimals(p))
        return 0.0;
    if (RoundsToMinusOneAtEightDecimals(p))
        return 180.0;
    return sign * ClampedAcos(p) * kRadToDeg;
}

// The dogleg of one step and its minimum-curvature ratio factor
// tan(b/2) / (b/2).
struct StepCurvature {
    double dogleg = 0.0, ratioFactor = 1.0;
};

// From the cosine c of the angle between the two directions (clamped to
// [-1, 1]) and its sine s = sqrt(1 - c^2). Up to 60 degrees between two
// stations, which covers every real survey, no arc tangent or tangent is
// taken:
// - the angle b0 is asin s, the same angle as atan(s / c) when s^2 + c^2 = 1
//   (above 60 degrees asin loses digits, so it stops there); for a sine
//   below 0.02 its series s (1 + s^2/6 + 3 s^4/40 + 5 s^6/112 + 35 s^8/1152),
//   whose next term is below 3e-19 of the sum;
// - the dogleg b = b0 + e carries the engine's pi/2 excess e, as it always
//   has, and tan(b/2) = (t0 + e/2) / (1 - t0 e/2) with t0 = tan(b0/2) =
//   s / (1 + c), e/2 being its own tangent to the last digit; below 0.02 rad
//   the ratio factor keeps its series.
// Beyond 60 degrees, or with no angle at all, the general formulas.
inline StepCurvature StepCurvatureOf(double cosine, double sine) {
    if (!(cosine >= 0.5) || cosine >= 1.0) {
        const double dogleg = DoglegFromCosineAndSine(cosine, sine);
        return {dogleg, RatioFactorNested(dogleg)};
    }
    double angle;
    if (sine < 0.02) {
        const double s2 = sine * sine;
        constexpr double k3 = 1.0 / 6.0, k5 = 3.0 / 40.0, k7 = 5.0 / 112.0, k9 = 35.0 / 1152.0;
        angle = sine + sine * s2 * (k3 + s2 * (k5 + s2 * (k7 + s2 * k9)));
    } else {
        angle = std::asin(sine);
    }
    const double dogleg = angle + kSurveyHalfPiExcess;
    if (dogleg < 0.02)
        return {dogleg, RatioFactorNested(dogleg)};
    constexpr double kHalfExcess = kSurveyHalfPiExcess / 2.0;
    const double onePlusCosine = 1.0 + cosine;
    return {dogleg,
            (sine + kHalfExcess * onePlusCosine) / ((onePlusCosine - kHalfExcess * sine) * (dogleg / 2.0))};
}

} // namespace

double CSurveys::CalcDogleg(SurveyStation from, SurveyStation to) {
    return PairDogleg(DirectionOf(from[kStationInclination], from[kStationAzimuth]),
                      DirectionOf(to[kStationInclination], to[kStationAzimuth]));
}

double CSurveys::CalcDoglegSeverity(SurveyStation from, SurveyStation to, double perLength) {
    double courseLength = to[kStationMd] - from[kStationMd];
    if (courseLength == 0.0)
        return 0.0;
    if (from[kStationInclination] == to[kStationInclination] && from[kStationAzimuth] == to[kStationAzimuth])
        return 0.0;
    return perLength / courseLength * CalcDogleg(from, to) * kRadToDeg;
}

void CSurveys::NextSurveyStation(const SurveyStation& previous, SurveyStation* station, double vsOriginNorth,
                                 double vsOriginEast, double vsAzimuth, double perLength) {
    SurveyStation& s = *station;
    double courseLength = s[kStationMd] - previous[kStationMd];
    s[kStationCourseLength] = courseLength;
    if (courseLength == 0.0) {
        s = previous;
        return;
    }
    const double inc1 = previous[kStationInclination], azi1 = previous[kStationAzimuth];
    const double inc2 = s[kStationInclination], azi2 = s[kStationAzimuth];
    const StepDirections step = RememberedStepDirections(inc1, azi1, inc2, azi2);
    const StationDirection& from = step.from;
    const StationDirection& to = step.to;
    // A straight course has no dogleg, a ratio factor of exactly 1 and no
    // tool face; a curved one shares the cosine of the dogleg, clamped
    // against rounding past +-1, and its sine between dogleg and tool face.
    StepCurvature curvature;
    double toolFace = 0.0;
    if (!PairSameDirection(from, to)) {
        const double doglegCosine = std::clamp(PairDoglegCosine(from, to), -1.0, 1.0);
        const double doglegSine = std::sqrt(1.0 - doglegCosine * doglegCosine);
        curvature = StepCurvatureOf(doglegCosine, doglegSine);
        toolFace = PairToolFace(from, to, doglegCosine, doglegSine);
    }
    double severity = 0.0;
    if (!(inc1 == inc2 && azi1 == azi2))
        severity = perLength / courseLength * curvature.dogleg * kRadToDeg;

    const double factor = curvature.ratioFactor * courseLength / 2.0;
    const double tvd = previous[kStationTvd] + factor * (from.cosInc + to.cosInc);
    const double north = previous[kStationNorth] + factor * (from.sinInc * from.cosAzi + to.sinInc * to.cosAzi);
    const double east = previous[kStationEast] + factor * (from.sinInc * from.sinAzi + to.sinInc * to.sinAzi);
    s[kStationTvd] = tvd;
    s[kStationNorth] = north;
    s[kStationEast] = east;
    s[kStationVerticalSection] = RememberedVerticalSection(north, east, vsOriginNorth, vsOriginEast, vsAzimuth);
    s[kStationDoglegSeverity] = severity;
    s[kStationToolFace] = toolFace;
}

namespace {

// The passes go down the survey a block of stations at a time: the stations
// the first pass reads are still in the cache when the last one writes them
// back, and the working arrays live on the stack. A block's slot 0 holds the
// last station of the block above (station 0 for the first block); slots 1
// to n its own stations, each as stepping takes it (a course of no length
// hands the station above down whole, so its depth and angles are those
// above), and each course by its lower station.
constexpr std::size_t kStepBlock = 128;

struct StepBlock {
    alignas(32) double md[kStepBlock + 4];
    alignas(32) double incDegrees[kStepBlock + 4];
    alignas(32) double aziDegrees[kStepBlock + 4];
    alignas(32) double inc[kStepBlock + 4]; // radians
    alignas(32) double azi[kStepBlock + 4];
    alignas(32) double sinInc[kStepBlock + 4];
    alignas(32) double cosInc[kStepBlock + 4];
    alignas(32) double sinAzi[kStepBlock + 4];
    alignas(32) double cosAzi[kStepBlock + 4];
    alignas(32) double courseLength[kStepBlock + 4];
    // The dogleg cosine (clamped) and its sine; then the course's results.
    alignas(32) double cosine[kStepBlock + 4];
    alignas(32) double sine[kStepBlock + 4];
    alignas(32) double factor[kStepBlock + 4];
    alignas(32) double severity[kStepBlock + 4];
    alignas(32) double toolFace[kStepBlock + 4];

    StationDirection DirectionAt(std::size_t k) const {
        return {0.0, inc[k], azi[k], sinInc[k], cosInc[k], sinAzi[k], cosAzi[k]};
    }
    void TakeStation(std::size_t k, double mdAt, double incAt, double aziAt) {
        const StationDirection d = DirectionOf(incAt, aziAt);
        md[k] = mdAt;
        incDegrees[k] = incAt;
        aziDegrees[k] = aziAt;
        inc[k] = d.inc;
        azi[k] = d.azi;
        sinInc[k] = d.sinInc;
        cosInc[k] = d.cosInc;
        sinAzi[k] = d.sinAzi;
        cosAzi[k] = d.cosAzi;
    }
    // Slot `to` as slot `from`: a station handed down whole, or slot 0 of
    // the next block from slot n of this one.
    void CopySlot(std::size_t to, std::size_t from) {
        for (double* column : {md, incDegrees, aziDegrees, inc, azi, sinInc, cosInc, sinAzi, cosAzi})
            column[to] = column[from];
    }
};

// Pass 1: the depth and direction of stations 1..n of the block, with the
// sines and cosines of their angles.
void DirectionPass(const SurveyStation* stations, std::size_t n, StepBlock& b) {
    for (std::size_t k = 1; k <= n; ++k) {
        const SurveyStation& s = stations[k - 1];
        const double courseLength = s[kStationMd] - b.md[k - 1];
        b.courseLength[k] = courseLength;
        if (courseLength == 0.0)
            b.CopySlot(k, k - 1);
        else
            b.TakeStation(k, s[kStationMd], s[kStationInclination], s[kStationAzimuth]);
    }
    // The slots after n, which the last group of four courses reads, repeat
    // station n: courses of no length that nothing takes from.
    for (std::size_t k = n + 1; k < n + 4; ++k) {
        b.courseLength[k] = 0.0;
        b.CopySlot(k, k - 1);
    }
}

// Pass 2 for one course: the dogleg cosine as PairDoglegCosine gives it,
// clamped against rounding past +-1, and its sine.
inline void DoglegOfCourse(StepBlock& b, std::size_t k) {
    const double cosine = std::clamp(PairDoglegCosine(b.DirectionAt(k - 1), b.DirectionAt(k)), -1.0, 1.0);
    b.cosine[k] = cosine;
    b.sine[k] = std::sqrt(1.0 - cosine * cosine);
}

// Then the course's factor, severity and tool face, as NextSurveyStation
// finishes a course.
inline void FinishCourse(StepBlock& b, std::size_t k, double perLength) {
    const double courseLength = b.courseLength[k];
    if (courseLength == 0.0)
        return;
    const StationDirection from = b.DirectionAt(k - 1);
    const StationDirection to = b.DirectionAt(k);
    StepCurvature curvature;
    double toolFace = 0.0;
    if (!PairSameDirection(from, to)) {
        curvature = StepCurvatureOf(b.cosine[k], b.sine[k]);
        toolFace = PairToolFace(from, to, b.cosine[k], b.sine[k]);
    }
    double severity = 0.0;
    if (!(b.incDegrees[k - 1] == b.incDegrees[k] && b.aziDegrees[k - 1] == b.aziDegrees[k]))
        severity = perLength / courseLength * curvature.dogleg * kRadToDeg;
    b.factor[k] = curvature.ratioFactor * courseLength / 2.0;
    b.severity[k] = severity;
    b.toolFace[k] = toolFace;
}

// Pass 2, one course at a time.
void CoursePassScalar(StepBlock& b, std::size_t n, double perLength) {
    for (std::size_t k = 1; k <= n; ++k) {
        DoglegOfCourse(b, k);
        FinishCourse(b, k, perLength);
    }
}

#if defined(__x86_64__)
// Four doubles side by side. GCC's vector arithmetic (+ - * / and sqrt on
// every lane, a plain double standing for four of itself) rounds each lane
// as the same scalar operation would; with no FMA enabled nothing is fused.
using Lanes = __m256d;

[[gnu::target("avx2")]] inline Lanes LoadLanes(const double* at) {
    return _mm256_loadu_pd(at);
}
// Per lane: mask ? ifTrue : ifFalse.
[[gnu::target("avx2")]] inline Lanes SelectLanes(Lanes mask, Lanes ifTrue, Lanes ifFalse) {
    return _mm256_blendv_pd(ifFalse, ifTrue, mask);
}
// Per lane comparisons as C++ makes them: false against a not-a-number.
[[gnu::target("avx2")]] inline Lanes Less(Lanes a, Lanes b) {
    return _mm256_cmp_pd(a, b, _CMP_LT_OQ);
}
[[gnu::target("avx2")]] inline Lanes LessOrEqual(Lanes a, Lanes b) {
    return _mm256_cmp_pd(a, b, _CMP_LE_OQ);
}
[[gnu::target("avx2")]] inline Lanes Equal(Lanes a, Lanes b) {
    return _mm256_cmp_pd(a, b, _CMP_EQ_OQ);
}
[[gnu::target("avx2")]] inline Lanes Both(Lanes a, Lanes b) {
    return _mm256_and_pd(a, b);
}
[[gnu::target("avx2")]] inline Lanes Either(Lanes a, Lanes b) {
    return _mm256_or_pd(a, b);
}
// a and not b.
[[gnu::target("avx2")]] inline Lanes ButNot(Lanes a, Lanes b) {
    return _mm256_andnot_pd(b, a);
}
[[gnu::target("avx2")]] inline Lanes Absolute(Lanes a) {
    return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a);
}
[[gnu::target("avx2")]] inline Lanes Broadcast(double x) {
    return _mm256_set1_pd(x);
}

// Pass 2, four courses at a time, each lane in the same order of operations
// as the plain pass (products, sums and quotients are rounded alike), so
// every lane gives the plain pass's bits. The lanes cover what nearly every
// course of a real survey is: a dogleg below 1.1 degrees, whose angle and
// ratio factor are series. A course beyond that (the arc sine or the general
// formulas) is finished on its own afterwards by the plain code, and a tool
// face that needs its arc cosine takes it from the C library, lane by lane.
// The last group may run into the spare slots, which hold courses of no
// length.
[[gnu::target("avx2")]] void CoursePassAvx2(StepBlock& b, std::size_t n, double perLength) {
    const Lanes zero = Broadcast(0.0), one = Broadcast(1.0), minusOne = Broadcast(-1.0);
    const Lanes allSet = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    constexpr double k3 = 1.0 / 6.0, k5 = 3.0 / 40.0, k7 = 5.0 / 112.0, k9 = 35.0 / 1152.0;
    constexpr double kTwelfth = 1.0 / 12.0, kTenth = 1.0 / 10.0, k168th = 1.0 / 168.0, k31Over18 = 31.0 / 18.0;
    constexpr double kHalfExcess = kSurveyHalfPiExcess / 2.0;
    for (std::size_t k = 1; k <= n; k += 4) {
        const Lanes fromCosInc = LoadLanes(&b.cosInc[k - 1]), toCosInc = LoadLanes(&b.cosInc[k]);
        const Lanes fromSinInc = LoadLanes(&b.sinInc[k - 1]), toSinInc = LoadLanes(&b.sinInc[k]);
        const Lanes fromCosAzi = LoadLanes(&b.cosAzi[k - 1]), toCosAzi = LoadLanes(&b.cosAzi[k]);
        const Lanes fromSinAzi = LoadLanes(&b.sinAzi[k - 1]), toSinAzi = LoadLanes(&b.sinAzi[k]);
        // PairDoglegCosine, clamped (std::clamp lets a not-a-number through:
        // max and min hand back their second operand when either is one),
        // and its sine.
        const Lanes cosIncChange = fromCosInc * toCosInc + fromSinInc * toSinInc;
        const Lanes cosAziChange = fromCosAzi * toCosAzi + fromSinAzi * toSinAzi;
        const Lanes raw = cosIncChange - (1.0 - cosAziChange) * toSinInc * fromSinInc;
        const Lanes cosine = _mm256_min_pd(one, _mm256_max_pd(minusOne, raw));
        const Lanes sine = _mm256_sqrt_pd(1.0 - cosine * cosine);
        _mm256_storeu_pd(&b.cosine[k], cosine);
        _mm256_storeu_pd(&b.sine[k], sine);

        const Lanes courseLength = LoadLanes(&b.courseLength[k]);
        const Lanes fromInc = LoadLanes(&b.inc[k - 1]), toInc = LoadLanes(&b.inc[k]);
        const Lanes fromAzi = LoadLanes(&b.azi[k - 1]), toAzi = LoadLanes(&b.azi[k]);
        const Lanes incChange = toInc - fromInc;
        const Lanes azimuthChange = toAzi - fromAzi;
        const Lanes curved = ButNot(allSet, Both(Equal(fromInc - toInc, zero), Equal(fromAzi - toAzi, zero)));
        // Curved courses the lanes leave alone: a dogleg cosine below 0.5, of
        // 1 or not a number, or a sine of 0.02 or more.
        const Lanes seriesAngle =
            Both(Both(LessOrEqual(Broadcast(0.5), cosine), Less(cosine, one)), Less(sine, Broadcast(0.02)));
        const int onItsOwn = _mm256_movemask_pd(ButNot(curved, seriesAngle));

        // StepCurvatureOf on its series: the angle, the dogleg, the ratio
        // factor (RatioFactorNested below 0.02, else the half-angle form).
        const Lanes s2 = sine * sine;
        const Lanes angle = sine + sine * s2 * (k3 + s2 * (k5 + s2 * (k7 + s2 * k9)));
        const Lanes dogleg = angle + kSurveyHalfPiExcess;
        const Lanes b2 = dogleg * dogleg;
        const Lanes nested =
            1.0 + (b2 * kTwelfth) * (1.0 + (b2 * kTenth) * (1.0 + (b2 * k168th) * (1.0 + k31Over18 * b2)));
        const Lanes onePlusCosine = 1.0 + cosine;
        const Lanes halfAngleForm =
            (sine + kHalfExcess * onePlusCosine) / ((onePlusCosine - kHalfExcess * sine) * (dogleg / 2.0));
        const Lanes ratio = SelectLanes(Less(dogleg, Broadcast(0.02)), nested, halfAngleForm);
        const Lanes courseDogleg = Both(curved, dogleg); // 0 where straight
        const Lanes ratioFactor = SelectLanes(curved, ratio, one);

        const Lanes sameDegrees = Both(Equal(LoadLanes(&b.incDegrees[k - 1]), LoadLanes(&b.incDegrees[k])),
                                       Equal(LoadLanes(&b.aziDegrees[k - 1]), LoadLanes(&b.aziDegrees[k])));
        const Lanes severity = ButNot(perLength / courseLength * courseDogleg * kRadToDeg, sameDegrees);
        _mm256_storeu_pd(&b.factor[k], ratioFactor * courseLength / 2.0);
        _mm256_storeu_pd(&b.severity[k], severity);

        // PairToolFace, its branches taken last to first.
        const Lanes absAzimuthChange = Absolute(azimuthChange);
        Lanes sign = SelectLanes(Less(zero, azimuthChange), one, minusOne);
        sign = SelectLanes(Less(Broadcast(kSurveyPi), absAzimuthChange), -sign, sign);
        const Lanes p = (cosine * fromCosInc - toCosInc) / (sine * fromSinInc);
        const Lanes nearOne = Both(LessOrEqual(Broadcast(0.999999995), p), LessOrEqual(p, Broadcast(1.000000005)));
        const Lanes nearMinusOne =
            Both(LessOrEqual(Broadcast(0.999999995), -p), LessOrEqual(-p, Broadcast(1.000000005)));
        Lanes toolFace = SelectLanes(nearMinusOne, Broadcast(180.0), zero);
        const Lanes noAzimuthChange = Equal(azimuthChange, zero);
        toolFace = SelectLanes(noAzimuthChange, SelectLanes(Less(fromInc, toInc), zero, Broadcast(180.0)), toolFace);
        const Lanes leavingVertical = Equal(fromInc, zero);
        toolFace = SelectLanes(leavingVertical, toAzi * kRadToDeg, toolFace);
        const Lanes tooSmall =
            Both(Less(Absolute(incChange), Broadcast(0.001)), Less(absAzimuthChange, Broadcast(0.001)));
        toolFace = Both(curved, ButNot(toolFace, tooSmall));
        _mm256_storeu_pd(&b.toolFace[k], toolFace);
        const Lanes earlierAnswer =
            Either(Either(tooSmall, leavingVertical), Either(noAzimuthChange, Either(nearOne, nearMinusOne)));
        const int acosLanes = _mm256_movemask_pd(ButNot(curved, earlierAnswer)) & ~onItsOwn;
        if (acosLanes != 0) {
            alignas(32) double pLane[4], signLane[4];
            _mm256_store_pd(pLane, p);
            _mm256_store_pd(signLane, sign);
            for (int j = 0; j < 4; ++j)
                if (acosLanes & (1 << j))
                    b.toolFace[k + static_cast<std::size_t>(j)] = signLane[j] * ClampedAcos(pLane[j]) * kRadToDeg;
        }
        for (int j = 0; onItsOwn != 0 && j < 4; ++j)
            if (onItsOwn & (1 << j))
                FinishCourse(b, k + static_cast<std::size_t>(j), perLength);
    }
}
#endif

// The position carried down the survey.
struct StepPosition {
    double tvd, north, east;
};

// Pass 3: the positions and vertical section of stations 1..n of the block,
// `stations` pointing at the station above the block.
void PositionPass(SurveyStation* stations, std::size_t n, const StepBlock& b, StepPosition& at, double vsOriginNorth,
                  double vsOriginEast, double cosSection, double sinSection) {
    // The sums run in locals: through `at` every store to a station would
    // have to be read back.
    double tvd = at.tvd, north = at.north, east = at.east;
    for (std::size_t k = 1; k <= n; ++k) {
        SurveyStation& s = stations[k];
        if (b.courseLength[k] == 0.0) {
            s = stations[k - 1];
            continue;
        }
        const double factor = b.factor[k];
        tvd = tvd + factor * (b.cosInc[k - 1] + b.cosInc[k]);
        north = north + factor * (b.sinInc[k - 1] * b.cosAzi[k - 1] + b.sinInc[k] * b.cosAzi[k]);
        east = east + factor * (b.sinInc[k - 1] * b.sinAzi[k - 1] + b.sinInc[k] * b.sinAzi[k]);
        s[kStationCourseLength] = b.courseLength[k];
        s[kStationTvd] = tvd;
        s[kStationNorth] = north;
        s[kStationEast] = east;
        s[kStationVerticalSection] = (north - vsOriginNorth) * cosSection + (east - vsOriginEast) * sinSection;
        s[kStationDoglegSeverity] = b.severity[k];
        s[kStationToolFace] = b.toolFace[k];
    }
    at = {tvd, north, east};
}

} // namespace

bool CoursePassAvx2Available() {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
#else
    return false;
#endif
}

void StepSurveyStationsWith(CoursePass pass, SurveyStation* stations, std::size_t count, double vsOriginNorth,
                            double vsOriginEast, double vsAzimuth, double perLength) {
    if (count < 2)
        return;
#if defined(__x86_64__)
    const bool avx2 = pass == CoursePass::kAvx2 && CoursePassAvx2Available();
#else
    (void)pass;
#endif
    const double sinSection = std::sin(vsAzimuth * kDegToRad);
    const double cosSection = std::cos(vsAzimuth * kDegToRad);
    StepBlock b;
    const SurveyStation& top = stations[0];
    b.TakeStation(0, top[kStationMd], top[kStationInclination], top[kStationAzimuth]);
    StepPosition at{top[kStationTvd], top[kStationNorth], top[kStationEast]};
    for (std::size_t first = 1; first < count; first += kStepBlock) {
        const std::size_t n = std::min(kStepBlock, count - first);
        DirectionPass(stations + first, n, b);
#if defined(__x86_64__)
        if (avx2)
            CoursePassAvx2(b, n, perLength);
        else
#endif
            CoursePassScalar(b, n, perLength);
        PositionPass(stations + first - 1, n, b, at, vsOriginNorth, vsOriginEast, cosSection, sinSection);
        b.CopySlot(0, n);
    }
}

void CSurveys::StepSurveyStations(SurveyStation* stations, std::size_t count, double vsOriginNorth,
                                  double vsOriginEast, double vsAzimuth, double perLength) {
    StepSurveyStationsWith(CoursePass::kAvx2, stations, count, vsOriginNorth, vsOriginEast, vsAzimuth, perLength);
}
