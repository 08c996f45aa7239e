#pragma once
// Pipe strength and well physics: API burst and collapse ratings with the
// collapse regime, torsional yield, Lame hoop and radial stresses, bending,
// axial and helical-buckling stresses, von Mises equivalent stress and the
// triaxial ratings, shock and bending loads, a ballooning term, the static,
// circulating, cementing, drilling and production temperature profiles and the
// gas gradient from a Redlich-Kwong compressibility factor.
//
// A caller builds one, sets the members it needs, calls SetUnits and asks for
// one value after another; each call computes from the members only.
// Pressures are computed in psi and returned in the display pressure unit.
// An axial stress at or beyond yield gives the ratings the API ellipse gives
// there (see BurstRating); other impossible states (zero diameters) give an
// infinite or not-a-number result, which callers show.

#include <string>

class CCasing_Design {
public:
    CCasing_Design();
    virtual ~CCasing_Design();

    // Unit factors from the main window's length, pressure, temperature,
    // diameter and weight unit codes; a code of 0 or out of range leaves its
    // factor as it is. Also sets the torque divisor from m_nTorqueUnit.
    void SetUnits(int depthUnit, int pressureUnit, int temperatureUnit, int diameterUnit, int forceUnit);

    // Under tension the ratings follow the API ellipse of biaxial yield
    // (API 5C3 / TR 5C3) to its ends, never above the unloaded rating: the
    // burst rating is the API one (0.875 x 2 Yp t / D) up to yield, then
    // falls along the upper branch to Sa / Yp = 2 / sqrt(3) and is 0 beyond;
    // below yield the branch would raise it and is not taken. The collapse rating is
    // that of the equivalent grade of the axial stress and the pressure
    // inside (m_dInternalPressure) together, (Sa + pi) / Yp (API TR 5C3 /
    // ISO 10400), with tension, without it and under compression alike; it
    // is 0 from (Sa + pi) / Yp = 1 (every collapse regime then reads 0).
    // With no pressure inside it is the rating of the tension alone. Never
    // negative, never not a number.
    double BurstRating() const;
    // Under load the rating never rises as Sa + pi grows: it is the least
    // of the API ratings of every equivalent grade from the reduced yield
    // up to the pipe's own, and never above the yield-strength collapse of
    // the reduced yield, so it falls continuously to 0 at (Sa + pi) = Yp
    // (see the .cpp for the fits' low-grade range).
    // Sets m_strCollapseRegime (the regime the rating comes from);
    // kYieldedInTensionText once the axial stress has reached yield,
    // kYieldedWithPressureInsideText once the axial stress and the pressure
    // inside have.
    double CollapseRating();
    // A collapse rating given for the pipe unloaded (display unit: one the
    // engineer typed for a derated or proprietary pipe) under the axial
    // stress and the pressure inside: reduced in the proportion they reduce
    // the API rating, given x CollapseRating() / the API rating unloaded.
    // Unchanged where Sa + pi leaves the grade as it is; 0 from yield. Sets
    // m_strCollapseRegime as CollapseRating does.
    double CollapseRatingFrom(double unloadedRating);
    // The axial stress of a positive (tensile) axial load over the yield
    // strength, Sa / Yp; 0 without tension. The pressure inside takes no
    // part: it is the mark of a pipe pulled to yield.
    double TensionToYield() const;
    // The axial stress has reached the yield strength.
    bool YieldedInTension() const;
    // (Sa + pi) / Yp, the ratio the collapse rating's equivalent grade is
    // reduced by (Sa signed, tension positive; pi at least 0); 0 where the
    // two add up to no tension.
    double CollapseStressToYield() const;
    static constexpr const char* kYieldedInTensionText = "yielded in tension";
    static constexpr const char* kYieldedWithPressureInsideText = "yielded: axial stress + pressure inside";
    double YieldCollapse() const;
    double PlasticCollapse() const;
    double TransitionCollapse() const;
    double ElasticCollapse() const;
    // Pressure at which the von Mises stress of the bore reaches yield
    // under the axial stress: burst with nothing outside; collapse as the
    // equivalent external pressure pe - (1 - 2t/D) pi (API TR 5C3 /
    // ISO 10400) with the pressure inside m_dInternalPressure (a pressure
    // below 0 taken as none), the figure the collapse rating stands against.
    double TriaxialBurstRating() const;
    double TriaxialCollapseRating() const;

    // API collapse factors of m_dYieldStrength, or under an axial stress
    // and a pressure inside of the equivalent grade they leave (API 5C3).
    double CollapseFactorA() const;
    double CollapseFactorB() const;
    double CollapseFactorC() const;
    double CollapseFactorF() const;
    double CollapseFactorG() const;

    double TorsionalYield() const;
    double PolarMoment() const; // in^4
    // The pipe body's yield load, lbf: the steel's cross-section times its
    // yield strength (API 5C3: Py = 0.7854 (D^2 - d^2) Yp).
    double BodyYieldLoad() const;

    double HoopStress() const;
    double RadialStress() const;
    double BendingStress() const;
    double AxialStressAtOD() const;
    double AxialStressAtID() const;
    double BucklingStress() const;
    // Shear stress of the torque (m_dTorque in ft-lbs) at the wall where it
    // is the larger: T x 12 x r / J.
    double TorsionalStress() const;
    // Transverse shear stress of m_dShearForce (lbs) over the steel area:
    // 2 V / A, the peak of a thin-walled tube.
    double ShearStress() const;
    double VonMisesAtOD() const;
    double VonMisesAtID() const;
    double VonMisesStress() const;

