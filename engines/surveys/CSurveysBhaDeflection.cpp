// The BHA deflection solver: the assembly between the bit and its top support
// as one uniform beam-column lying in an inclined, possibly curved hole,
// solved as a sine series (46 odd terms: zero deflection at the bit, zero
// slope at the top support) with one reaction per prescribed support.

#include "engines/surveys/CSurveys.h"

#include "base/Units.h"
#include "engines/surveys/BhaModelInputs.h"
#include "engines/surveys/SurveyAngles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kSeriesTerms = 46;
constexpr int kMaxEquations = 101;
constexpr int kMaxIterations = 100;
constexpr int kMaxSupportsWithContacts = 50;
constexpr int kOutputPoints = 101;
constexpr double kWallContactMargin = 0.1; // ft beyond the clearance before a contact is added
// A row of the system: the equations' columns, the right-hand side and three
// spare columns of zeros, so that elimination can work four columns a step.
constexpr int kSystemStride = kMaxEquations + 4;

// Four neighbouring columns of a row, worked on together.
using FourColumns = double __attribute__((vector_size(4 * sizeof(double))));

struct Support {
    double distance;
    double displacement;
};

// The parts of the series' coefficients that depend on the term numbers
// alone: the same for every beam and span.
struct SeriesConstants {
    std::array<double, kSeriesTerms> termNumbers{};  // n_m = 2m + 1
    std::array<double, kSeriesTerms> fourthPowers{}; // n_m^4 pi^4
    // ((-1)^(m-l) - 1) / (l - m)^2 + ((-1)^(l+m-1) - 1) / (m + l + 1)^2, m != l
    std::array<std::array<double, kSeriesTerms>, kSeriesTerms> coupling{};
};

const SeriesConstants& BhaSeriesConstants() {
    static const SeriesConstants constants = [] {
        SeriesConstants c;
        for (int m = 0; m < kSeriesTerms; ++m) {
            const double n_m = 2.0 * m + 1.0;
            c.termNumbers[static_cast<size_t>(m)] = n_m;
            c.fourthPowers[static_cast<size_t>(m)] = std::pow(n_m, 4) * std::pow(kSurveyPi, 4);
            for (int l = 0; l < kSeriesTerms; ++l) {
                if (l == m)
                    continue;
                const double sameParity = ((m - l) % 2 == 0) ? 1.0 : -1.0; // (-1)^(m-l)
                const double oppositeParity = -sameParity;                  // (-1)^(l+m-1)
                c.coupling[static_cast<size_t>(m)][static_cast<size_t>(l)] =
                    (sameParity - 1.0) / ((l - m) * (l - m)) + (oppositeParity - 1.0) / ((m + l + 1.0) * (m + l + 1.0));
            }
        }
        return c;
    }();
    return constants;
}

// Gauss-Jordan elimination with partial pivoting on [A | b] (row-major, n
// rows of kSystemStride doubles, the right-hand side in column n, columns
// n+1 to n+3 zero). The pivot of a column is the first row holding its
// largest magnitude. False on a zero pivot. On success column n holds the
// solution. Every element is multiplied and subtracted apart (no fused
// multiply-add), as one column at a time does.
[[gnu::always_inline]] inline bool GaussJordanOnRows(std::vector<double>& m, int n) {
    double* const rows = m.data();
    auto at = [&](int r, int c) -> double& { return rows[r * kSystemStride + c]; };
    for (int col = 0; col < n; ++col) {
        int pivotRow = col;
        double largest = std::fabs(at(col, col));
        for (int r = col + 1; r < n; ++r) {
            double v = std::fabs(at(r, col));
            if (v > largest) {
                largest = v;
                pivotRow = r;
            }
        }
        if (largest == 0.0)
            return false;
        if (pivotRow != col)
            for (int c = col; c <= n; ++c)
                std::swap(at(col, c), at(pivotRow, c));
        const double inv = 1.0 / at(col, col);
        for (int c = col; c <= n; ++c)
            at(col, c) *= inv;
        const double* __restrict pivot = rows + col * kSystemStride;
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            double* __restrict row = rows + r * kSystemStride;
            const double f = row[col];
            if (f == 0.0)
                continue;
            // Four columns a step, each worked out on its own exactly as one
            // at a time; a step past the right-hand side runs into the zero
            // columns after it, which stay zero.
            const FourColumns factor = {f, f, f, f};
            for (int c = col; c <= n; c += 4) {
                FourColumns target;
                FourColumns source;
                std::memcpy(&target, row + c, sizeof target);
                std::memcpy(&source, pivot + c, sizeof source);
                target -= factor * source;
                std::memcpy(row + c, &target, sizeof target);
            }
        }
    }
    return true;
}

