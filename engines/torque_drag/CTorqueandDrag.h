#pragma once
// The torque-and-drag engine: a soft-string model of the drill string, work
// string or casing as a chain of short elements without bending stiffness
// between consecutive survey stations, with the engineering checks made from
// the element forces (buckling, fatigue, casing wear, stretch and twist) and
// the centraliser standoff and spacing of cased strings.
//
// A caller builds one on its stack for one command. Every routine reads only
// its arguments (FindMaxPullAtBottom also the override friction factor, the
// run the settings below) and writes only its outputs; none keeps state
// between calls, shows a message or touches a file. Angles are radians. Forces come out in the unit of the
// weights and loads passed in: the caller passes each element's weight with a
// weight factor that turns it into its output force unit. Result rows are
// written as locale-free texts.

#include "base/TextRows.h"
#include "engines/torque_drag/CentralizerInterval.h"
#include "engines/torque_drag/ElementState.h"
#include "engines/torque_drag/StringForceSweepResult.h"
#include "engines/torque_drag/TorqueDragTables.h"

#include <functional>
#include <string>
#include <vector>

struct SurveyStation;
struct TorqueDragElements;
struct TorqueDragInputs;
struct TorqueDragResults;
struct TorqueDragRunResult;
struct TorqueDragSetup;
struct TorqueDragRunCallbacks;
struct TorqueDragDepthRow;
struct TorqueDragBucklingTerms;

class CTorqueandDrag {
public:
    CTorqueandDrag();
    virtual ~CTorqueandDrag();

    // ---- The run ------------------------------------------------------------

    // The torque-and-drag run (TorqueDragRun.h): reads and checks the inputs,
    // builds the set-up, then for every bit depth the elements and the seven
    // operations along them (RunOperations), and at the last bit depth what
    // is derived from them, all into the result's m_results. On any input
    // error nothing is built past the checks and the result's success flag
    // stays 0; an element wider than its hole stops the run the same way and
    // leaves no results. Stores the length and weight unit codes.
    TorqueDragRunResult RunTorqueAndDrag(const TorqueDragInputs& inputs);

    // The elements between consecutive stations down to the bit at bitDepth
    // (m), with the string hung from the bit. The tables of `elements` are
    // reused from call to call.
    static void BuildElements(const TorqueDragSetup& setup, double bitDepth, TorqueDragElements& elements);

    // The seven operations along the string at one bit depth (the last entry
    // of setup.m_bitDepths when `lastDepth`): one more row of surface loads
    // in `results`, and at the last bit depth the loads along the string and
    // the tables derived from them.
    void RunOperations(const TorqueDragSetup& setup, const TorqueDragElements& elements, bool lastDepth,
                       TorqueDragResults& results) const;

    // Depth from and to (m) of each centralised component at the bit depth
    // `elements` was built for.
    static void PlaceCentralizers(const TorqueDragElements& elements, const TorqueDragSetup& setup,
                                  std::vector<CentralizerInterval>& centralizers);

    // Friction multiplier of a pipe of OD d lying in a hole of ID D (in):
    // 1 + (2/pi) 0.2732 atan(sqrt(D^2 - d^2) / d); 1 when D is 0 or not above d.
    static double ContactFactor(double od, double holeId);

    // Viscous drag of a pipe of OD d moving at pipeSpeed (m/min) through mud
    // of weight mudWeight (ppg) and plastic viscosity pv (cP) in a hole of
    // ID D, over coveredLength, x forceFactor; 0 when D is 0 or D = d.
    static double ViscousDrag(double od, double holeId, double pipeSpeed, double mudWeight, double pv,
                              double coveredLength, double forceFactor);

    // ---- Soft-string element model ------------------------------------------

