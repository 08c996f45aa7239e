#pragma once
// A bottom-hole assembly worked by hand as a continuous beam-column
// (Timoshenko, Strength of Materials, part I: statically indeterminate beams;
// Timoshenko and Gere, Theory of Elastic Stability, ch. 1 and 2: beam-columns
// and the column under its own weight; Lubinski and Woods' analysis of the
// bottom-hole assembly), independent of the program's sine series.
//
// The collar lies on the low side of a straight hole. u is the height of its
// centre line above the hole's low side and x the distance from the bit. The
// lateral share of the buoyed weight, q = w sin(inc), pushes it down; the
// axial force T(x) = T0 + t x (tension positive: T0 at the bit, minus the
// weight on bit, and t = w cos(inc), the weight of the collar below x) keeps
// it straight, so on every span between supports
//     E I u'''' - (T u')' = -q.
// Without axial force u is a quartic on every span; with it the equation is
// integrated by the classical fourth-order Runge-Kutta method in steps of
// 0.1 ft (exact for the quartic). The bit and every blade hold the beam
// pinned (no moment at the bit) at the height of their own centre; above the
// top blade the beam comes down to the wall and meets it tangentially: at the
// tangent point u = OD / 2, u' = 0 and no moment, u'' = 0, which fixes the
// span. The slope of the centre line, du/dx, is the tilt of a sensor against
// the hole axis: the sag of its inclination, negative where the collar droops
// toward the low side.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

struct HandBeamSupport {
    double x;      // ft from the bit
    double height; // ft above the low side
};

class HandBeam {
public:
    // `supports`: the bit (x 0) and the blades, bottom up; the collar's
    // centre on the wall at `wallHeight`; `q` lbf/ft, `ei` lbf ft^2; the axial
    // force `axialAtBit` + `axialPerFoot` x, lbf, tension positive.
    HandBeam(std::vector<HandBeamSupport> supports, double wallHeight, double q, double ei, double axialAtBit = 0.0,
             double axialPerFoot = 0.0)
        : m_supports(std::move(supports)), m_wall(wallHeight), m_q(q), m_ei(ei), m_t0(axialAtBit),
          m_t1(axialPerFoot) {}

    // The span at which the beam meets the wall with no moment: the curvature
    // at the top changes sign there, marched in 1 ft and halved 40 times.
    double TangentSpan() {
        double low = m_supports.back().x + 0.25;
        Solve(low);
        const double lowSign = Derivative(low, 2);
        double high = low;
        for (;;) {
            high = low + 1.0;
            Solve(high);
            if (Derivative(high, 2) * lowSign <= 0.0)
                break;
            low = high;
        }
        for (int i = 0; i < 40; ++i) {
            const double mid = (low + high) / 2.0;
            Solve(mid);
            (Derivative(mid, 2) * lowSign > 0.0 ? low : high) = mid;
        }
        Solve((low + high) / 2.0);
        return m_span;
    }

