#include "engines/hydraulics/CCasing_Design.h"

#include "base/Units.h"
#include "engines/hydraulics/TubularFormulas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double kCasingOnshore = -999.25;
// Degrees per 100 ft to radians per inch: 100 x 12 x 180 / pi.
constexpr double kCasingDegreesPer100FtPerRadianPerInch = 68754.9;
constexpr double kCasingElasticCollapse = 46.95e6;
// Methane's critical temperature (K) and pressure (bar).
constexpr double kCasingCriticalTemperature = 190.8;
constexpr double kCasingCriticalPressure = 45.79;
constexpr double kCasingAirMolarMass = 28.967;  // lb/lbmol
constexpr double kCasingGasConstant = 10.732;   // psia ft^3 / (lbmol degR)
} // namespace

CCasing_Design::CCasing_Design() = default;

CCasing_Design::~CCasing_Design() = default;

void CCasing_Design::SetUnits(int depthUnit, int pressureUnit, int temperatureUnit, int diameterUnit,
                              int forceUnit) {
    if (depthUnit >= 1 && depthUnit <= 3)
        m_dDepthFactor = Units::FeetPerLengthUnit(depthUnit);
    if (pressureUnit >= 1 && pressureUnit <= 3)
        m_dPressureFactor = Units::PsiPerPressureUnit(pressureUnit);
    if (temperatureUnit == 1)
        m_dTemperatureFactor = Units::kKelvinPerRankine;
    else if (temperatureUnit == 2)
        m_dTemperatureFactor = 1.0;
    if (diameterUnit == 1 || diameterUnit == 2)
        m_dDiameterFactor = Units::InchesPerDiameterUnit(diameterUnit);
    if (forceUnit == 1) {
        m_dForceFactor = 1.0;
        m_dShearForceFactor = 1.0;
    } else if (forceUnit == 2) {
        m_dForceFactor = Units::kPoundsPerTonne;
        m_dShearForceFactor = Units::kNewtonsPerPound;
    } else if (forceUnit == 3) {
        m_dForceFactor = Units::kPoundsPerKdaN;
        m_dShearForceFactor = Units::kNewtonsPerPound;
    }
    if (m_nTorqueUnit == 1)
        m_dTorqueFactor = 1.0;
    else if (m_nTorqueUnit == 2)
        m_dTorqueFactor = Units::kKiloFootPoundsPerKiloNewtonMetre;
    else if (m_nTorqueUnit == 3)
        m_dTorqueFactor = 1.0 / Units::kPoundsPerKip;
}

// ---- geometry -------------------------------------------------------------------

double CCasing_Design::Od() const { return m_dOuterDiameter * m_dDiameterFactor; }
double CCasing_Design::Id() const { return m_dInnerDiameter * m_dDiameterFactor; }
double CCasing_Design::Wall() const { return (m_dOuterDiameter - m_dInnerDiameter) * 0.5 * m_dDiameterFactor; }
double CCasing_Design::DiameterToWall() const { return Od() / Wall(); }
double CCasing_Design::SteelArea() const { return m_dPi * 0.25 * (Od() * Od() - Id() * Id()); }
double CCasing_Design::PolarMoment() const { return m_dPi / 32.0 * (std::pow(Od(), 4) - std::pow(Id(), 4)); }
double CCasing_Design::SecondMoment() const { return m_dPi / 64.0 * (std::pow(Od(), 4) - std::pow(Id(), 4)); }
double CCasing_Design::AxialStress() const { return m_dAxialLoad * m_dForceFactor / SteelArea(); }
double CCasing_Design::Curvature() const {
    return m_dDogleg * m_dDoglegFactor / kCasingDegreesPer100FtPerRadianPerInch;
}

double CCasing_Design::TensionToYield() const {
    if (!(m_dAxialLoad * m_dForceFactor > 0.0))
        return 0.0;
    return AxialStress() / m_dYieldStrength;
}

bool CCasing_Design::YieldedInTension() const { return TensionToYield() >= 1.0; }

