#pragma once
// Conversions, row reading and the beam model shared by the BHA analysis
// runs: the SAG correction and the sensitivity point build the same model of
// the drill string and solve their cases by the same tangent-point search.

#include "engines/surveys/BhaAnalysis.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Mud weight in ppg from the mud-weight unit code (1 ppg, 2 SG, 3 psi/ft,
// 4 lb/ft3, 5 kg/m3, 6 kPa/m); an unknown code leaves the value as it is.
double BhaMudWeightToPpg(double mudWeight, int unitCode);
// Weight on bit in lbf, compression negative (1 klbs, 2 Tons, 3 kdaN); an
// unknown code leaves the value as it is.
double BhaWeightOnBitToLbf(double weightOnBit, int unitCode);
// Text of record slot `slot` of drill-string row `row` (1-based); empty when
// the row or slot is missing.
const std::string& BhaRowText(const BhaRows& rows, int row, int slot);
// Walk angle (radians) of a bit of formation index v: (v - 1 when v > 1, else v) x pi/2.
double BhaBitWalkAngle(double formationIndex);

// What one pass of the tangent-point search learns from the deflection
// solver run with the top support at the trial span.
struct BhaTangentPass {
    bool solved = false;         // false: the solver failed, the search stops
    double curvature = 0.0;      // the solver's top-end curvature sum
    bool iterationLimit = false; // the solver's wall-contact iteration limit was reached
};

// The tangent point above the top stabiliser: the span at which the beam
// meets the wall with no moment, so that its curvature at the top support
// vanishes. The trial span starts 2 ft above the top stabiliser
// (`topStabiliserFeet`) and advances in steps of 2 ft; a pass whose curvature
// is within `tolerance` of zero, or has turned sign since the first pass (the
// span went past the tangent point), steps back and halves the step. The
// search ends at a pass within the tolerance once the step is below 1 ft
// (and the solver did not reach its iteration limit), or after 200 passes.
// Returns the span of the last pass, or nothing when a solve failed.
std::optional<double> SearchBhaTangentPoint(double topStabiliserFeet, double tolerance,
                                            const std::function<BhaTangentPass(double spanFeet)>& solveAt);

// ---- The beam model of the BHA ----------------------------------------------

enum BhaSegmentKind : int { kBhaBitSegment = 1, kBhaBodySegment = 2, kBhaBladeSegment = 3 };

// What a piece of the BHA is made of: its modulus and density enter its
// critical rotary speeds.
enum class BhaMaterial : int { kSteel = 0, kAluminium = 1 };

// One piece of the BHA from the bit up.
struct BhaSegment {
    int kind = 0;        // BhaSegmentKind; 0 for no segment
    double length = 0.0; // project length unit
    double od = 0.0;     // inches
    double id = 0.0;     // inches
    BhaMaterial material = BhaMaterial::kSteel;
};

// Most segments a model holds.
inline constexpr size_t kBhaMaxSegments = 200;

// The drill string's rows 1 to 50 as segments from the bit up: a bit or hole
// opener one bit segment; a stabilised component (RSS, MWD/LWD, motor,
// turbine, stabiliser, reamer) with its stabiliser OD, blade length (inches)
// and distance from the bottom all given and non-zero a body below the blade,
// the blade and the body above it, else one body; a circulating sub nothing;
// any other component one body. A row counts when its type is 0 or more and
// its OD, ID and length are given.
struct BhaModel {
    std::vector<BhaSegment> segments;
    // "BHA Line %d has no component type entered", one per row with a
    // description and no type.
    std::vector<std::string> lineMessages;
    int topBlade = -1;       // index of the top stabiliser blade; -1 without one
    double bitOd = 0.0;      // inches: the last bit segment from the bit to the one above the top blade
    double walkAngle = 0.0;  // radians, from a Bit's formation index
    double bendAngle = 0.0;  // degrees, of a Motor or Turbine
    double bitToBend = 0.0;  // of a Motor or Turbine, as typed
    double rssDogleg = 0.0;  // of an RSS: its dogleg capability x its setting / 100, 0 without a setting

    // The segment directly above the top blade (the upper body of the top
    // stabilised component): the top of the beam. Empty when there is none.
    BhaSegment AboveTopBlade() const;
    // False when the segment above the top blade is missing or has a zero
    // length, OD, ID or kind: "Error: No component above top stabiliser, at
    // least one additional component required".
    bool HasComponentAboveTopBlade() const;
};

// The model of `rows`: diameters times `diameterFactor` to inches, blade
// lengths in the project length unit (`lengthFactor` feet per unit).
BhaModel BuildBhaModel(const BhaRows& rows, double diameterFactor, double lengthFactor);