#if defined(__x86_64__)
// The same elimination built for processors with AVX2, four columns in one
// instruction; the same solution to the last bit.
[[gnu::target("avx2")]] bool GaussJordanOnRowsAvx2(std::vector<double>& m, int n) { return GaussJordanOnRows(m, n); }
#endif

bool SolveByGaussJordan(std::vector<double>& m, int n) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return GaussJordanOnRowsAvx2(m, n);
#endif
    return GaussJordanOnRows(m, n);
}

} // namespace

BhaSolution& CSurveys::BhaWorkArea() { return m_bhaSolution; }

const BhaSolution& CSurveys::BhaWorkArea() const { return m_bhaSolution; }

bool CSurveys::SolveBhaSpan(const BhaBeam& beam, int supportCount, int wallContact, BhaPoints wanted) {
    BhaSolution& b = m_bhaSolution;
    const SeriesConstants& series = BhaSeriesConstants();
    const std::array<double, kSeriesTerms>& nm = series.termNumbers;
    const double pi = kSurveyPi;
    const double OD = beam.od;
    const double ID = beam.id;
    const double inc = beam.inclination;
    const double P = beam.axialLoad;
    const double lf = beam.lengthFactor;
    const double sensor = beam.sensorDistance;

    // The supports as passed in; contacts found on the way are added to a copy.
    const int passedCount = std::clamp(supportCount, 0, kMaxEquations - kSeriesTerms);
    std::vector<Support> supports;
    supports.reserve(kMaxEquations);
    for (int k = 1; k <= passedCount; ++k)
        supports.push_back({b[static_cast<size_t>(4 * k + 2)], b[static_cast<size_t>(4 * k + 3)]});
    if (supports.empty() || !(supports[0].distance > 0.0))
        return false; // no span to solve
    // Two supports at one distance hold the beam twice at one point: their
    // reactions cannot be told apart and the system is singular, whatever
    // rounding leaves of its zero pivot.
    for (size_t i = 0; i < supports.size(); ++i)
        for (size_t j = i + 1; j < supports.size(); ++j)
            if (supports[i].distance == supports[j].distance)
                return false;
    const double H = supports[0].distance;

    const double w = ((12.0 * OD) * (12.0 * OD) - (12.0 * ID) * (12.0 * ID)) / Units::kDiameterSquaredFeetPerBarrel * 2747.0 * (65.5 - beam.mudWeight) / 65.5;
    const double EI = (std::pow(OD, 4) - std::pow(ID, 4)) * pi / 64.0 * 4177086847.0;
    const double cosI = std::cos(inc);
    const double sinI = std::sin(inc);
    const double clearance = (beam.holeDiameter - OD) / 2.0;
    // Wall contacts are looked for at every point.
    const bool everyPoint = wanted == BhaPoints::kEvery || wallContact == 1;

    // The output points and the series' sines and cosines there depend on
    // the span alone, not on the contacts found: worked out once per solve,
    // at the points wanted.
    std::array<double, kSeriesTerms> waveNumbers{};
    for (int m = 0; m < kSeriesTerms; ++m)
        waveNumbers[static_cast<size_t>(m)] = nm[static_cast<size_t>(m)] * pi / (2.0 * H);
    std::array<double, kOutputPoints> points{};
    std::array<int, kOutputPoints> sensorPoint{};
    for (int V = 0; V < kOutputPoints; ++V) {
        double x = V * H / 100.0;
        if (V * H / 100.0 <= sensor && sensor <= (V + 1) * H / 100.0) {
            x = sensor;
            sensorPoint[static_cast<size_t>(V)] = 1;
        }
        points[static_cast<size_t>(V)] = x;
    }
    std::array<int, kOutputPoints> worked{};
    int workedCount = 0;
    if (everyPoint) {
        for (int V = 0; V < kOutputPoints; ++V)
            worked[static_cast<size_t>(workedCount++)] = V;
    } else {
        for (int V : {0, 1, kOutputPoints - 1})
            worked[static_cast<size_t>(workedCount++)] = V;
    }
    // The working tables stay with the thread from solve to solve: a sweep
    // solves thousands of times, and tables freed and taken again each time
    // (past the size the allocator keeps) cost more than the solve itself.
    thread_local std::vector<double> sines;
    thread_local std::vector<double> cosines;
    thread_local std::vector<double> matrix;
    thread_local std::vector<double> seriesBlock;
    sines.resize(static_cast<size_t>(kOutputPoints * kSeriesTerms));
    cosines.resize(sines.size());
    for (int i = 0; i < workedCount; ++i) {
        const int V = worked[static_cast<size_t>(i)];
        const double x = points[static_cast<size_t>(V)];
        for (int m = 0; m < kSeriesTerms; ++m) {
            const double k = waveNumbers[static_cast<size_t>(m)];
            sines[static_cast<size_t>(V * kSeriesTerms + m)] = std::sin(k * x);
            cosines[static_cast<size_t>(V * kSeriesTerms + m)] = std::cos(k * x);
        }
    }
    // The top-end curvature's own sines at point 100.
    std::array<double, kSeriesTerms> topSines{};
    for (int m = 0; m < kSeriesTerms; ++m)
        topSines[static_cast<size_t>(m)] = std::sin(nm[static_cast<size_t>(m)] * pi * points[kOutputPoints - 1] / (2.0 * H));

    // The series' own equations (the coefficients' block and their loads)
    // are the same at every contact iteration: built once per solve.
    seriesBlock.resize(static_cast<size_t>(kSeriesTerms * (kSeriesTerms + 1)));
    for (int m = 0; m < kSeriesTerms; ++m) {
        const double n_m = nm[static_cast<size_t>(m)];
        double* blockRow = &seriesBlock[static_cast<size_t>(m * (kSeriesTerms + 1))];
        for (int l = 0; l < kSeriesTerms; ++l) {
            if (l == m) {
                // Bending, the axial load at the bit and the axial share of
                // the weight: the tension T(x) = P + w cos(I) x of a
                // beam-column under its own weight (Timoshenko and Gere,
                // Theory of Elastic Stability, ch. 2) stores
                // 1/2 int T y'^2 dx, whose diagonal part for the term n_m is
                // P n_m^2 pi^2 / (8H) + w cos(I) (n_m^2 pi^2 / 16 - 1/4).
                blockRow[l] = series.fourthPowers[static_cast<size_t>(m)] * EI / (32.0 * H * H * H) +
                              P * n_m * n_m * pi * pi / (8.0 * H) +
                              w * cosI * (n_m * n_m * pi * pi / 16.0 - 0.25);
            } else {
                const double n_l = nm[static_cast<size_t>(l)];
                blockRow[l] = series.coupling[static_cast<size_t>(m)][static_cast<size_t>(l)] * n_l * n_m * w * cosI / 8.0;
            }
        }
        blockRow[kSeriesTerms] = 2.0 * w * H * sinI / (n_m * pi);
    }

    matrix.resize(static_cast<size_t>(kMaxEquations * kSystemStride));
    std::array<double, kMaxEquations> a{};

    for (int iteration = 1;; ++iteration) {
        std::fill(b.begin() + 801, b.begin() + 1609, 0.0);

        const int n = static_cast<int>(supports.size());
        const int N = kSeriesTerms + n;
        auto at = [&](int r, int c) -> double& { return matrix[static_cast<size_t>(r * kSystemStride + c)]; };
        for (int r = 0; r < N; ++r)
            std::fill_n(&at(r, 0), N + 4, 0.0);
        for (int m = 0; m < kSeriesTerms; ++m) {
            const double* blockRow = &seriesBlock[static_cast<size_t>(m * (kSeriesTerms + 1))];
            std::copy_n(blockRow, kSeriesTerms, &at(m, 0));
            at(m, N) = blockRow[kSeriesTerms];
        }
        for (int j = 0; j < n; ++j) {
            const int row = kSeriesTerms + j;
            for (int m = 0; m < kSeriesTerms; ++m) {
                const double s = std::sin(nm[static_cast<size_t>(m)] * pi * supports[static_cast<size_t>(j)].distance / (2.0 * H));
                at(row, m) = s;
                at(m, row) = s;
            }
            at(row, N) = supports[static_cast<size_t>(j)].displacement;
        }
        if (!SolveByGaussJordan(matrix, N))
            return false;
        for (int m = 0; m < kSeriesTerms; ++m)
            a[static_cast<size_t>(m)] = at(m, N);

        // Output points.
        for (int V = 0; V < kOutputPoints; ++V)
            if (sensorPoint[static_cast<size_t>(V)])
                b[816] = V;
        int contactPoint = -1;
        for (int i = 0; i < workedCount; ++i) {
            const int V = worked[static_cast<size_t>(i)];
            const double x = points[static_cast<size_t>(V)];
            const double* sinesAt = &sines[static_cast<size_t>(V * kSeriesTerms)];
            const double* cosinesAt = &cosines[static_cast<size_t>(V * kSeriesTerms)];
            double deflection = 0.0;
            double slope = 0.0;
            for (int m = 0; m < kSeriesTerms; ++m) {
                const double k = waveNumbers[static_cast<size_t>(m)];
                deflection += a[static_cast<size_t>(m)] * sinesAt[m];
                slope += a[static_cast<size_t>(m)] * k * cosinesAt[m];
            }
            const size_t base = static_cast<size_t>(801 + 8 * V);
            b[base] = x / lf;
            b[base + 1] = deflection;
            b[base + 2] = slope;
            b[base + 3] = deflection * 12.0;
            b[base + 4] = slope * kRadToDeg;
            if (V == 0) {
                double force = 0.0;
                for (int m = 0; m < kSeriesTerms; ++m) {
                    const double n_m = nm[static_cast<size_t>(m)];
                    force += (n_m * n_m * pi * pi * EI / (4.0 * H * H) - P) * a[static_cast<size_t>(m)] * n_m * pi / (2.0 * H);
                }
                b[815] = force;
            }
            if (V == 100) {
                // Minus the second derivative of the series at the top
                // support: the curvature there, zero where the beam meets
                // the wall tangentially (no moment at the contact).
                double curvature = 0.0;
                for (int m = 0; m < kSeriesTerms; ++m) {
                    const double n_m = nm[static_cast<size_t>(m)];
                    curvature += a[static_cast<size_t>(m)] * n_m * n_m * pi * pi / (4.0 * H * H) * topSines[static_cast<size_t>(m)];
                }
                b[1606] = curvature;
            }
            if (contactPoint < 0 && std::fabs(deflection) > clearance + kWallContactMargin)
                contactPoint = V;
        }

        if (wallContact != 1 || contactPoint < 0 || static_cast<int>(supports.size()) >= 100)
            break;
        if (iteration >= kMaxIterations) {
            b[824] = 1.0;
            break;
        }
        // A wall contact: a support at the middle of the span that holds the
        // point, in distance order (the list runs from the top down).
        const double x = b[static_cast<size_t>(801 + 8 * contactPoint)] * lf;
        size_t above = 0;
        while (above + 1 < supports.size() && supports[above + 1].distance > x)
            ++above;
        const double lower = above + 1 < supports.size() ? supports[above + 1].distance : 0.0;
        supports.insert(supports.begin() + static_cast<long>(above) + 1,
                        Support{(supports[above].distance + lower) / 2.0, clearance});
        if (static_cast<int>(supports.size()) >= kMaxSupportsWithContacts)
            return false;
    }

    if (beam.doglegSeverity > 0.0)
        b[815] += H / beam.radius * P;
    else if (beam.doglegSeverity < 0.0)
        b[815] -= H / beam.radius * P;
    return true;
}