// The axial stress the collapse rating is reduced by, in psi: the axial
// stress (tension positive, compression negative) plus the pressure inside.
// At the bore, where a collapsing pipe yields first, the radial stress is
// -pi, so the axial stress stands Sa + pi above it and the equivalent grade
// is that of Sa + pi (API TR 5C3 / ISO 10400, collapse under axial stress
// and internal pressure). A pressure inside below atmospheric is taken as
// none: it would credit the pipe with strength the tension takes away.
double CCasing_Design::CollapseAxialStress() const {
    const double force = m_dAxialLoad * m_dForceFactor;
    const double axial = force != 0.0 ? AxialStress() : 0.0;
    return axial + std::max(m_dInternalPressure * m_dPressureFactor, 0.0);
}

double CCasing_Design::CollapseStressToYield() const {
    const double stress = CollapseAxialStress();
    if (!(stress > 0.0))
        return 0.0;
    return stress / m_dYieldStrength;
}

bool CCasing_Design::CollapseStrengthSpent() const { return CollapseStressToYield() >= 1.0; }

// Yield strength of the axial-stress equivalent grade (the API ellipse of
// biaxial yield, API 5C3 / TR 5C3): Yp (sqrt(1 - 0.75 r^2) - 0.5 r) with
// r = (Sa + pi) / Yp. It reaches 0 where Sa + pi reaches yield and stays 0
// beyond: the ellipse leaves no hoop compression there (between r = 1 and
// 2 / sqrt(3) the formula goes negative, beyond it the root is of a
// negative number). Where compression outweighs the pressure inside the
// grade keeps its yield: the ellipse's gain in that quadrant is not
// credited.
double CCasing_Design::ReducedYieldAt(double ratio) const {
    if (!(ratio > 0.0))
        return m_dYieldStrength;
    if (!(ratio < 1.0))
        return 0.0;
    return (std::sqrt(1.0 - 0.75 * ratio * ratio) - 0.5 * ratio) * m_dYieldStrength;
}

double CCasing_Design::ReducedYield() const { return ReducedYieldAt(CollapseStressToYield()); }

// ---- burst and collapse ---------------------------------------------------------

double CCasing_Design::BurstRating() const {
    const double barlow = 2.0 * m_dYieldStrength * Wall() / Od();
    if (m_dAxialLoad * m_dForceFactor <= 0.0)
        return 0.875 * barlow / m_dPressureFactor;
    // Tension earns no burst strength: below yield the ellipse's upper
    // branch, 0.5 r + sqrt(1 - 0.75 r^2), stands above 1 (up to 15 % more at
    // r = 0.58) and is not taken; the API rating, Barlow on 87.5 % of the
    // wall, stands (API 5C3; Bourgoyne et al., Applied Drilling Engineering,
    // ch. 7, take no credit for tension in burst). Past yield the branch
    // falls below 1 and lowers the rating, and it ends at r = 2 / sqrt(3),
    // where the axial stress alone is beyond yield whatever the hoop stress:
    // the pipe holds no pressure there.
    const double ratio = TensionToYield();
    const double root = 1.0 - 0.75 * ratio * ratio;
    if (!(root >= 0.0))
        return 0.0;
    return std::min(1.0, std::sqrt(root) + 0.5 * ratio) * 0.875 * barlow / m_dPressureFactor;
}

// The API collapse factors of a yield strength (psi).
CCasing_Design::CollapseFactors CCasing_Design::FactorsOf(double y) {
    CollapseFactors k;
    k.a = 2.8762 + 0.10679e-5 * y + 0.21301e-10 * y * y - 0.53132e-16 * y * y * y;
    k.b = 0.026233 + 0.50609e-6 * y;
    k.c = -465.93 + 0.030867 * y - 0.10483e-7 * y * y + 0.36989e-13 * y * y * y;
    const double q = k.b / k.a;
    const double s = 3.0 * q / (2.0 + q);
    k.f = kCasingElasticCollapse * s * s * s / (y * (s - q) * (1.0 - s) * (1.0 - s));
    k.g = k.f * k.b / k.a;
    return k;
}

// Under tension the pipe collapses as a pipe of the axial-stress equivalent
// grade would (API 5C3): every factor, the limits between the regimes and
// the regime itself follow from the reduced yield, not from the grade.
CCasing_Design::CollapseFactors CCasing_Design::Factors() const { return FactorsOf(ReducedYield()); }