    // One element step of one chain (an operation), carrying tension T,
    // effective tension Te and friction force F up the string.
    //   T  = T + w' b cos(theta) + F + c + dir d + dir t, with w' = w / a when
    //        |a| > 0 (a weight divisor such as the buoyancy factor) and F the
    //        friction found by the previous step of the chain;
    //   Te = T + f - e - m, written to teCopy as well;
    //   N  = sqrt((w b sin(theta) + (Te + r) dInc)^2 + ((Te + r) dAzi sin(theta))^2)
    //        from the undivided weight;
    //   F  = N mu dir k, 0 when not a number.
    // dir is +1 for pulling and -1 for running in; k is the share of the
    // friction that acts axially (0 turns it off).
    static void StepSoftString(double& tension, double& effectiveTension, double weightDivisor, double inclination,
                               double weightFactor, double& frictionForce, double pointLoad, double directionalLoad,
                               double subtractedLoad, double addedLoad, double azimuthChange, double inclinationChange,
                               double frictionFactor, double& effectiveTensionCopy, double subtractedLoadM,
                               int direction, double frictionShare, double tensionOffset, double centralizerDrag,
                               double elementWeight);

    // The same step with the sine and cosine of the inclination worked out
    // once by a caller that steps one element in many chains.
    static void StepSoftStringSinCos(double& tension, double& effectiveTension, double weightDivisor,
                                     double sinInclination, double cosInclination, double weightFactor,
                                     double& frictionForce, double pointLoad, double directionalLoad,
                                     double subtractedLoad, double addedLoad, double azimuthChange,
                                     double inclinationChange, double frictionFactor, double& effectiveTensionCopy,
                                     double subtractedLoadM, int direction, double frictionShare,
                                     double tensionOffset, double centralizerDrag, double elementWeight);

    // The same step with the weight's terms worked out once by a caller that
    // steps one element in many chains: axialTerm = w' b cos(theta) and
    // lateralTerm = w b sin(theta), added exactly where the step adds them.
    static void StepSoftStringTerms(double& tension, double& effectiveTension, double axialTerm, double lateralTerm,
                                    double sinInclination, double& frictionForce, double pointLoad,
                                    double directionalLoad, double subtractedLoad, double addedLoad,
                                    double azimuthChange, double inclinationChange, double frictionFactor,
                                    double& effectiveTensionCopy, double subtractedLoadM, int direction,
                                    double frictionShare, double tensionOffset, double centralizerDrag);

    // T, Te and teCopy of the step alone, for the chain of the rotating
    // string (mu and k 0, pulling): its F is +0 whatever N is (a NaN reads 0),
    // so N need not be worked out.
    static void StepSoftStringTension(double& tension, double& effectiveTension, double axialTerm,
                                      double frictionForce, double pointLoad, double directionalLoad,
                                      double subtractedLoad, double addedLoad, double& effectiveTensionCopy,
                                      double subtractedLoadM, int direction, double centralizerDrag);

    // The same step with the chain's state in one record, the inclination
    // change, azimuth change and element inclination taken from slots 16, 17
    // and 27 of the station.
    static void StepSoftStringCompact(SurveyStation station, ElementState& state, double weightDivisor,
                                      double weightFactor, double pointLoad, double directionalLoad,
                                      double subtractedLoad, double addedLoad, double frictionFactor,
                                      double subtractedLoadM, int direction, double frictionShare, double tensionOffset,
                                      double centralizerDrag, double elementWeight);

    // Side (normal) force of an element: sqrt(Y^2 + X^2) with
    // Y = T dInc + w b sin(theta) and X = T dAzi sin(theta). When toolFace is
    // given it receives atan2(Y, X) in degrees + 90 (180 for a pure build).
    static double CalcSideForce(double tension, double azimuthChange, double inclination, double inclinationChange,
                                double elementWeight, double weightFactor, double* toolFace = nullptr);

    // The side force with the sine of the inclination worked out by the caller.
    static double CalcSideForceSin(double tension, double azimuthChange, double sinInclination,
                                   double inclinationChange, double elementWeight, double weightFactor);

