// The BHA deflection solver: the assembly between the bit and its top support
// as one uniform beam-column lying in an inclined, possibly curved hole,
// solved as a sine series (46 odd terms: zero deflection at the bit, zero
// slope at the top support) with one reaction per prescribed support.

#include "engines/surveys/CSurveys.h"

#include "base/Units.h"
#include "engines/surveys/SurveyAngles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kSeriesTerms = 46;
constexpr int kMaxEquations = 101;
constexpr int kMaxIterations = 100;
constexpr int kMaxSupportsWithContacts = 50;
constexpr double kWallContactMargin = 0.1; // ft beyond the clearance before a contact is added

struct Support {
    double distance;
    double displacement;
};

// Gauss-Jordan elimination with partial pivoting on [A | b] (row-major, N
// rows of `stride` doubles, the right-hand side in column N). The pivot of a
// column is the first row holding its largest magnitude. False on a zero
// pivot. On success column N holds the solution.
bool SolveByGaussJordan(std::vector<double>& m, int n, int stride) {
    auto at = [&](int r, int c) -> double& { return m[static_cast<size_t>(r * stride + c)]; };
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
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const double f = at(r, col);
            if (f == 0.0)
                continue;
            for (int c = col; c <= n; ++c)
                at(r, c) -= f * at(col, c);
        }
    }
    return true;
}

} // namespace

BhaSolution& CSurveys::BhaWorkArea() { return m_bhaSolution; }

const BhaSolution& CSurveys::BhaWorkArea() const { return m_bhaSolution; }

