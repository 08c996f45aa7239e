#pragma once
// What the operations of a torque-and-drag run give: surface loads per bit
// depth, the loads along the string at the last bit depth and the tables
// derived from them. Every number is in the user's units: depths in the
// length unit, forces in the force unit, torques in the torque unit,
// pressures in the pressure unit, diameters in the diameter unit. Tensions
// are effective tensions (the axial load less the pressure-area force), so
// that a string hanging still weighs its buoyed weight at the hook.

#include "base/TextRows.h"

#include <string>
#include <vector>

// The value written where there is none.
inline constexpr double kTndMissing = -999.25;

// The surface values of one friction-factor pair at one bit depth.
struct TorqueDragPairSurface {
    double m_dPickUp = 0.0;   // Tripping Out + block pick-up
    double m_dSlackOff = 0.0; // Tripping In + block slack-off
    double m_dSliding = 0.0;  // Slide Drilling + block slack-off
    double m_dReamingOut = 0.0;
    double m_dReamingIn = 0.0;
    double m_dInnerPickUp = 0.0;      // the inner string alone (outer-string runs; else Tripping Out)
    double m_dInnerSlackOff = 0.0;    // likewise Tripping In
    double m_dNominalExpansion = 0.0; // pick-up with the overpull + block pick-up
    double m_dOffBottomTorque = 0.0;
    double m_dOnBottomTorque = 0.0;
    double m_dReamingOutTorque = 0.0;
    double m_dReamingInTorque = 0.0;
    double m_dApparentWob = 0.0;
    double m_dApparentOverpull = 0.0;
    double m_dStretchPickUp = 0.0;   // in
    double m_dWrapsOffBottom = 0.0;  // turns
    std::string m_strBuckling = "-"; // "SIN w/ Sliding" ... "HEL w/ Rot off Btm"
};

// One bit depth of a drilling-mode run (one row in snapshot mode).
struct TorqueDragDepthRow {
    double m_dBitDepth = 0.0;
    double m_dRotatingOffBottom = 0.0; // + block weight
    double m_dRotatingOnBottom = 0.0;  // that - WOB rotating
    // Smallest positive Tripping In tension + helical critical load (first
    // pair); kTndMissing when the string nowhere nears helical buckling.
    double m_dMinWeightToHelicalTripIn = kTndMissing;
    // With an outer string: the largest pull at the bottom before an element
    // reaches its tensile limit; kTndMissing otherwise.
    double m_dMaxPullAtBottom = kTndMissing;
    std::vector<TorqueDragPairSurface> m_pairs;
};

// The loads of one friction-factor pair in one element at the last bit depth.
struct TorqueDragPairProfile {
    double m_dPickUp = 0.0;
    double m_dSlackOff = 0.0;
    double m_dSliding = 0.0;
    double m_dReamingOut = 0.0;
    double m_dReamingIn = 0.0;
    double m_dOffBottomTorque = 0.0;
    double m_dOnBottomTorque = 0.0;
    double m_dReamingOutTorque = 0.0;
    double m_dReamingInTorque = 0.0;
    double m_dSideForcePickUp = 0.0; // per side-force length
    double m_dSideForceSlackOff = 0.0;
};

// One element of the string at the last bit depth, top first. Tensions and
// torques are those at the element's top; pressures at its lower end.
struct TorqueDragProfileRow {
    double m_dTopDepth = 0.0;
    double m_dDepth = 0.0; // lower end
    double m_dRotatingOffBottom = 0.0;
    double m_dRotatingOnBottom = 0.0;
    // Critical loads on the compression side (negative): of the sliding
    // string (buckling lines 1) or the rotating one (2).
    double m_dSinusoidalBuckling = 0.0;
    double m_dHelicalBuckling = 0.0;
    double m_dTensileLimit = kTndMissing;   // force unit; kTndMissing when none
    double m_dTorsionalLimit = kTndMissing; // torque unit
    double m_dTensionWithOverpull = 0.0;    // first pair
    double m_dSideForceRotating = 0.0;      // per side-force length
    double m_dToolFaceSlackOff = 0.0;       // degrees, first pair
    double m_dToolFaceRotating = 0.0;
    double m_dToolFacePickUp = 0.0;
    double m_dInternalPressure = 0.0;
    double m_dExternalPressure = 0.0;
    double m_dOd = 0.0;
    double m_dId = 0.0;
    double m_dInclination = 0.0;     // degrees, mean of the element
    double m_dAzimuthChange = 0.0;   // degrees
    double m_dEffectiveWeight = 0.0; // weight-per-length unit, buoyed
    double m_dDogleg = 0.0;          // degrees over the element
    double m_dHoleId = 0.0;
    std::vector<TorqueDragPairProfile> m_pairs;
};

// Apparent loads for one actual load applied at the bit (last bit depth).
struct TorqueDragApparentRow {
    double m_dActual = 0.0;
    std::vector<double> m_apparent; // per pair
};

struct TorqueDragResults {
    std::vector<TorqueDragDepthRow> m_depths;
    std::vector<TorqueDragProfileRow> m_profile;
    // Surface pressure row of the pressure profile (depth 0): inside, the
    // pressure the pumps hold at the top of the string.
    double m_dSurfaceInternalPressure = 0.0;
    double m_dSurfaceExternalPressure = 0.0;
    std::vector<TorqueDragApparentRow> m_apparentOverpull; // actual 0, 20, ..., 180
    std::vector<TorqueDragApparentRow> m_apparentWob;      // actual 0, 5, ..., 45

    // Texts, row 0 the headings.
    TextRows m_tndSummary;         // operations summary, 11 columns
    TextRows m_tndComponentDepths; // rows 1..: description, top depth
    TextRows m_fatigue;            // rows 1..: depth, actual dogleg, critical rotating dogleg
    TextRows m_casingWear;         // rows 1..: depth, rotating, one column per pair
    // With casing or liner centralisers: the standoff of every element (rows
    // 1.., empty rows for elements without a centraliser) and the
    // centraliser intervals with their spacing.
    TextRows m_standoff;
    TextRows m_tndCentralizers;
    std::string m_strTndSinBucklingMargin; // "%.2f%s @ %.2f%s"
    std::string m_strTndHelBucklingMargin;
    // "Warning pipe tensile limit exceeded" when a pick-up tension passes
    // an element's tensile limit; empty otherwise.
    std::string m_strTensileWarning;
};
