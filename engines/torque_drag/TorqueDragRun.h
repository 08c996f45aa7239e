#pragma once
// What a torque-and-drag run (CTorqueandDrag::RunTorqueAndDrag) takes and
// what its set-up gives back.
//
// The inputs are the texts and numbers of the input pages in the user's
// units (unit codes as in base/Units.h). The run checks them, converts them
// into the units it works in (metres, kN, inches, ppg and psi), builds the
// string components, the hole sections, the friction-factor pairs and the
// stations, and then, for every bit depth, the elements between consecutive
// stations down to the bit and the loads of the seven operations along them
// (TorqueDragResults.h). It shows nothing and writes no file: the error and
// warning texts and the result tables come back in the result, progress goes
// through the callback.

#include "base/TextRows.h"
#include "engines/surveys/SurveyTable.h"
#include "engines/torque_drag/CentralizerInterval.h"
#include "engines/torque_drag/TorqueDragBucklingTerms.h"
#include "engines/torque_drag/TorqueDragElementLoads.h"
#include "engines/torque_drag/TorqueDragResults.h"
#include "engines/torque_drag/TorqueDragTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A casing or liner run outside the string from the surface down (an
// expandable liner): length in the length unit, OD and ID in the diameter
// unit, weight per length in the weight-per-length unit.
struct TorqueDragOuterString {
    double m_dLength = 0.0;
    double m_dOd = 0.0;
    double m_dId = 0.0;
    double m_dWeight = 0.0;
    double m_dPickUpFriction = 0.0;
    double m_dSlackOffFriction = 0.0;
};

struct TorqueDragRunCallbacks {
    // Called once per bit depth, position = 1..positions.
    std::function<void(int position, int positions)> progress;
};

struct TorqueDragInputs {
    // Station rows of the chosen survey listing, 13 numbers a row: [1] MD,
    // [2] inclination and [3] azimuth in degrees, [4] TVD; rows 0 to
    // m_nStationCount are the stations (row 0 the first).
    NumericSurveyTable m_stations;
    int m_nStationCount = 0;

    // Drill-string component records, row r for drill-string row r (row 1
    // the bottom of the string, row 0 unused), up to 62 texts each: 2 OD,
    // 3 ID, 4 TJ OD, 5 TJ ID, 6 weight per length, 7 type code, 8 length,
    // 11 + k property k of the type. Rows 50 and on are not read.
    TextRows m_components;
    // Well-geometry grid, row 0 headings: columns 1 type code (0 open hole,
    // 1 casing, 2 liner, 3 air gap, 4 open water, 5 riser), 2 MD, 4 ID.
    TextRows m_wellGeometry;
    // Friction-factor grid, row 0 headings: column 1 cased hole, 2 open hole.
    TextRows m_frictionFactors;

    std::string m_strMudWeight; // mud-weight unit
    std::string m_strRpm;
    std::string m_strCalcDepth; // length unit
    std::string m_strPipeSpeed; // length unit per minute
    std::string m_strBlockPickUp;
    std::string m_strBlockSlackOff;
    std::string m_strBlockWeight;
    std::string m_strWobRotating;
    std::string m_strWobSliding;
    std::string m_strBitTorque;
    std::string m_strSideForceLength;
    std::string m_strRop;
    std::string m_strPv;
    std::string m_strOverpull;
    std::string m_strCasingWearFactor;

    int m_nLengthUnit = 1;
    int m_nIncludeToolJoints = 0; // 1 = blend tool joints into the pipe diameters
    int m_nWeightUnit = 1;
    int m_nMudWeightUnit = 1;
    int m_nDiameterUnit = 1;
    int m_nPressureUnit = 1;

    int m_nBucklingFriction = 2;         // 1 yes, 2 no
    int m_nContactSurfaceCorrection = 2; // 1 yes, 2 no
    int m_nViscousDrag = 2;              // 1 yes, 2 no
    int m_nCalcCasingWear = 0;           // 1 yes, 0 no
    int m_nBucklingModel = 2;            // 1 conservative, 2 standard
    int m_nBucklingLines = 1;            // 1 sliding, 2 rotary
    int m_nIncludeOverpullInStretch = 0;