double CCasing_Design::CollapseFactorA() const { return Factors().a; }
double CCasing_Design::CollapseFactorB() const { return Factors().b; }
double CCasing_Design::CollapseFactorC() const { return Factors().c; }
double CCasing_Design::CollapseFactorF() const { return Factors().f; }
double CCasing_Design::CollapseFactorG() const { return Factors().g; }

// The regime pressures (psi) of a yield strength and its factors at a D/t.
double CCasing_Design::YieldCollapseOf(double yield, double dt) { return 2.0 * yield * (dt - 1.0) / (dt * dt); }
double CCasing_Design::PlasticCollapseOf(double yield, const CollapseFactors& k, double dt) {
    return yield * (k.a / dt - k.b) - k.c;
}
double CCasing_Design::TransitionCollapseOf(double yield, const CollapseFactors& k, double dt) {
    return yield * (k.f / dt - k.g);
}
double CCasing_Design::ElasticCollapseOf(double dt) { return kCasingElasticCollapse / (dt * (dt - 1.0) * (dt - 1.0)); }

namespace {
constexpr const char* kCasingRegimeNames[] = {"Yield Strength", "Plastic", "Transition", "Elastic"};
// The yields (psi) between the reduced yield and the grade's are searched on
// a grid of this many steps of the grade's yield, the least of each stretch
// between two points then sought where the regimes change or a curve turns.
constexpr int kCasingLeastCollapseSteps = 1024;
constexpr int kCasingBisections = 200;
} // namespace

int CCasing_Design::RegimeOf(double yield, const CollapseFactors& k, double dt) {
    const double a = k.a, b = k.b, c = k.c, f = k.f, g = k.g;
    const double yieldLimit = (std::sqrt((a - 2.0) * (a - 2.0) + 8.0 * (b + c / yield)) + (a - 2.0)) /
                              (2.0 * (b + c / yield));
    const double plasticLimit = yield * (a - f) / (c + yield * (b - g));
    const double transitionLimit = (2.0 + b / a) / (3.0 * b / a);
    if (dt <= yieldLimit)
        return kYieldRegime;
    if (dt <= plasticLimit)
        return kPlasticRegime;
    if (dt <= transitionLimit)
        return kTransitionRegime;
    return kElasticRegime;
}

double CCasing_Design::RegimeCollapseOf(int regime, double yield, const CollapseFactors& k, double dt) {
    switch (regime) {
    case kYieldRegime: return YieldCollapseOf(yield, dt);
    case kPlasticRegime: return PlasticCollapseOf(yield, k, dt);
    case kTransitionRegime: return TransitionCollapseOf(yield, k, dt);
    default: return ElasticCollapseOf(dt);
    }
}

CCasing_Design::RegimeCollapse CCasing_Design::ApiCollapseOf(double yield, double dt) {
    const CollapseFactors k = FactorsOf(yield);
    const int regime = RegimeOf(yield, k, dt);
    return {regime, RegimeCollapseOf(regime, yield, k, dt)};
}

