/*
 * Steps the axial load along a pipe string element by element with a soft-string model, and
 * provides the side-force, azimuth and TVD helpers for it. The step functions form a chain: each
 * outer one prepares inclination terms and hands them to the next, down to the one that updates
 * the tension. Tension and friction are passed by reference and carry from one call to the next,
 * so elements must be stepped in order along the string. Angles are in radians.
 */
#include "engines/torque_drag/CTorqueandDrag.h"

#include "engines/hydraulics/CCementing.h"
#include "engines/surveys/SurveyStation.h"
#include "engines/torque_drag/TorqueDragConstants.h"

#include <algorithm>
#include <cmath>

CTorqueandDrag::CTorqueandDrag() = default;

CTorqueandDrag::~CTorqueandDrag() = default;

// Entry for callers that hold the inclination itself. Callers that already have its sine and
// cosine, or the finished weight terms, can enter further down the chain with the same result.
void CTorqueandDrag::StepSoftString(double& tension, double& effectiveTension, double weightDivisor, double inclination,
                                    double weightFactor, double& frictionForce, double pointLoad,
                                    double directionalLoad, double subtractedLoad, double addedLoad,
                                    double azimuthChange, double inclinationChange, double frictionFactor,
                                    double& effectiveTensionCopy, double subtractedLoadM, int direction,
                                    double frictionShare, double tensionOffset, double centralizerDrag,
                                    double elementWeight) {
    StepSoftStringSinCos(tension, effectiveTension, weightDivisor, std::sin(inclination), std::cos(inclination),
                         weightFactor, frictionForce, pointLoad, directionalLoad, subtractedLoad, addedLoad,
                         azimuthChange, inclinationChange, frictionFactor, effectiveTensionCopy, subtractedLoadM,
                         direction, frictionShare, tensionOffset, centralizerDrag, elementWeight);
}

void CTorqueandDrag::StepSoftStringSinCos(double& tension, double& effectiveTension, double weightDivisor,
                                          double sinInclination, double cosInclination, double weightFactor,
                                          double& frictionForce, double pointLoad, double directionalLoad,
                                          double subtractedLoad, double addedLoad, double azimuthChange,
                                          double inclinationChange, double frictionFactor,
                                          double& effectiveTensionCopy, double subtractedLoadM, int direction,
                                          double frictionShare, double tensionOffset, double centralizerDrag,
                                          double elementWeight) {
    // Only the axial term is divided by weightDivisor. With an element weight of 900, a divisor of
    // 0.9, a factor of 1 and 60 degrees of inclination, the axial term is 1000 * 0.5 = 500 and the
    // lateral term 900 * 0.866 = 779. A divisor of 0 leaves the weight undivided.
    StepSoftStringTerms(tension, effectiveTension, SafeDivide(elementWeight, weightDivisor) * weightFactor * cosInclination,
                        elementWeight * weightFactor * sinInclination, sinInclination, frictionForce, pointLoad,
                        directionalLoad, subtractedLoad, addedLoad, azimuthChange, inclinationChange, frictionFactor,
                        effectiveTensionCopy, subtractedLoadM, direction, frictionShare, tensionOffset, centralizerDrag);
}

void CTorqueandDrag::StepSoftStringTerms(double& tension, double& effectiveTension, double axialTerm,
                                         double lateralTerm, double sinInclination, double& frictionForce,
                                         double pointLoad, double directionalLoad, double subtractedLoad,
                                         double addedLoad, double azimuthChange, double inclinationChange,
                                         double frictionFactor, double& effectiveTensionCopy, double subtractedLoadM,
                                         int direction, double frictionShare, double tensionOffset,
                                         double centralizerDrag) {
    // The order matters: this adds the friction left by the previous call, and only then is
    // frictionForce replaced using the new effective tension. Friction of an element therefore
    // reaches the tension one step later, and the caller must set a starting value before the
    // first element.
    StepSoftStringTension(tension, effectiveTension, axialTerm, frictionForce, pointLoad, directionalLoad,
                          subtractedLoad, addedLoad, effectiveTensionCopy, subtractedLoadM, direction, centralizerDrag);

    // The normal force takes the weight that presses the pipe on the low
    // side, which buoyancy has already reduced, not the air weight of the
    // axial term.
    const double shifted = effectiveTension + tensionOffset;
    // The weight and the bending in the vertical plane act along the same line, so they add with
    // their signs and can cancel: a lateral term of 100 with a shifted tension of 1000 and an
    // inclination change of -0.1 gives 0. The turn acts at right angles to them and is combined by
    // the root.
    const double inPlane = lateralTerm + shifted * inclinationChange;
    const double outOfPlane = shifted * azimuthChange * sinInclination;
    const double normalForce = std::sqrt(inPlane * inPlane + outOfPlane * outOfPlane);
    // The normal force is never negative, so with positive factors the sign of the friction comes
    // from direction alone.
    const double friction = normalForce * frictionFactor * direction * frictionShare;
    // A not-a-number is dropped here because the next call would add it to the tension, and it
    // would then spread through the rest of the string.
    frictionForce = std::isnan(friction) ? 0.0 : friction;
}