void CSurveys::SolveBhaDeflection(double* od, double* id, double* holeDiameter, double* inclination,
                                  double* radius, double* axialLoad, int* supportCount, double* mudWeight,
                                  double* lengthFactor, double* sensorDistance, double* doglegSeverity,
                                  int wallContact, int* failed) {
    BhaSolution& b = m_bhaSolution;
    const double pi = kSurveyPi;
    const double OD = *od;
    const double ID = *id;
    const double inc = *inclination;
    const double P = *axialLoad;
    const double lf = *lengthFactor;
    const double sensor = *sensorDistance;

    // The supports as passed in; contacts found on the way are added to a copy.
    const int passedCount = std::clamp(*supportCount, 0, kMaxEquations - kSeriesTerms);
    std::vector<Support> supports;
    supports.reserve(kMaxEquations);
    for (int k = 1; k <= passedCount; ++k)
        supports.push_back({b[static_cast<size_t>(4 * k + 2)], b[static_cast<size_t>(4 * k + 3)]});
    if (supports.empty() || !(supports[0].distance > 0.0)) {
        *failed = 1; // no span to solve
        return;
    }
    const double H = supports[0].distance;

    const double w = ((12.0 * OD) * (12.0 * OD) - (12.0 * ID) * (12.0 * ID)) / Units::kDiameterSquaredFeetPerBarrel * 2747.0 * (65.5 - *mudWeight) / 65.5;
    const double EI = (std::pow(OD, 4) - std::pow(ID, 4)) * pi / 64.0 * 4177086847.0;
    const double cosI = std::cos(inc);
    const double sinI = std::sin(inc);
    const double clearance = (*holeDiameter - OD) / 2.0;

    std::array<double, kSeriesTerms> nm{};
    for (int m = 0; m < kSeriesTerms; ++m)
        nm[static_cast<size_t>(m)] = 2.0 * m + 1.0;

    // The output points and the series' sines and cosines there depend on
    // the span alone, not on the contacts found: worked out once per solve.
    constexpr int kOutputPoints = 101;
    std::array<double, kSeriesTerms> waveNumbers{};
    for (int m = 0; m < kSeriesTerms; ++m)
        waveNumbers[static_cast<size_t>(m)] = nm[static_cast<size_t>(m)] * pi / (2.0 * H);
    std::array<double, kOutputPoints> points{};
    std::array<int, kOutputPoints> sensorPoint{};
    // The working tables stay with the thread from solve to solve: a sweep
    // solves thousands of times, and tables freed and taken again each time
    // (past the size the allocator keeps) cost more than the solve itself.
    thread_local std::vector<double> sines;
    thread_local std::vector<double> cosines;
    thread_local std::vector<double> matrix;
    sines.resize(static_cast<size_t>(kOutputPoints * kSeriesTerms));
    cosines.resize(sines.size());
    for (int V = 0; V < kOutputPoints; ++V) {
        double x = V * H / 100.0;
        if (V * H / 100.0 <= sensor && sensor <= (V + 1) * H / 100.0) {
            x = sensor;
            sensorPoint[static_cast<size_t>(V)] = 1;
        }
        points[static_cast<size_t>(V)] = x;
        for (int m = 0; m < kSeriesTerms; ++m) {
            const double k = waveNumbers[static_cast<size_t>(m)];
            sines[static_cast<size_t>(V * kSeriesTerms + m)] = std::sin(k * x);
            cosines[static_cast<size_t>(V * kSeriesTerms + m)] = std::cos(k * x);
        }
    }

    const int stride = kMaxEquations + 1;
    matrix.resize(static_cast<size_t>(kMaxEquations * stride));
    std::array<double, kMaxEquations> a{};

    for (int iteration = 1;; ++iteration) {
        std::fill(b.begin() + 801, b.begin() + 1609, 0.0);

        const int n = static_cast<int>(supports.size());
        const int N = kSeriesTerms + n;
        std::fill(matrix.begin(), matrix.end(), 0.0);
        auto at = [&](int r, int c) -> double& { return matrix[static_cast<size_t>(r * stride + c)]; };
        for (int m = 0; m < kSeriesTerms; ++m) {
            const double n_m = nm[static_cast<size_t>(m)];
            for (int l = 0; l < kSeriesTerms; ++l) {
                if (l == m) {
                    // The third term carries no weight factor: kept as the
                    // assembly model has always been solved.
                    at(m, m) = std::pow(n_m, 4) * std::pow(pi, 4) * EI / (32.0 * H * H * H) +
                               P * n_m * n_m * pi * pi / (8.0 * H) + 2.0 * cosI * n_m * n_m * pi * pi / 16.0 -
                               w * cosI / 4.0;
                } else {
                    const double n_l = nm[static_cast<size_t>(l)];
                    const double sameParity = ((m - l) % 2 == 0) ? 1.0 : -1.0; // (-1)^(m-l)
                    const double oppositeParity = -sameParity;                  // (-1)^(l+m-1)
                    at(m, l) = ((sameParity - 1.0) / ((l - m) * (l - m)) +
                                (oppositeParity - 1.0) / ((m + l + 1.0) * (m + l + 1.0))) *
                               n_l * n_m * w * cosI / 8.0;
                }
            }
            at(m, N) = 2.0 * w * H * sinI / (n_m * pi);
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
        if (!SolveByGaussJordan(matrix, N, stride)) {
            *failed = 1;
            return;
        }
        for (int m = 0; m < kSeriesTerms; ++m)
            a[static_cast<size_t>(m)] = at(m, N);

        // Output points.
        int contactPoint = -1;
        for (int V = 0; V < kOutputPoints; ++V) {
            const double x = points[static_cast<size_t>(V)];
            if (sensorPoint[static_cast<size_t>(V)])
                b[816] = V;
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
                    curvature += a[static_cast<size_t>(m)] * n_m * n_m * pi * pi / (4.0 * H * H) *
                                 std::sin(n_m * pi * x / (2.0 * H));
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
        if (static_cast<int>(supports.size()) >= kMaxSupportsWithContacts) {
            *failed = 1;
            return;
        }
    }

    // The support list as it came in (contacts are not returned).
    *supportCount = passedCount;
    if (*doglegSeverity > 0.0)
        b[815] += H / *radius * P;
    else if (*doglegSeverity < 0.0)
        b[815] -= H / *radius * P;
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