// The least API collapse pressure of the grades from `low` up to `high`
// (psi) at a D/t. Within one regime each formula is smooth in the yield, so
// the least lies at an end, where the regime changes (the one-sided values
// there, the formulas part where the limits have lost their order) or where
// a curve turns; the grid finds the changes and turns, bisection and a
// golden-section search place them. The grid is fixed by `high` alone, so a
// lower `low` only adds yields to the search and never finds more.
CCasing_Design::RegimeCollapse CCasing_Design::LeastApiCollapse(double low, double high, double dt) {
    struct Point {
        double yield;
        RegimeCollapse at;
    };
    auto at = [dt](double yield) { return Point{yield, ApiCollapseOf(yield, dt)}; };
    auto lessOf = [](const RegimeCollapse& a, const RegimeCollapse& b) {
        return b.psi < a.psi || std::isnan(a.psi) ? b : a;
    };

    const double step = high / kCasingLeastCollapseSteps;
    std::vector<Point> points{at(low)};
    for (int i = static_cast<int>(std::floor(low / step)) + 1; i * step < high; ++i) {
        const Point next = at(i * step);
        const Point& last = points.back();
        if (next.at.regime != last.at.regime) {
            // The change of regime: both sides of it.
            double below = last.yield, above = next.yield;
            for (int k = 0; k < kCasingBisections; ++k) {
                const double middle = 0.5 * (below + above);
                if (!(middle > below && middle < above))
                    break;
                (RegimeOf(middle, FactorsOf(middle), dt) == last.at.regime ? below : above) = middle;
            }
            points.push_back(at(below));
            points.push_back(at(above));
        }
        points.push_back(next);
    }
    points.push_back(at(high));

    RegimeCollapse least = points.front().at;
    for (const Point& p : points)
        least = lessOf(least, p.at);
    // A curve that turns between grid points: its bottom.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Point &before = points[i - 1], &here = points[i], &after = points[i + 1];
        const int regime = here.at.regime;
        if (before.at.regime != regime || after.at.regime != regime || !(here.at.psi < before.at.psi) ||
            !(here.at.psi <= after.at.psi))
            continue;
        auto curve = [regime, dt](double yield) { return RegimeCollapseOf(regime, yield, FactorsOf(yield), dt); };
        constexpr double kGolden = 0.6180339887498949;
        double left = before.yield, right = after.yield;
        double x1 = right - kGolden * (right - left), x2 = left + kGolden * (right - left);
        double f1 = curve(x1), f2 = curve(x2);
        for (int k = 0; k < kCasingBisections && right - left > 1e-9 * high; ++k) {
            if (f1 < f2) {
                right = x2;
                x2 = x1;
                f2 = f1;
                x1 = right - kGolden * (right - left);
                f1 = curve(x1);
            } else {
                left = x1;
                x1 = x2;
                f1 = f2;
                x2 = left + kGolden * (right - left);
                f2 = curve(x2);
            }
        }
        least = lessOf(least, {regime, std::min(f1, f2)});
    }
    return least;
}

double CCasing_Design::CollapseRating() {
    const double ratio = CollapseStressToYield();
    if (ratio >= 1.0) {
        // No hoop compression is left on the ellipse: the pipe collapses
        // under any external load.
        m_strCollapseRegime = YieldedInTension() ? kYieldedInTensionText : kYieldedWithPressureInsideText;
        return 0.0;
    }
    const double dt = DiameterToWall();
    if (!(ratio > 0.0)) {
        const RegimeCollapse unloaded = ApiCollapseOf(m_dYieldStrength, dt);
        m_strCollapseRegime = kCasingRegimeNames[unloaded.regime];
        return unloaded.psi / m_dPressureFactor;
    }
    // Under load the rating never rises as the load grows. The API factor
    // fits hold for grades down to about 17 ksi; below it (Sa + pi near
    // yield) their regime limits lose their order and the plastic and
    // transition formulas rise as the grade falls (the plastic one towards
    // -C = 465.93 psi at no yield), so a pipe of a lower equivalent grade
    // would rate above one of a higher: a 20 in 94 lb/ft K-55 with 1,000 psi
    // inside by 6.5 % between Sa 0.85 and 0.867 Yp, a 7 in x 6.76 in 55 ksi
    // tube at 0.9 Yp 34 % above its unloaded rating. The rating is the least
    // of the API ratings of every equivalent grade between this one and the
    // pipe's own, the ratings at every smaller Sa + pi, and never above the
    // yield-strength collapse of the equivalent grade, the pressure that
    // yields the bore, above which no pipe of any D/t holds (API 5C3); that
    // falls with the reduced yield, continuously to 0 at (Sa + pi) = Yp.
    const double yield = ReducedYieldAt(ratio);
    RegimeCollapse rating = LeastApiCollapse(yield, m_dYieldStrength, dt);
    const double bore = YieldCollapseOf(yield, dt);
    if (!(rating.psi <= bore))
        rating = {kYieldRegime, bore};
    m_strCollapseRegime = kCasingRegimeNames[rating.regime];
    return std::max(rating.psi, 0.0) / m_dPressureFactor;
}