    // The side force with w b sin(theta) worked out by the caller as lateralTerm.
    static double CalcSideForceTerms(double tension, double azimuthChange, double sinInclination,
                                     double inclinationChange, double lateralTerm);

    // Azimuth change from previousAzimuth to azimuth along the shorter arc; 0
    // at an inclination of exactly 0, and 0 when the inclination is below 1
    // rad and the change exceeds 3 rad (a turn through the vertical).
    static double AzimuthChange(double azimuth, double previousAzimuth, double inclination);

    // Length that [top1, bottom1] and [top2, bottom2] share; 0 when they only
    // touch.
    static double IntervalOverlap(const double& top1, const double& bottom1, const double& top2, const double& bottom2);

    // True vertical depth at measuredDepth between station lowerIndex - 1 and
    // station lowerIndex, by minimum curvature along the arc between them; 0
    // when the two stations share one measured depth or lowerIndex does not
    // name a station with one above it.
    static double InterpolateTvd(const TorqueDragStationRows& stations, const double& measuredDepth, int lowerIndex);

    // The wear class of a pipe: a class number 0 to 3 or its name ("New",
    // "Premium", "Class 1", "Class 2"); anything else the first class.
    static int PipeClassIndex(const std::string& text);

    // numerator / divisor when |divisor| > 0, otherwise the numerator.
    static double SafeDivide(double numerator, double divisor);

    // ---- Buckling, fatigue and casing wear ----------------------------------

    // Critical sinusoidal and helical buckling loads of an element, x factor /
    // 1000. w: weight per inch (lb/in); axialLoad and inclinationChange give
    // the lateral load of the curvature; clearance: hole ID - pipe OD (in),
    // taken as twice the radial clearance of Dawson and Paslay; E (psi);
    // I (in^4). At low inclination the vertical (Lubinski) load applies. Both
    // loads are 0 when the clearance is 0 or less. The helical load is 2.8278
    // Fs in helical mode 2, otherwise 1.41 Fs.
    static void CalcBucklingLoads(double weightPerLength, double inclination, double axialLoad,
                                  double inclinationChange, double clearance, double youngsModulus,
                                  double momentOfInertia, double outputFactor, double& sinusoidalLoad,
                                  double& helicalLoad, int helicalMode);
    // The terms that depend on the pipe and its hole alone (w, E I,
    // clearance), which an element keeps from bit depth to bit depth; the
    // loads from them at the element's inclination and axial load are
    // TorqueDragBucklingTerms::LoadsAt. The terms hold the output factor they
    // were worked out with.
    static void CalcBucklingTerms(double weightPerLength, double stiffness, double clearance, double outputFactor,
                                  TorqueDragBucklingTerms& terms);

    // Fatigue row of an element: the actual dogleg (deg/30 length units) and
    // Lubinski's critical rotating dogleg of grade-S pipe under the axial load
    // (force unit code 1 klbs, 2 tonnes, 3 kdaN), written into row `row` of
    // the table as depth "%.2f", actual "%.3f", critical "%.3f"; 999 when the
    // string is in compression. Row 2 is copied into row 1 as well.
    static void CalcCriticalRotatingDogleg(const int& forceUnit, double inclinationChange, double azimuthChange,
                                           double dogleg, int row, std::string depthText, TextRows& table,
                                           double axialLoad, double od, double id, double upperDepth,
                                           double lowerDepth);

    // Casing-wear row of an element: the groove depth worn by the side force
    // of friction set k (column k + 1) and, for set 1, by the rotating side
    // force (column 1), each / resultDivisor, "%.8f"; column 0 the depth.
    // Side forces in lbf on the whole element, elementLength x lengthFactor
    // the element's length in metres, the tool-joint and casing sizes radii
    // in inches, depths and rate in one length unit (per hour). The worn
    // volume per foot of casing is the wear factor (x 1e-10 1/psi) times the
    // side force per foot times the distance the tool joint slides in the
    // hours |depth - referenceDepth| / rate (100 h without a rate). Open hole
    // (openHole > 0) wears no casing; a rotating groove the solver cannot
    // find reads 0. Row 2 is copied into row 1 as well.
    static void CalcCasingWear(double rotatingSideForce, double elementLength, double lengthFactor, int frictionSet,
                               double toolJointSize, double referenceDepth, double casingSize, double resultDivisor,
                               int frictionSetCount, TextRows& table, double rotarySpeed, double sideForce,
                               double openHole, std::string depthText, int row, double rate, double depth,
                               double wearFactor);