bool CSurveys::SolveBhaCase(BhaSupports& supports, const BhaCase& c) {
    BhaSolution& b = m_bhaSolution;
    const int n = static_cast<int>(supports.position.size());
    const bool adjusted = c.doglegSeverity > 0.0 || c.bendInEffect;
    // A vertical hole has no low side for the bit, the blades and the collar
    // to rest on, and no weight acts across the assembly: they stand on the
    // hole's axis, where only a curving hole or a bend moves them off it.
    const bool vertical = c.inclination == 0.0;
    auto place = [&](double span, bool adjust) {
        supports.position[0] = span;
        for (int k = 1; k <= n; ++k) {
            const double x = supports.position[static_cast<size_t>(k - 1)];
            double offset = vertical ? 0.0 : supports.offset[static_cast<size_t>(k - 1)];
            if (adjust) {
                if (c.doglegSeverity > 0.0)
                    offset += (2.0 * span - x) * x / (2.0 * c.radius);
                else if (c.bendInEffect && !(x > c.bitToBend))
                    offset += x * c.lengthFactor * std::sin(c.bendAngle) * c.bendDirection / Units::kInchesPerFoot;
            }
            b[static_cast<size_t>(4 * k + 2)] = x;
            b[static_cast<size_t>(4 * k + 3)] = offset;
        }
    };
    const BhaBeam beam{supports.beamOd, supports.beamId, supports.wallDiameter, c.inclination, c.radius,
                       c.weightOnBit,   c.mudWeight,     c.lengthFactor,        c.sensorDistance, c.doglegSeverity};
    auto solve = [&](int wallContact, BhaPoints points) {
        std::fill(b.begin() + 801, b.end(), 0.0);
        return SolveBhaSpan(beam, n, wallContact, points);
    };
    // The passes of the search read the top-end curvature alone: they work
    // out only the points a search needs.
    const std::optional<double> tangent = SearchBhaTangentPoint(supports.position[1], c.tolerance, [&](double span) {
        place(span, adjusted);
        const bool solved = solve(0, BhaPoints::kTangencySearch);
        return BhaTangentPass{solved, b[1606], b[824] != 0.0};
    });
    if (!tangent)
        return false;
    place(*tangent, false);
    if (adjusted || c.finalSolveWhenStraight)
        return solve(1, BhaPoints::kEvery);
    // The last pass of the search, solved again in full so that the work area
    // holds every point of it.
    return solve(0, BhaPoints::kEvery);
}

double CSurveys::CalcDoglegSeverityByAngles(double inclination1, double inclination2, double azimuth1,
                                            double azimuth2, double perLength, double courseLength) {
    if (courseLength == 0.0 || (inclination1 == inclination2 && azimuth1 == azimuth2))
        return 0.0;
    const double i1 = inclination1 * kDegToRad;
    const double i2 = inclination2 * kDegToRad;
    const double c = std::cos(i2 - i1) - (1.0 - std::cos((azimuth2 - azimuth1) * kDegToRad)) * std::sin(i1) * std::sin(i2);
    if (c >= 1.0)
        return 0.0;
    // Rounding can carry the cosine a hair past -1; the dogleg is then a reversal.
    const double dogleg = c <= -1.0 ? 2.0 * kSurveyHalfPi : kSurveyHalfPi - std::atan(c / std::sqrt(1.0 - c * c));
    return perLength / courseLength * dogleg * kRadToDeg;
}