    double ShockLoad(double runningSpeed, double unitWeight, double youngsModulus) const;
    double BendingForce(double youngsModulus, double doglegSeverity) const;

    // Temperatures at a true vertical depth in the display length unit. The
    // static line holds in the unit of m_dSurfaceTemperature; the others are
    // field correlations with Fahrenheit coefficients: degF in, degF out.
    double StaticTemperature(double trueVerticalDepth) const;
    double CirculatingTemperature(double trueVerticalDepth) const;
    double CementingBottomTemperature(double trueVerticalDepth) const;
    double CementingSurfaceTemperature(double trueVerticalDepth) const;
    double DrillingBottomTemperature(double trueVerticalDepth) const;
    double DrillingSurfaceTemperature(double trueVerticalDepth) const;
    double ProductionSurfaceTemperature(double trueVerticalDepth) const;

    // Gradient (psi/ft) at pressure (psi) and temperature (degrees F) of a gas
    // whose gravity is given as the gradient influxGradient (psi/ft) of a
    // liquid of the same relative density.
    // The pressure is absolute (psia), as the gas law takes it.
    double GasZFactor(double pressure, double temperature, double influxGradient) const;
    // The same at a gauge pressure (psig), the pressure every well pressure
    // here is: one atmosphere added, so that gas at the surface weighs
    // what it does at 14.696 psia, not nothing.
    double GasGradientAtGauge(double gaugePressure, double temperature, double influxGradient) const;

    double m_dTorque = 0.0;
    double m_dExternalPressure = 0.0;     // display pressure unit
    double m_dInternalPressure = 0.0;     // display pressure unit; also reduces the collapse rating
    double m_dShearForce = 0.0;
    double m_dDoglegFactor = 1.0;
    double m_dDogleg = 0.0;               // degrees per 100 length units
    double m_dOuterDiameter = 1.0;        // display diameter unit
    double m_dInnerDiameter = 0.5;
    double m_dYieldStrength = 10.0;       // psi
    double m_dAxialLoad = 0.0;            // display force unit, tension positive
    double m_dWaterDepth = 0.0;
    double m_dSurfaceTemperature = 65.0;
    double m_dWaterTempGradient = -1.0;   // per m_dGradientLength
    double m_dSeabedTemperature = -999.25; // exactly -999.25: onshore
    double m_dTempGradient = 1.4;         // per m_dGradientLength
    double m_dHoleDiameter = 5.0;         // display diameter unit
    double m_dGradientLength = 100.0;
    std::string m_strCollapseRegime;      // "Yield Strength", "Plastic", "Transition" or "Elastic"
    int m_nBuckling = 0;                  // 1: helically buckled
    int m_nTorqueUnit = 1;                // 1 kftlbs, 2 kNm, 3 ftlbs
    double m_dPi = 3.141592654;
    double m_dYoungsModulus = 30000000.0; // psi
    double m_dTemperatureFactor = 1.0;
    double m_dForceFactor = 1.0;
    double m_dDepthFactor = 1.0;
    double m_dPressureFactor = 1.0;       // psi per display pressure unit
    double m_dDiameterFactor = 1.0;       // in per display diameter unit
    double m_dTorqueFactor = 1.0;
    double m_dShearForceFactor = 1.0;

private:
    struct CollapseFactors {
        double a = 0.0, b = 0.0, c = 0.0, f = 0.0, g = 0.0;
    };
    static constexpr int kYieldRegime = 0;
    static constexpr int kPlasticRegime = 1;
    static constexpr int kTransitionRegime = 2;
    static constexpr int kElasticRegime = 3;
    struct RegimeCollapse {
        int regime = kYieldRegime;
        double psi = 0.0;
    };
    static int RegimeOf(double yield, const CollapseFactors& k, double diameterToWall);
    static double RegimeCollapseOf(int regime, double yield, const CollapseFactors& k, double diameterToWall);
    static RegimeCollapse ApiCollapseOf(double yield, double diameterToWall);
    static RegimeCollapse LeastApiCollapse(double low, double high, double diameterToWall);
    static CollapseFactors FactorsOf(double yield);
    CollapseFactors Factors() const;
    double Od() const;
    double Id() const;
    double Wall() const;
    double DiameterToWall() const;
    double SteelArea() const;
    double SecondMoment() const;
    double AxialStress() const;
    double Curvature() const;
    double CollapseAxialStress() const;
    bool CollapseStrengthSpent() const;
    double ReducedYieldAt(double ratio) const;
    double ReducedYield() const;
    static double YieldCollapseOf(double yield, double diameterToWall);
    static double PlasticCollapseOf(double yield, const CollapseFactors& k, double diameterToWall);
    static double TransitionCollapseOf(double yield, const CollapseFactors& k, double diameterToWall);
    static double ElasticCollapseOf(double diameterToWall);
    double BucklingTerm(double wallRadius) const;
    double HoopStressAt(bool outerWall) const;
    double VonMisesAt(bool outerWall) const;
    double TriaxialRating(bool burst) const;
};