    // Stretch after an element of length L (ft) under the axial load T
    // (T / forceFactor in kN): + T L / (A E) in inches with E = 3e7 psi.
    static double CalcStretchIncrement(double stretch, double length, double axialLoad, double forceFactor,
                                       double odSquared, double idSquared);

    // Twist (wraps) after an element of length L under the torque Q (Q /
    // torqueFactor in kN m).
    static double CalcTwistIncrement(double twist, double torque, double torqueFactor, double length, double odFourth,
                                     double idFourth);

    // ---- Centraliser standoff and spacing -----------------------------------

    // The first interval, in list order, with depth from <= depth <= depth to;
    // otherwise the empty record with component row 999.
    static CentralizerInterval FindCentralizerAtDepth(const std::vector<CentralizerInterval>& intervals, double depth);

    // Force to drag one centraliser of OD Dc through a hole of ID H: 0 when
    // H > Dc; with a restriction ID Dr > 0 the full running force at or below
    // Dr - 0.01 and F 1.585^(p/10) / 100 above it (p the compression in %);
    // without one, F once the bows are compressed by half (p >= 50).
    static double CalcCentralizerRunningForce(double holeId, double runningForce, double centralizerOd, double bodyOd,
                                              double restrictionId);

    // Deflection of the pipe at a centraliser (in): a bow spring gives way by
    // the ratio of the side force per foot to its restoring stiffness (at most
    // fully); a rigid centraliser by half its clearance in the hole.
    static double CalcCentralizerDeflection(double holeId, double centralizerOd, double restoringForce,
                                            double elementLength, double lengthFactor, double spacing, double bodyOd,
                                            double sideForcePerFoot);

    // Load on one centraliser: sqrt((w L g1 + 2000 T sin(beta/2) s)^2 + (w L g2)^2).
    static double CalcCentralizerLoad(double weightPerLength, double spacing, double inPlaneFactor, double axialLoad,
                                      double dogleg, double direction, double outOfPlaneFactor);

    // Deflection of the pipe midway between two centralisers (in), at most
    // the clearance c; 0 in a vertical element.
    static double CalcMidJointDeflection(double centralizerLoad, double spacing, double youngsModulus,
                                         double momentOfInertia, double inclinationChange, double azimuthChange,
                                         double inclination, double tensionParameter, double weightPerLength,
                                         double clearance, double centralizerDeflection);

    // Fills row `row` of the standoff table (13 columns: depth, inclination,
    // centraliser OD, deflections at mid joint and at the centraliser,
    // standoffs there, spacing, restoring force, running force, side force
    // per foot, type, interval spacing) and, when optimising, searches the
    // spacing that gives the desired standoff and keeps the spacing summary.
    // inclinationUpper and inclinationLower are the element's end
    // inclinations.
    static void CalcCentralizerStandoff(TextRows& standoffTable, int row, const std::string& depthText,
                                        double azimuthChange, double inclinationChange, double inclination,
                                        double inclinationUpper, double inclinationLower, double od, double id,
                                        double holeId, double spacing, double axialLoad, double centralizerOd,
                                        double restoringForce, double runningForce, double bodyOd, double depthFrom,
                                        double depthTo, const std::string& centralizerType, double weightPerLength,
                                        double elementWeight, double weightFactor, double elementLength,
                                        double lengthFactor, double diameterFactor, bool optimise,
                                        double desiredStandoff, double maxSpacing, double minStep, int firstRow,
                                        TextRows& spacingSummary, int& summaryRows, int forceUnit);