double CCasing_Design::CollapseRatingFrom(double unloadedRating) {
    const double dt = DiameterToWall();
    const double unloaded = ApiCollapseOf(m_dYieldStrength, dt).psi / m_dPressureFactor;
    const double loaded = CollapseRating();
    if (!(CollapseStressToYield() > 0.0))
        return unloadedRating;
    // Without a positive unloaded API rating there is no proportion to take:
    // the lesser of the two figures stands.
    if (!(unloaded > 0.0) || !std::isfinite(loaded))
        return std::min(unloadedRating, loaded);
    return unloadedRating * (loaded / unloaded);
}

double CCasing_Design::YieldCollapse() const {
    if (CollapseStrengthSpent())
        return 0.0;
    return YieldCollapseOf(ReducedYield(), DiameterToWall()) / m_dPressureFactor;
}

double CCasing_Design::PlasticCollapse() const {
    if (CollapseStrengthSpent())
        return 0.0;
    const double yield = ReducedYield();
    return PlasticCollapseOf(yield, FactorsOf(yield), DiameterToWall()) / m_dPressureFactor;
}

double CCasing_Design::TransitionCollapse() const {
    if (CollapseStrengthSpent())
        return 0.0;
    const double yield = ReducedYield();
    return TransitionCollapseOf(yield, FactorsOf(yield), DiameterToWall()) / m_dPressureFactor;
}

double CCasing_Design::ElasticCollapse() const {
    if (CollapseStrengthSpent())
        return 0.0;
    return ElasticCollapseOf(DiameterToWall()) / m_dPressureFactor;
}

// Pressure at which the von Mises stress of the bore reaches yield under
// the current axial stress. Burst: the pressure inside with none outside.
// Collapse with a pressure inside pi: von Mises is blind to a pressure all
// round, so taking pi off the three stresses leaves the bore as an empty
// pipe's under the axial stress Sa + pi and the outside pressure pe - pi;
// the root is that pe - pi, and pe - (1 - 2t/D) pi = (pe - pi) + 2 pi / (D/t)
// the equivalent external pressure it is rated as.
double CCasing_Design::TriaxialRating(bool burst) const {
    const double m = DiameterToWall();
    const double e = m * m / (2.0 * (m - 1.0));
    const double inside = burst ? 0.0 : std::max(m_dInternalPressure * m_dPressureFactor, 0.0);
    const double sa = AxialStress() + inside;
    const double b = burst ? (2.0 - e) * sa : sa * e;
    const double c = burst ? e * e - e + 1.0 : e * e;
    const double root = (std::sqrt(b * b - 4.0 * c * (sa * sa - m_dYieldStrength * m_dYieldStrength)) - b) / (2.0 * c);
    return (root + 2.0 * inside / m) / m_dPressureFactor;
}

double CCasing_Design::TriaxialBurstRating() const { return TriaxialRating(true); }
double CCasing_Design::TriaxialCollapseRating() const { return TriaxialRating(false); }

double CCasing_Design::BodyYieldLoad() const {
    return std::numbers::pi / 4.0 * (Od() * Od() - Id() * Id()) * m_dYieldStrength;
}

double CCasing_Design::TorsionalYield() const {
    const double sa = AxialStress();
    const double yield = m_dAxialLoad == 0.0 ? m_dYieldStrength
                                             : std::sqrt(m_dYieldStrength * m_dYieldStrength - sa * sa);
    return 0.096167 * PolarMoment() * yield / Od() / m_dTorqueFactor;
}

// ---- stresses -------------------------------------------------------------------

double CCasing_Design::HoopStressAt(bool outerWall) const {
    const double ro2 = Od() * Od() / 4.0;
    const double ri2 = Id() * Id() / 4.0;
    const double pi = m_dInternalPressure * m_dPressureFactor;
    const double po = m_dExternalPressure * m_dPressureFactor;
    if (outerWall)
        return (2.0 * ri2 * pi - po * (ro2 + ri2)) / (ro2 - ri2);
    return (pi * (ro2 + ri2) - 2.0 * ro2 * po) / (ro2 - ri2);
}

double CCasing_Design::HoopStress() const {
    return std::fmax(HoopStressAt(false), HoopStressAt(true)) / m_dPressureFactor;
}