    double m_dYp = 0.0;
    double m_dFlowRate = 0.0;      // gpm
    double m_dBitNozzleArea = 0.0; // sq in
    double m_dPressureFactor = 1.0; // psi per pressure unit
    double m_dStepInterval = 10.0;  // length unit
    // Wear-class percentages in the order of the pipe-class list: entry 0
    // "New", 1 "Premium", 2 "Class 1", 3 "Class 2".
    std::vector<double> m_pipeClassPercentages;

    int m_bOptimiseStandoff = 0;
    std::string m_strDesiredStandoff; // %
    double m_dStandoffMaxSpacing = 0.0;
    double m_dStandoffMinStep = 0.0;

    int m_bSnapshot = 0;       // 1 = the calculation depth only
    double m_dFluidLevel = 0.0; // MD in the length unit, 0 = none

    TorqueDragOuterString m_outerString;
    TorqueDragRunCallbacks m_callbacks;
};

// One drill-string component as the run works with it.
struct TorqueDragComponent {
    double m_dOd = 0.0;              // effective OD, in
    double m_dId = 0.0;              // effective ID, in
    double m_dWeight = 0.0;          // buoyed weight, kN/m
    double m_dLength = 0.0;          // m
    double m_dContactOd = 0.0;       // in
    double m_dFrictionReduction = 0.0; // %
    double m_dYoungsModulus = 0.0;   // psi
    double m_dInnerDensity = 0.0;    // ppg
    double m_dTensileLimit = 0.0;    // as typed (klbs)
    double m_dTorsionalLimit = 0.0;  // as typed (kftlbs)
    double m_dBuoyancyFactor = 0.0;
    // The areas the fluids press on: the steel of the typed weight and the
    // bore of the typed ID (in^2). The stresses keep the body's OD and ID.
    double m_dSteelArea = 0.0;
    double m_dBoreArea = 0.0;
    int m_nType = 0;
    int m_nRow = 0; // drill-string row
    std::string m_strDescription;
};

// A stretch of the string hanging at one bit depth with the properties the
// elements average: a component, or the part of one inside or below the
// outer string.
struct TorqueDragStringPiece {
    double m_dTop = 0.0;    // m
    double m_dBottom = 0.0; // m
    double m_dWeight = 0.0; // kN/m
    double m_dOd = 0.0;     // in
    double m_dId = 0.0;     // in
};

// One hole section, from the bottom of the one above (or the surface).
struct TorqueDragSection {
    double m_dTop = 0.0;    // m
    double m_dBottom = 0.0; // m
    double m_dId = 0.0;     // in
    int m_nType = 0;
};

// One pair of friction factors. With the outer string's own factors the run
// has one pair: m_dCasedHole the pick-up and m_dOpenHole the slack-off factor.
struct TorqueDragFrictionPair {
    double m_dCasedHole = 0.0;
    double m_dOpenHole = 0.0;
};

// What a course between two stations gives every element on it, at any bit
// depth: worked out once per run.
struct TorqueDragCourse {
    double m_dInclination = 0.0;       // mean, rad
    double m_dSin = 0.0, m_dCos = 1.0; // of the mean inclination
    double m_dInclinationChange = 0.0; // upper minus lower, rad
    double m_dAzimuthChange = 0.0;     // rad
};

// Everything the run has read, converted and built before it steps the
// operations along the string.
struct TorqueDragSetup {
    // Factors (base/Units.h) and labels.
    double m_dLengthFactor = 1.0;   // m per length unit
    double m_dDiameterFactor = 1.0; // in per diameter unit
    double m_dMudWeightFactor = 1.0; // ppg per mud-weight unit
    double m_dWeightFactor = 1.0;    // kN/m per weight-per-length unit
    double m_dForceFactor = 1.0;     // force unit per kN
    double m_dPressureAreaFactor = 1.0; // force unit per klbs
    double m_dTorqueFactor = 1.0;
    double m_dPressureFactor = 1.0;       // psi per pressure unit
    double m_dPressureOutputFactor = 1.0; // pressure unit per psi
    std::string m_strLengthLabel;   // "(ft)", "(Usft)", "(m)"
    std::string m_strDiameterLabel; // "(in)", "(mm)"
    std::string m_strForceLabel;    // "(klbs)", "(Tons)", "(kdaN)"
    std::string m_strTorqueLabel;   // "(kftlbs)", "(kNm)", "(ftlbs)"
    std::string m_strPressureLabel; // "psi", "Bar", "Kpa"
    std::string m_strSideForceLabel;