void CTorqueandDrag::StepSoftStringTension(double& tension, double& effectiveTension, double axialTerm,
                                           double frictionForce, double pointLoad, double directionalLoad,
                                           double subtractedLoad, double addedLoad, double& effectiveTensionCopy,
                                           double subtractedLoadM, int direction, double centralizerDrag) {
    // The point load counts the same whichever way the string moves, while the directional load
    // and the centralizer drag change sign with direction. With tension 1000, axial term 50,
    // friction -10, no point load, direction -1 and loads of 5 and 2 the result is 1000 + 50 - 10
    // - 5 - 2 = 1033.
    tension = tension + axialTerm + frictionForce + pointLoad + direction * directionalLoad + direction * centralizerDrag;
    // Worked out afresh from the tension in each step and never fed back into it, so the added and
    // subtracted loads do not accumulate from element to element.
    effectiveTension = tension + addedLoad - subtractedLoad - subtractedLoadM;
    effectiveTensionCopy = effectiveTension;
}

// Reads the inclination and the two angle changes from the station and updates the state in place.
// The same state object has to be passed for successive elements, since it holds the tension and
// friction the next step starts from.
void CTorqueandDrag::StepSoftStringCompact(SurveyStation station, ElementState& state, double weightDivisor,
                                           double weightFactor, double pointLoad, double directionalLoad,
                                           double subtractedLoad, double addedLoad, double frictionFactor,
                                           double subtractedLoadM, int direction, double frictionShare,
                                           double tensionOffset, double centralizerDrag, double elementWeight) {
    StepSoftString(state.m_dTension, state.m_dEffectiveTension, weightDivisor, station[kTndSweepInclination],
                   weightFactor, state.m_dFrictionForce, pointLoad, directionalLoad, subtractedLoad, addedLoad,
                   station[kTndSweepAzimuthChange], station[kTndSweepInclinationChange], frictionFactor,
                   state.m_dEffectiveTensionCopy, subtractedLoadM, direction, frictionShare, tensionOffset,
                   centralizerDrag, elementWeight);
}

// The tool face is optional; pass a null pointer when only the force is needed. It is the
// direction of the side force in degrees, from -90 to 270: a purely in-plane positive load gives
// 90 + 90 = 180, a purely sideways positive one 0 + 90 = 90.
double CTorqueandDrag::CalcSideForce(double tension, double azimuthChange, double inclination, double inclinationChange,
                                     double elementWeight, double weightFactor, double* toolFace) {
    const double sinInclination = std::sin(inclination);
    if (toolFace != nullptr) {
        const double y = tension * inclinationChange + elementWeight * weightFactor * sinInclination;
        const double x = tension * azimuthChange * sinInclination;
        *toolFace = std::atan2(y, x) * kTndDegreesPerRadian + 90.0;
    }
    return CalcSideForceSin(tension, azimuthChange, sinInclination, inclinationChange, elementWeight, weightFactor);
}

// For callers that already have the sine of the inclination; it forms the lateral weight term and
// leaves the rest to CalcSideForceTerms.
double CTorqueandDrag::CalcSideForceSin(double tension, double azimuthChange, double sinInclination,
                                        double inclinationChange, double elementWeight, double weightFactor) {
    return CalcSideForceTerms(tension, azimuthChange, sinInclination, inclinationChange,
                              elementWeight * weightFactor * sinInclination);
}

// Combines the two load components as the normal force in StepSoftStringTerms does, but on the
// tension as given, without an offset. The result is a magnitude and carries no direction.
double CTorqueandDrag::CalcSideForceTerms(double tension, double azimuthChange, double sinInclination,
                                          double inclinationChange, double lateralTerm) {
    const double y = tension * inclinationChange + lateralTerm;
    const double x = tension * azimuthChange * sinInclination;
    return std::sqrt(y * y + x * x);
}

double CTorqueandDrag::AzimuthChange(double azimuth, double previousAzimuth, double inclination) {
    const double raw = azimuth - previousAzimuth;
    double change = raw;
    // Folds a turn through north to the short way round and reverses its sign. From 350 to 10
    // degrees raw is -340, so the change becomes (360 - 340) * 1 = +20; from 10 to 350 it becomes
    // -20. Exactly half a turn is left as it is.
    if (std::fabs(change) > kEnginePi)
        change = (kTndTwoPi - std::fabs(change)) * (raw < 0.0 ? 1.0 : -1.0);
    if (inclination == 0.0)
        change = 0.0;
    // Near the vertical a change of almost half a turn is the azimuth
    // swinging through the vertical, not a real turn of the hole.
    if (inclination < 1.0 && std::fabs(change) > 3.0)
        return 0.0;
    return change;
}