    // The beam with its top support held on the wall with no slope at
    // `span`, whatever its moment there.
    void Solve(double span) {
        m_span = span;
        m_knots.clear();
        std::vector<double> heights;
        for (const HandBeamSupport& s : m_supports) {
            m_knots.push_back(s.x);
            heights.push_back(s.height);
        }
        m_knots.push_back(span);
        heights.push_back(m_wall);
        const size_t spans = m_knots.size() - 1;
        const size_t n = 4 * spans;
        // Unknowns: u, u', u'', u''' at the foot of every span. At the head of
        // span j they give ends[j] = the state there, linear in them.
        std::vector<std::array<std::array<double, 5>, 4>> ends(spans);
        for (size_t j = 0; j < spans; ++j) {
            for (int k = 0; k <= 4; ++k) {
                State start{};
                if (k < 4)
                    start[static_cast<size_t>(k)] = 1.0;
                // Columns 0-3: the unit states without load; column 4: the
                // load from rest.
                const State end = Integrate(start, m_knots[j], m_knots[j + 1], k == 4);
                for (size_t d = 0; d < 4; ++d)
                    ends[j][d][static_cast<size_t>(k)] = end[d];
            }
        }
        std::vector<std::vector<double>> a;
        auto atFoot = [&](size_t j, int derivative, double value) {
            std::vector<double> row(n + 1, 0.0);
            row[4 * j + static_cast<size_t>(derivative)] = 1.0;
            row[n] = value;
            return row;
        };
        auto atHead = [&](size_t j, int derivative, double value) {
            std::vector<double> row(n + 1, 0.0);
            for (size_t k = 0; k < 4; ++k)
                row[4 * j + k] = ends[j][static_cast<size_t>(derivative)][k];
            row[n] = value - ends[j][static_cast<size_t>(derivative)][4];
            return row;
        };
        a.push_back(atFoot(0, 0, heights[0])); // the bit: at its height,
        a.push_back(atFoot(0, 2, 0.0));        // pinned
        for (size_t i = 1; i < spans; ++i) {   // a blade: at its height, slope and moment carried over
            a.push_back(atHead(i - 1, 0, heights[i]));
            a.push_back(atFoot(i, 0, heights[i]));
            for (int d = 1; d <= 2; ++d) {
                std::vector<double> below = atHead(i - 1, d, 0.0);
                const std::vector<double> above = atFoot(i, d, 0.0);
                for (size_t c = 0; c <= n; ++c)
                    below[c] -= above[c];
                a.push_back(below);
            }
        }
        a.push_back(atHead(spans - 1, 0, m_wall)); // the top: on the wall,
        a.push_back(atHead(spans - 1, 1, 0.0));    // along the hole axis
        for (size_t c = 0; c < n; ++c) {
            size_t pivot = c;
            for (size_t r = c + 1; r < n; ++r)
                if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                    pivot = r;
            std::swap(a[c], a[pivot]);
            for (size_t r = 0; r < n; ++r) {
                if (r == c)
                    continue;
                const double f = a[r][c] / a[c][c];
                for (size_t k = c; k <= n; ++k)
                    a[r][k] -= f * a[c][k];
            }
        }
        m_feet.assign(spans, State{});
        for (size_t r = 0; r < n; ++r)
            m_feet[r / 4][r % 4] = a[r][n] / a[r][r];
    }

    // d^derivative u / dx^derivative (derivative 0 to 3) at `x` of the last
    // span solved.
    double Derivative(double x, int derivative) const {
        size_t j = 0;
        while (j + 2 < m_knots.size() && x > m_knots[j + 1])
            ++j;
        return Integrate(m_feet[j], m_knots[j], x, true)[static_cast<size_t>(derivative)];
    }

    // du/dx in degrees at `x` of the last span solved.
    double SlopeDegrees(double x) const { return Derivative(x, 1) * 180.0 / 3.14159265358979323846; }

private:
    using State = std::array<double, 4>; // u, u', u'', u'''

    // E I u'''' = T u'' + t u' - q, from `from` to `to`.
    State Integrate(State s, double from, double to, bool loaded) const {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / 0.1)));
        const double h = (to - from) / steps;
        auto rate = [&](double x, const State& y) {
            const double fourth = ((m_t0 + m_t1 * x) * y[2] + m_t1 * y[1] - (loaded ? m_q : 0.0)) / m_ei;
            return State{y[1], y[2], y[3], fourth};
        };
        auto plus = [](const State& y, const State& k, double f) {
            return State{y[0] + f * k[0], y[1] + f * k[1], y[2] + f * k[2], y[3] + f * k[3]};
        };
        double x = from;
        for (int i = 0; i < steps; ++i) {
            const State k1 = rate(x, s);
            const State k2 = rate(x + h / 2.0, plus(s, k1, h / 2.0));
            const State k3 = rate(x + h / 2.0, plus(s, k2, h / 2.0));
            const State k4 = rate(x + h, plus(s, k3, h));
            for (size_t d = 0; d < 4; ++d)
                s[d] += h / 6.0 * (k1[d] + 2.0 * k2[d] + 2.0 * k3[d] + k4[d]);
            x += h;
        }
        return s;
    }

    std::vector<HandBeamSupport> m_supports;
    double m_wall;
    double m_q;
    double m_ei;
    double m_t0;
    double m_t1;
    double m_span = 0.0;
    std::vector<double> m_knots;
    std::vector<State> m_feet;
};