    // Hole.
    std::vector<TorqueDragSection> m_sections;
    double m_dLargestHoleId = 0.0; // in
    double m_dOpenHoleTop = 0.0;   // m; m_bOpenHole 0: no open hole
    int m_bOpenHole = 0;

    std::vector<TorqueDragFrictionPair> m_frictionPairs;
    int m_bOuterStringFriction = 0; // 1: the one pair is the outer string's

    // Stations: [0] MD (m), [1] inclination, [2] azimuth (rad), [3] TVD (m),
    // [4] dogleg of the course above (rad), [5] 0.
    TorqueDragStationRows m_stations;
    double m_dDeepestStationMd = 0.0; // m
    // Per course, entry i between stations i - 1 and i (entry 0 unused): its
    // angles, and its element row as it is wherever the string's top
    // component alone covers the course, as it does above the BHA at every
    // bit depth; m_topComponentRowTooWide 1 where that row's OD exceeds its
    // hole. No rows with an outer string, which splits the pieces there.
    std::vector<TorqueDragCourse> m_courses;
    // The deepest MD of the stations from station 1 down to each (a MD that
    // is not a number counts as the deepest), so that the station at or
    // below a bit depth is found by halving; entry 0 is station 0's own.
    std::vector<double> m_stationReach;
    TorqueDragElementTable m_topComponentRows;
    std::vector<int> m_topComponentRowTooWide;
    // Names the rows above, different for every run that works them out (0
    // for none), so that elements built from them know rows they already hold.
    std::uint64_t m_nTopComponentRowsStamp = 0;

    // Mud and fluid.
    double m_dMudWeight = 0.0;     // ppg
    double m_dMudGradient = 0.0;   // psi/ft
    double m_dBuoyancyFactor = 0.0;
    double m_dPv = 0.0;            // 21 when none was entered
    double m_dYp = 0.0;
    double m_dPowerLawN = 0.0;
    double m_dPowerLawK = 0.0;
    double m_dOverpull = 0.0;       // force unit
    double m_dPipeSpeed = 0.0;      // m/min
    double m_dFlowRate = 0.0;       // gpm
    double m_dBhaPressureDrop = 0.0; // psi
    double m_dBitPressureDrop = 0.0; // psi

    // String, bottom component first; the top one reaches any depth.
    std::vector<TorqueDragComponent> m_components;
    // One per centralised casing or liner component, in string order: ODs
    // in inches, forces in klbs, length and depths (of the last bit depth)
    // in metres, spacing in the user's length unit as typed.
    std::vector<CentralizerInterval> m_centralizers;
    double m_dSlackOffMultiplier = 1.0; // agitators' reduction of the slack-off friction
    int m_bOuterString = 0;
    double m_dOuterStringLength = 0.0; // m
    double m_dOuterStringOd = 0.0;     // in
    double m_dOuterStringId = 0.0;     // in
    double m_dOuterStringWeight = 0.0; // buoyed, kN/m

    int m_bContactSurfaceCorrection = 0;
    int m_bViscousDrag = 0;

    double m_dCalcDepth = 0.0; // m
    std::vector<double> m_bitDepths; // m, in the order visited

    // Operating values, as typed in the user's units.
    double m_dRpm = 0.0;
    double m_dWobRotating = 0.0; // force unit
    double m_dWobSliding = 0.0;
    double m_dBlockPickUp = 0.0;
    double m_dBlockSlackOff = 0.0;
    double m_dBlockWeight = 0.0;
    double m_dBitTorque = 0.0;       // torque unit
    double m_dSideForceLength = 0.0; // length unit
    double m_dRop = 0.0;             // length unit per hour
    double m_dCasingWearFactor = 0.0;
    double m_dFluidLevelTvd = 0.0; // m; m_bFluidLevel 0: the annulus is full
    int m_bFluidLevel = 0;
    int m_nBucklingModel = 2;
    int m_nBucklingLines = 1;
    int m_bBucklingFriction = 0;
    int m_bIncludeOverpullInStretch = 0;
    int m_bCalcCasingWear = 0;
    int m_nWeightUnit = 1;
    int m_bOptimiseStandoff = 0;
    double m_dDesiredStandoff = 0.0; // %
    double m_dStandoffMaxSpacing = 0.0;
    double m_dStandoffMinStep = 0.0;
};