double CCasing_Design::RadialStress() const {
    return std::fabs(m_dExternalPressure) > std::fabs(m_dInternalPressure) ? -m_dExternalPressure
                                                                          : -m_dInternalPressure;
}

double CCasing_Design::BendingStress() const {
    const double outer = Od() / 2.0 * m_dYoungsModulus * Curvature() / m_dPressureFactor;
    const double inner = Id() / 2.0 * m_dYoungsModulus * Curvature() / m_dPressureFactor;
    return std::fabs(outer) >= std::fabs(inner) ? outer : inner;
}

// Bending stress of a helically buckled pipe at a wall radius (+ro outer,
// -ri inner), psi: r rc |F| / (2 I), rc the radial clearance to the hole.
double CCasing_Design::BucklingTerm(double wallRadius) const {
    if (m_nBuckling != 1)
        return 0.0;
    const double clearance = (m_dHoleDiameter * m_dDiameterFactor - Od()) * 0.5;
    return wallRadius * clearance * std::fabs(m_dAxialLoad * m_dForceFactor) / (2.0 * SecondMoment());
}

double CCasing_Design::AxialStressAtOD() const {
    const double ro = Od() / 2.0;
    return (AxialStress() + ro * m_dYoungsModulus * Curvature() + BucklingTerm(ro)) / m_dPressureFactor;
}

double CCasing_Design::AxialStressAtID() const {
    const double ri = Id() / 2.0;
    return (AxialStress() + ri * m_dYoungsModulus * Curvature() + BucklingTerm(-ri)) / m_dPressureFactor;
}

double CCasing_Design::BucklingStress() const {
    if (m_nBuckling != 1)
        return 0.0;
    const double outer = BucklingTerm(Od() / 2.0);
    const double inner = BucklingTerm(-Id() / 2.0);
    return (std::fabs(outer) >= std::fabs(inner) ? outer : inner) / m_dPressureFactor;
}

double CCasing_Design::TorsionalStress() const {
    const double outer = 12.0 * m_dTorque * (Od() / 2.0) / PolarMoment();
    const double inner = 12.0 * m_dTorque * (Id() / 2.0) / PolarMoment();
    return std::fmax(outer, inner) / m_dPressureFactor;
}

double CCasing_Design::ShearStress() const {
    return 2.0 * m_dShearForce * m_dShearForceFactor / SteelArea() / m_dPressureFactor;
}

double CCasing_Design::VonMisesAt(bool outerWall) const {
    const double pf = m_dPressureFactor;
    const double axial = (outerWall ? AxialStressAtOD() : AxialStressAtID()) * pf;
    const double radial = outerWall ? -m_dExternalPressure * pf : -m_dInternalPressure * pf;
    const double hoop = HoopStressAt(outerWall);
    const double radius = (outerWall ? Od() : Id()) / 2.0;
    const double torsion = radius * 12.0 * m_dTorque / PolarMoment();
    const double shear = 2.0 * m_dShearForce * m_dShearForceFactor / SteelArea();
    const double sum = (axial - radial) * (axial - radial) + (radial - hoop) * (radial - hoop) +
                       (hoop - axial) * (hoop - axial) + 6.0 * torsion * torsion + 6.0 * shear * shear;
    // sqrt(sum / 2): the stress at which the same state of strain energy of
    // distortion yields in a tensile test
    return std::sqrt(0.5 * sum) / pf;
}

double CCasing_Design::VonMisesAtOD() const { return VonMisesAt(true); }
double CCasing_Design::VonMisesAtID() const { return VonMisesAt(false); }
double CCasing_Design::VonMisesStress() const { return std::fmax(VonMisesAtOD(), VonMisesAtID()); }

// ---- loads ----------------------------------------------------------------------

// Stress wave of a sudden stop: v x sqrt(E x As x w / g), with the running
// speed in ft/min, the weight per foot in lb/ft and g = 32.174 ft/s^2 (lbf).
double CCasing_Design::ShockLoad(double runningSpeed, double unitWeight, double youngsModulus) const {
    constexpr double kGravity = 32.174; // ft/s^2
    const double product = youngsModulus * SteelArea() * unitWeight / kGravity;
    return runningSpeed / 60.0 * std::sqrt(std::max(0.0, product));
}