    // Largest pull at the bottom of the string before the effective tension
    // of any element exceeds its tensile limit: a bisection from 0 in steps
    // of 200, 100 trials at most. Elements are walked from the deepest (row
    // elementCount - 1) to row 1 with the stations at both ends. Switch 1 = 2
    // leaves the viscous drag out; switch 2 = 2 the contact factor. The
    // override friction factor, when not 0, replaces the elements' own.
    void FindMaxPullAtBottom(const TorqueDragElementTable& elements, const TorqueDragStationRows& stations,
                             int elementCount, double mudWeight, double bottomOd, double bottomId, int switch1,
                             int switch2, double casedHoleFriction, double openHoleFriction, double weightDivisor,
                             double forceFactor, double weightFactor, double& maxPull) const;

    // ---- String-force sweep ---------------------------------------------------

    // Hookloads of one string depth and how much of a load at one end of the
    // string reaches the other, without a full run: four soft-string chains
    // (pulling and slacking off, each with and without a load) from the
    // bottom of the string to the surface, with the buckling loads checked
    // on the way. The grids are the first input page's well-geometry grid
    // (columns 1 Type, 2 MD, 4 ID) and drill-string grid (columns 2 OD, 3 ID,
    // 6 Weight, 8 Length), row 0 their heading. Stations (slots 0 MD, 1 and
    // 2 inclination and azimuth in degrees, 4 TVD) and the string depth are
    // in the display length unit; without stations the string hangs
    // vertically with stations every 10 length units. A string depth below
    // the deepest station is taken as that station's depth. Unit codes:
    // mud weight 1..6, length 1 ft 2 US ft 3 m, force 1 klbs 2 Tons 3 kdaN,
    // diameter 1 in 2 mm. With m_dOffsetAboveBottom above 0 a second sweep
    // slacks off the part of the string above that distance over its bottom.
    StringForceSweepResult SweepStringForces(double setDownLoad, double blockWeight, double casedHoleFriction,
                                             double openHoleFriction, double mudWeight, int mudWeightUnit,
                                             int lengthUnit, int forceUnit, int diameterUnit, int pressureUnit,
                                             const TextRows& wellGeometryGrid, const TextRows& drillStringGrid,
                                             std::vector<SurveyStation> stations, double stringDepth,
                                             double bottomLoad) const;

    // Distance above the bottom of the string (display length unit) that
    // switches the sweep's second slack-off sweep on; 0 leaves it off.
    double m_dOffsetAboveBottom = 0.0;

    // Friction factor that replaces every element's own in
    // FindMaxPullAtBottom when not 0.
    double m_dOverrideFrictionFactor = 0.0;

    // Run settings the caller copies in before RunTorqueAndDrag.
    int m_nLengthUnit = 1; // the run stores its inputs' codes here
    int m_nWeightUnit = 1;
    int m_nTorqueUnit = 1; // 1 kftlbs, 2 kNm, 3 ftlbs
    int m_nJetSizeUnit = 1;
    double m_dAirStandpipePressure = 0.0;
    int m_bAirDrilling = 0;
    int m_bBowSpringForce = 0;
    // Threads the run spreads its bit depths over: 0 every core, 1 the
    // calling thread alone. The tables come out the same for any count.
    int m_nThreads = 0;

private:
    // Every bit depth of setup.m_bitDepths but the last on `threads`
    // workers, their surface rows into `depthRows` in depth order; progress
    // through the callback on the calling thread. `whileWorkersRun` runs on
    // the calling thread once every worker holds its own copy of the set-up,
    // before progress is reported. Returns the first depth whose string is
    // wider than its hole, -1 when none is.
    int RunDepthsOnThreads(const TorqueDragSetup& setup, int threads, const TorqueDragRunCallbacks& callbacks,
                           const std::function<void()>& whileWorkersRun,
                           std::vector<TorqueDragDepthRow>& depthRows) const;
};