// What an element row gives the operations at every bit depth while its
// pipe, hole and length stay the same: the divisions and roots that would
// otherwise be worked out again at each depth, with what they came from.
struct TorqueDragRowTerms {
    bool m_bSet = false;
    double m_dWeight = 0.0;      // buoyed, kN
    double m_dOuterWeight = 0.0; // with the outer string, kN
    double m_dBuoyancyFactor = 0.0;
    double m_dContactOd = 0.0; // in
    double m_dOd = 0.0, m_dId = 0.0, m_dHoleId = 0.0;
    double m_dLengthFeet = 0.0;
    // The two weights over the buoyancy factor; the torque of a unit of side
    // force and friction factor; the shares of the reaming friction along
    // and around the hole; the weight per inch in pounds; the helical
    // contact term factor.
    double m_dAxialWeight = 0.0;
    double m_dOuterAxialWeight = 0.0;
    double m_dTorqueArm = 0.0;
    double m_dReamingAxialShare = 0.0;
    double m_dReamingTangentialShare = 0.0;
    double m_dWeightPerInch = 0.0;
    double m_dHelicalTerm = 0.0;
    // The element's stretch (in) per unit of tension and twist (turns) per
    // unit of torque.
    double m_dStretchPerTension = 0.0;
    double m_dTwistPerTorque = 0.0;
};

// The elements of one bit depth (CTorqueandDrag::BuildElements).
struct TorqueDragElements {
    // Row i between stations i - 1 and i, rows 1 to m_nBitStation; row
    // m_nBitStation ends at the bit. Every row kTndElementColumns wide.
    TorqueDragElementTable m_table;
    int m_nBitStation = 0;
    // The string at this bit depth, bottom first: the components, and with an
    // outer string the pieces inside and below it.
    std::vector<TorqueDragStringPiece> m_string;
    std::vector<TorqueDragStringPiece> m_outerString;
    // 1 when an element's OD is larger than its hole ID.
    int m_bOdExceedsHole = 0;
    // What the operations keep from bit depth to bit depth, row by row: the
    // critical buckling terms of the pipe in its hole, worked out again only
    // where the element's weight, stiffness or clearance changed.
    mutable std::vector<TorqueDragBucklingTerms> m_bucklingTerms;
    // The same for the other terms of each row that the bit depth does not
    // change, with the run's factors they were worked out with.
    mutable std::vector<TorqueDragRowTerms> m_rowTerms;
    mutable std::vector<double> m_rowTermsFactors;
    // The operations' working tables, kept so that no bit depth allocates
    // them again: the loads of each element, and the pressures and depths at
    // the element ends (six columns one after the other).
    mutable std::vector<TorqueDragElementLoads> m_loads;
    mutable std::vector<double> m_endColumns;
    // The chains' effective tensions and friction at each element, kept for
    // the operations' second pass over the elements.
    mutable std::vector<double> m_chainColumns;
    // Rows of m_table that hold the top component's row of the set-up whose
    // stamp is m_nTopRowsStamp (1), so that a bit depth leaves them as they are.
    std::vector<char> m_rowIsTopRow;
    std::uint64_t m_nTopRowsStamp = 0;
    // Rows that the last build left as the one before had them (1), the
    // builds so far, and the build the operations last filled their element
    // loads from (0 none), so that the loads of such rows are kept.
    std::vector<char> m_rowUnchanged;
    std::uint64_t m_nBuilds = 0;
    mutable std::uint64_t m_nLoadsBuild = 0;
};

struct TorqueDragRunResult {
    int m_bSuccess = 0;
    // Every input error, in the order found (each a line of the message);
    // m_strErrorMessage joins them into the text to show.
    std::vector<std::string> m_errors;
    std::string m_strErrorMessage;
    // Warnings after which the run goes on.
    std::vector<std::string> m_warnings;
    TorqueDragSetup m_setup;
    // The elements of the last bit depth reached.
    TorqueDragElements m_elements;
    // The operations and what is derived from them.
    TorqueDragResults m_results;
};