double CCasing_Design::BendingForce(double youngsModulus, double doglegSeverity) const {
    return 7.272e-6 * youngsModulus * doglegSeverity * SteelArea() * Od();
}

// ---- temperatures ---------------------------------------------------------------

double CCasing_Design::StaticTemperature(double trueVerticalDepth) const {
    const double tvd = trueVerticalDepth;
    const double h = m_dGradientLength;
    if (m_dSeabedTemperature == kCasingOnshore)
        return m_dSurfaceTemperature + m_dTempGradient / h * tvd;
    if (tvd < m_dWaterDepth)
        return m_dSurfaceTemperature + tvd / h * m_dWaterTempGradient;
    return m_dSurfaceTemperature + m_dWaterDepth / h * m_dWaterTempGradient +
           m_dTempGradient / h * (tvd - m_dWaterDepth);
}

// Bottom-hole circulating temperature from the static one (API's fit for
// muds circulated at bottom; temperatures in degF, gradient in degF/100 ft).
double CCasing_Design::CirculatingTemperature(double trueVerticalDepth) const {
    const double g = m_dTempGradient;
    return (1.342 - 0.2228 * g) * StaticTemperature(trueVerticalDepth) + 33.54 * g - 102.1;
}

double CCasing_Design::CementingBottomTemperature(double trueVerticalDepth) const {
    const double circulating = CirculatingTemperature(trueVerticalDepth);
    return circulating + 0.25 * (StaticTemperature(trueVerticalDepth) - circulating);
}

double CCasing_Design::CementingSurfaceTemperature(double trueVerticalDepth) const {
    return m_dSurfaceTemperature + 0.3 * (CementingBottomTemperature(trueVerticalDepth) - m_dSurfaceTemperature);
}

double CCasing_Design::DrillingBottomTemperature(double trueVerticalDepth) const {
    return 0.95 * StaticTemperature(trueVerticalDepth);
}

double CCasing_Design::DrillingSurfaceTemperature(double trueVerticalDepth) const {
    return 0.9 * StaticTemperature(trueVerticalDepth) -
           0.8 * m_dTempGradient / m_dGradientLength * 0.66666 * trueVerticalDepth;
}

double CCasing_Design::ProductionSurfaceTemperature(double trueVerticalDepth) const {
    return 0.95 * StaticTemperature(trueVerticalDepth) -
           0.5 * m_dTempGradient / m_dGradientLength * 0.66666 * trueVerticalDepth;
}

// ---- gas ------------------------------------------------------------------------

double CCasing_Design::GasZFactor(double pressure, double temperature, double influxGradient) const {
    // Redlich-Kwong with methane's critical constants, reduced in K and bar.
    const double rankine = temperature + Units::kRankineAtZeroFahrenheit;
    const double kelvin = rankine * Units::kKelvinPerRankine;
    double reducedTemperature = kelvin / kCasingCriticalTemperature;
    if (reducedTemperature == 0.0)
        reducedTemperature = 0.000001;
    const double reducedPressure = pressure / Units::kPsiPerBar / kCasingCriticalPressure;
    const double a = 0.42747 * reducedPressure / std::pow(reducedTemperature, 2.5);
    const double b = 0.08664 * reducedPressure / reducedTemperature;
    const double z = SolveCubicLargestRoot(1.0, -1.0, a - b - b * b, -a * b);

    // Real-gas density in field units: rho = p M / (z R T), psia and degR
    // with R = 10.732, giving lb/ft^3; then as a gradient through ppg.
    const double gravity = influxGradient / Units::kPsiPerFootPerPpg / Units::kPpgPerSg;
    const double density = gravity * kCasingAirMolarMass * pressure / (z * kCasingGasConstant * rankine);
    return density * Units::kPpgPerLbsPerFt3 * Units::kPsiPerFootPerPpg;
}

double CCasing_Design::GasGradientAtGauge(double gaugePressure, double temperature, double influxGradient) const {
    return GasZFactor(gaugePressure + Units::kPsiPerAtmosphere, temperature, influxGradient);
}