double CTorqueandDrag::IntervalOverlap(const double& top1, const double& bottom1, const double& top2,
                                       const double& bottom2) {
    // Shares the cementing engine's calculation, so a change there also changes the overlaps used
    // for torque and drag.
    return CCementing::IntervalOverlap(top1, bottom1, top2, bottom2);
}

// Finds the TVD at a depth between two stations by minimum curvature. It takes the dogleg of the
// whole course, the part of it reached at the depth, the inclination there, and then the step from
// the upper station down to that depth.
double CTorqueandDrag::InterpolateTvd(const TorqueDragStationRows& stations, const double& measuredDepth,
                                      int lowerIndex) {
    // The index names the lower station of the course and needs one above it, so the first row and
    // anything past the end return 0. The check also keeps the unsigned conversions below from
    // wrapping.
    if (lowerIndex < 1 || static_cast<size_t>(lowerIndex) >= stations.size())
        return 0.0;
    const TorqueDragRow& upper = stations[static_cast<size_t>(lowerIndex) - 1];
    const TorqueDragRow& lower = stations[static_cast<size_t>(lowerIndex)];
    const double md1 = TorqueDragCell(upper, kTndStationMd);
    const double md2 = TorqueDragCell(lower, kTndStationMd);
    const double i1 = TorqueDragCell(upper, kTndStationInclination);
    const double i2 = TorqueDragCell(lower, kTndStationInclination);
    const double a1 = TorqueDragCell(upper, kTndStationAzimuth);
    const double a2 = TorqueDragCell(lower, kTndStationAzimuth);
    const double tvd1 = TorqueDragCell(upper, kTndStationTvd);

    // cos(dogleg); never past -1 for two horizontal stations facing opposite
    // ways, where rounding would otherwise make the root below imaginary.
    const double cosDogleg =
        std::clamp(std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1.0 - std::cos(a2 - a1)), -1.0, 1.0);
    // A straight course gets an exact 0, which the test before the tangent blend relies on to
    // avoid dividing by the sine of 0.
    const double dogleg =
        cosDogleg == 1.0 ? 0.0 : kTndHalfPi - std::atan(cosDogleg / std::sqrt(1.0 - cosDogleg * cosDogleg));
    // Must come before the division by the depth difference; two stations at one depth give 0, not
    // their TVD.
    if (md1 == md2)
        return 0.0;
    // The dogleg is shared out in proportion to depth, as on a circular arc: a quarter of the way
    // down the course a quarter of the angle is used up.
    const double partial = (measuredDepth - md1) / (md2 - md1) * dogleg;

    // Tangent at the depth: the arc's tangent between the two station
    // tangents, or the upper one on a straight course.
    double tx = std::sin(i1) * std::cos(a1);
    double ty = std::sin(i1) * std::sin(a1);
    double tz = std::cos(i1);
    if (dogleg != 0.0) {
        // The weights run from 1 and 0 at the upper station to 0 and 1 at the lower one and keep
        // the blended tangent at unit length. Halfway along a dogleg of 0.2 both are 0.0998 /
        // 0.1987 = 0.5025, slightly more than a half.
        const double w1 = std::sin(dogleg - partial) / std::sin(dogleg);
        const double w2 = std::sin(partial) / std::sin(dogleg);
        tx = w1 * tx + w2 * std::sin(i2) * std::cos(a2);
        ty = w1 * ty + w2 * std::sin(i2) * std::sin(a2);
        tz = w1 * tz + w2 * std::cos(i2);
    }
    double inclinationAt = 0.0;
    if (tz != 0.0) {
        inclinationAt = std::atan(std::sqrt(tx * tx + ty * ty) / tz);
        // A tangent pointing upwards has a negative tz, so the arc tangent comes out negative;
        // adding pi moves it past the horizontal, for example -45 to 135 degrees.
        if (inclinationAt < 0.0)
            inclinationAt += kEnginePi;
    }
    // The constants reduce to 2 tan(p/2) / p, about 1.00083 for a partial dogleg of 0.1. Below
    // 0.001 the factor differs from 1 by less than 1e-7, and using 1 avoids 0/0 on a straight
    // course.
    const double ratioFactor =
        partial < 0.001 ? 1.0 : std::tan(partial * 0.5) * 360.0 / (partial * kTndDegreesPerRadian * kEnginePi);
    // A vertical, straight course from a depth and TVD of 1000 gives at 1050: 1000 + (1 + 1) * 1 *
    // 50 * 0.5 = 1050.
    return tvd1 + (std::cos(inclinationAt) + std::cos(i1)) * ratioFactor * (measuredDepth - md1) * 0.5;
}

// A divisor of 0 or a not-a-number returns the numerator unchanged, as if the divisor were 1. A
// tiny divisor that is not 0 still divides and can give a very large result.
double CTorqueandDrag::SafeDivide(double numerator, double divisor) {
    return std::fabs(divisor) > 0.0 ? numerator / divisor : numerator;
}
