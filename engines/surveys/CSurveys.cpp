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
    WellpathStation above = ReadWellpathStation(grid, firstRow - 1, raw, useSagInclination);
    double tvd = CAtof(grid.TextMatrix(firstRow - 1, firstOut));
    double north = CAtof(grid.TextMatrix(firstRow - 1, firstOut + 1));
    double east = CAtof(grid.TextMatrix(firstRow - 1, firstOut + 2));
    for (int r = firstRow; r <= lastRow; ++r) {
        if (computeFlag == 1 && !rowComplete(r))
            computeFlag = 0;
        if (computeFlag != 1) {
            ClearWellpathCells(grid, r, firstOut);
            continue; // every row below stays empty too
        }
        const WellpathStation here = ReadWellpathStation(grid, r, raw, useSagInclination);
        const WellpathRowResult out =
            ComputeWellpathCourse(above, here, tvd, north, east, method, perLength, section);
        // The next row starts from the eight-decimal position, as it would
        // read it from the cells; the cells show it with two. A position that
        // is not a number shows empty and reads as 0.
        const double position[4] = {out.tvd, out.north, out.east, out.verticalSection};
        double kept[4];
        for (int k = 0; k < 4; ++k) {
            const bool shown = std::isfinite(position[k]);
            kept[k] = shown ? FixedTextValue(position[k], 8) : 0.0;
            WriteWellpathCell(grid, r, firstOut + k, shown ? kept[k] : position[k], 2);
        }
        WriteWellpathRateCells(grid, r, firstOut, out);
        tvd = kept[0];
        north = kept[1];
        east = kept[2];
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

double CSurveys::CalcToolFace(SurveyStation from, SurveyStation to) {
    StationDirection first = DirectionOf(from[kStationInclination], from[kStationAzimuth]);
    StationDirection second = DirectionOf(to[kStationInclination], to[kStationAzimuth]);
    double cosBetween = std::clamp(PairDoglegCosine(first, second), -1.0, 1.0);
    return PairToolFace(first, second, cosBetween, std::sqrt(1.0 - cosBetween * cosBetween));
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

// The stations of a survey as the passes read them: each station's depth and
// direction as stepping takes it (a course of no length hands the station
// above down whole, so its depth and angles are those above), with the sines
// and cosines; and each course's results.
struct SurveyPasses {
    std::vector<double> md, incDegrees, aziDegrees;
    std::vector<StationDirection> direction;
    // Per course, indexed by its lower station (slot 0 unused).
    std::vector<double> courseLength, cosine, sine, factor, severity, toolFace;
    std::vector<double> cosInc, sinInc, cosAzi, sinAzi; // of `direction`, side by side
};

// Pass 1: every station's depth and direction as stepping sees it, and the
// sines and cosines of its angles.
void DirectionPass(const SurveyStation* stations, std::size_t count, SurveyPasses& p) {
    p.md.resize(count);
    p.incDegrees.resize(count);
    p.aziDegrees.resize(count);
    p.direction.resize(count);
    p.courseLength.assign(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const SurveyStation& s = stations[i];
        if (i > 0) {
            const double courseLength = s[kStationMd] - p.md[i - 1];
            p.courseLength[i] = courseLength;
            if (courseLength == 0.0) {
                p.md[i] = p.md[i - 1];
                p.incDegrees[i] = p.incDegrees[i - 1];
                p.aziDegrees[i] = p.aziDegrees[i - 1];
                p.direction[i] = p.direction[i - 1];
                continue;
            }
        }
        p.md[i] = s[kStationMd];
        p.incDegrees[i] = s[kStationInclination];
        p.aziDegrees[i] = s[kStationAzimuth];
        p.direction[i] = DirectionOf(s[kStationInclination], s[kStationAzimuth]);
    }
}

// One course's results from its dogleg cosine and sine (those of
// NextSurveyStation: clamped, and the sine from the clamped cosine).
inline void FinishCourse(SurveyPasses& p, std::size_t i, double perLength) {
    const double courseLength = p.courseLength[i];
    if (courseLength == 0.0)
        return;
    const StationDirection& from = p.direction[i - 1];
    const StationDirection& to = p.direction[i];
    StepCurvature curvature;
    double toolFace = 0.0;
    if (!PairSameDirection(from, to)) {
        curvature = StepCurvatureOf(p.cosine[i], p.sine[i]);
        toolFace = PairToolFace(from, to, p.cosine[i], p.sine[i]);
    }
    double severity = 0.0;
    if (!(p.incDegrees[i - 1] == p.incDegrees[i] && p.aziDegrees[i - 1] == p.aziDegrees[i]))
        severity = perLength / courseLength * curvature.dogleg * kRadToDeg;
    p.factor[i] = curvature.ratioFactor * courseLength / 2.0;
    p.severity[i] = severity;
    p.toolFace[i] = toolFace;
}

void PrepareCoursePass(SurveyPasses& p, std::size_t count) {
    p.cosine.assign(count, 1.0);
    p.sine.assign(count, 0.0);
    p.factor.assign(count, 0.0);
    p.severity.assign(count, 0.0);
    p.toolFace.assign(count, 0.0);
}

// Pass 2, one course at a time.
void CoursePassScalar(SurveyPasses& p, std::size_t count, double perLength) {
    PrepareCoursePass(p, count);
    for (std::size_t i = 1; i < count; ++i) {
        const double cosine = std::clamp(PairDoglegCosine(p.direction[i - 1], p.direction[i]), -1.0, 1.0);
        p.cosine[i] = cosine;
        p.sine[i] = std::sqrt(1.0 - cosine * cosine);
        FinishCourse(p, i, perLength);
    }
}

#if defined(__x86_64__)
// Pass 2, the dogleg cosine and sine of four courses in one instruction each,
// in the same order of operations as PairDoglegCosine (products and sums
// are rounded alike; nothing is fused), then each course finished on its own.
[[gnu::target("avx2")]] void CoursePassAvx2(SurveyPasses& p, std::size_t count, double perLength) {
    PrepareCoursePass(p, count);
    p.cosInc.resize(count);
    p.sinInc.resize(count);
    p.cosAzi.resize(count);
    p.sinAzi.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        p.cosInc[i] = p.direction[i].cosInc;
        p.sinInc[i] = p.direction[i].sinInc;
        p.cosAzi[i] = p.direction[i].cosAzi;
        p.sinAzi[i] = p.direction[i].sinAzi;
    }
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d minusOne = _mm256_set1_pd(-1.0);
    std::size_t i = 1;
    for (; i + 4 <= count; i += 4) {
        const __m256d fromCosInc = _mm256_loadu_pd(&p.cosInc[i - 1]);
        const __m256d fromSinInc = _mm256_loadu_pd(&p.sinInc[i - 1]);
        const __m256d fromCosAzi = _mm256_loadu_pd(&p.cosAzi[i - 1]);
        const __m256d fromSinAzi = _mm256_loadu_pd(&p.sinAzi[i - 1]);
        const __m256d toCosInc = _mm256_loadu_pd(&p.cosInc[i]);
        const __m256d toSinInc = _mm256_loadu_pd(&p.sinInc[i]);
        const __m256d toCosAzi = _mm256_loadu_pd(&p.cosAzi[i]);
        const __m256d toSinAzi = _mm256_loadu_pd(&p.sinAzi[i]);
        const __m256d cosIncChange =
            _mm256_add_pd(_mm256_mul_pd(fromCosInc, toCosInc), _mm256_mul_pd(fromSinInc, toSinInc));
        const __m256d cosAziChange =
            _mm256_add_pd(_mm256_mul_pd(fromCosAzi, toCosAzi), _mm256_mul_pd(fromSinAzi, toSinAzi));
        const __m256d raw = _mm256_sub_pd(
            cosIncChange, _mm256_mul_pd(_mm256_mul_pd(_mm256_sub_pd(one, cosAziChange), toSinInc), fromSinInc));
        // std::clamp: a not-a-number passes through (max/min hand back their
        // second operand when either is one).
        const __m256d cosine = _mm256_min_pd(one, _mm256_max_pd(minusOne, raw));
        const __m256d sine = _mm256_sqrt_pd(_mm256_sub_pd(one, _mm256_mul_pd(cosine, cosine)));
        _mm256_storeu_pd(&p.cosine[i], cosine);
        _mm256_storeu_pd(&p.sine[i], sine);
    }
    for (; i < count; ++i) {
        const double cosine = std::clamp(PairDoglegCosine(p.direction[i - 1], p.direction[i]), -1.0, 1.0);
        p.cosine[i] = cosine;
        p.sine[i] = std::sqrt(1.0 - cosine * cosine);
    }
    for (std::size_t k = 1; k < count; ++k)
        FinishCourse(p, k, perLength);
}
#endif

// Pass 3: the positions and vertical section down the survey.
void PositionPass(SurveyStation* stations, std::size_t count, const SurveyPasses& p, double vsOriginNorth,
                  double vsOriginEast, double vsAzimuth) {
    const double sinSection = std::sin(vsAzimuth * kDegToRad);
    const double cosSection = std::cos(vsAzimuth * kDegToRad);
    for (std::size_t i = 1; i < count; ++i) {
        const SurveyStation& previous = stations[i - 1];
        SurveyStation& s = stations[i];
        if (p.courseLength[i] == 0.0) {
            s = previous;
            continue;
        }
        const StationDirection& from = p.direction[i - 1];
        const StationDirection& to = p.direction[i];
        const double factor = p.factor[i];
        const double north = previous[kStationNorth] + factor * (from.sinInc * from.cosAzi + to.sinInc * to.cosAzi);
        const double east = previous[kStationEast] + factor * (from.sinInc * from.sinAzi + to.sinInc * to.sinAzi);
        s[kStationCourseLength] = p.courseLength[i];
        s[kStationTvd] = previous[kStationTvd] + factor * (from.cosInc + to.cosInc);
        s[kStationNorth] = north;
        s[kStationEast] = east;
        s[kStationVerticalSection] = (north - vsOriginNorth) * cosSection + (east - vsOriginEast) * sinSection;
        s[kStationDoglegSeverity] = p.severity[i];
        s[kStationToolFace] = p.toolFace[i];
    }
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
    SurveyPasses p;
    DirectionPass(stations, count, p);
#if defined(__x86_64__)
    if (pass == CoursePass::kAvx2 && CoursePassAvx2Available())
        CoursePassAvx2(p, count, perLength);
    else
        CoursePassScalar(p, count, perLength);
#else
    (void)pass;
    CoursePassScalar(p, count, perLength);
#endif
    PositionPass(stations, count, p, vsOriginNorth, vsOriginEast, vsAzimuth);
}

void CSurveys::StepSurveyStations(SurveyStation* stations, std::size_t count, double vsOriginNorth,
                                  double vsOriginEast, double vsAzimuth, double perLength) {
    StepSurveyStationsWith(CoursePass::kAvx2, stations, count, vsOriginNorth, vsOriginEast, vsAzimuth, perLength);
}