// The beam and its supports in the frame of the solver, where every offset is
// measured from the low side of the hole. The bit, each blade and the collar
// at the tangent point lie on the low side, their centres half their own
// diameter above it (an under-gauge bit or blade stands off the high-side
// wall by its clearance); the solver's deflection is the drop of the centre
// line below the bit's centre, so a support is offset by (bit - its OD) / 2
// toward the low side and the wall lies (bit - beam OD) / 2 below the bit's
// centre. A bit wider than the hole is taken at the hole's gauge.
struct BhaSupports {
    // ft from the bit: [0] the tangent point (placed by the search), then the
    // blades from the top one down.
    std::vector<double> position;
    // ft toward the low side from the bit's centre line, as `position`.
    std::vector<double> offset;
    double beamOd = 0.0; // ft: the largest body OD from the bit to the segment above the top blade
    double beamId = 0.0; // ft: the smallest body ID there
    // ft: the diameter the solver keeps the beam within, measured from the
    // bit's centre as the offsets are: the bit's gauge in the hole.
    double wallDiameter = 0.0;
};

// The supports of `model` in a hole of `holeInches` (the sensitivity point
// takes the hole as the bit's gauge); positions in ft with `lengthFactor`
// feet per project length unit. Call only when the model has a component
// above its top blade.
BhaSupports BhaSupportsInHole(const BhaModel& model, double holeInches, double lengthFactor);

// The input problems both runs report about the model and its conditions, in
// their order: "No MW entered", "No hole size entered", "Max 50 stabilisers",
// "No stabilisers", and the stabiliser body that fills the hole
// (`holeFeet`).
void AddBhaModelMessages(std::vector<std::string>& messages, double mudWeight, double holeSize,
                         const BhaSupports& supports, double holeFeet);

// ---- Critical rotary speeds ---------------------------------------------------

// Most lateral modes worked per span, and the fastest speed the results list.
inline constexpr int kBhaCriticalModes = 20;
inline constexpr double kBhaCriticalRpmLimit = 500.0;

// One span of the BHA between two contact points and the rotary speeds (rpm)
// of its lateral modes 1, 2, ... kBhaCriticalModes.
struct BhaSpanSpeeds {
    double bottomFeet = 0.0; // from the bit
    double topFeet = 0.0;
    std::vector<double> rpm;
};

// The lateral critical rotary speeds of every span between consecutive
// contact points `contactFeet` (ascending, ft from the bit: the bit, each
// stabiliser blade's top, the tangent point): the natural frequencies of the
// span as a beam simply supported (pinned) at its ends, 60 / (2 pi) rpm per
// rad/s. A span of one section has the closed form
//   w_n = (n pi / L)^2 sqrt(E I / m),  m = rho A
// (Timoshenko, Vibration Problems in Engineering; the lateral model of
// Jansen's and Dareing's BHA vibration work); a span of several sections is
// solved exactly for its steps by transfer matrices. m is the tube's own
// mass: no mud inside or around it, no axial load. Every piece takes the
// section and material of its segment, a blade its body's; above the last
// segment the last section carries on. Lengths and sections are worked in
// metres whatever the project's unit (`lengthFactor` ft per unit). A span
// with a piece of no section has no speeds.
// `known`, when given, holds spans worked before on the same model: a span
// with the same ends is taken from it.
std::vector<BhaSpanSpeeds> BhaSpanCriticalSpeeds(const BhaModel& model, const std::vector<double>& contactFeet,
                                                 double lengthFactor,
                                                 const std::vector<BhaSpanSpeeds>* known = nullptr);

// ---- Sliding with a bent motor -------------------------------------------------

// The build and walk rates of a bent motor sliding at tool face 0 (high side)
// on an assembly whose own tendency is `tendency` (the rotary build rate,
// signed: positive builds), with the bit's walk angle `walkAngle` (radians):
// the motor's three-point yield and the assembly's tendency add,
//   slide = yield + tendency; build = cos(walk) slide; walk = sin(walk) slide
// (0 without a walk angle). The yield is the curvature of the arc through the
// bit, the bend and the next support above the bend, 200 x bend (deg) /
// (bit-to-support length) deg per 100 length units: a bend builds at tool
// face 0 whatever side the rotating assembly leans to.
// The assembly's own build tendency from the bit's tilt (degrees) over the
// distance of the lowest stabiliser (ft): 60.96 x tilt / distance deg/100 ft.
// And a bent motor's three-point yield: 200 x bend (deg) / the distance (ft)
// of the support above the bend, 0 without a bend or that support. Both in
// the project's rate unit: per 100 ft, or per 30 m (x 30 / 30.48) in metres,
// so that a job gives the same rate in every unit system.
double BhaTiltRate(double tiltDegrees, double lowestStabiliserFeet, int lengthUnit);
double BhaMotorYield(double bendDegrees, double supportAboveBendFeet, int lengthUnit);

struct BhaSlideRates {
    double build = 0.0;
    double walk = 0.0;
};
BhaSlideRates BhaSlidingRates(double motorYield, double tendency, double walkAngle);
// The sliding rates worked at tool face 0 turned to the tool face (degrees)
// the motor is set at: the pair (build, walk) as a direction on the hole's
// cross-section, turned by the tool face, so that without a walk angle the
// build is cos(tf) x the rate and the walk sin(tf) x the rate.
BhaSlideRates BhaSlideAtToolFace(const BhaSlideRates& atHighSide, double toolFaceDegrees);
