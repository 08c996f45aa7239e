#pragma once
// Stick-up of an expandable-liner run: for each key event (latching in,
// tagging, reaching setting depth, popping out, the top and bottom of every
// seal) the running-string joint at the rig floor when the event happens and
// how far that joint stands up.
//
// Each event becomes a length v of running string below the rotary: the
// event's depth less the corrected KB, the cross-overs and the part of the
// BHA or liner below the string. Counting joints from the first, the joint
// found is the first whose running total exceeds v, and its stick-up the
// total less v. Every length is in the tally's length unit.

#include "engines/wellsite_tools/StringTally.h"

#include <string>
#include <vector>

// A liner joint that carries a seal element, with its seal depths.
struct StickUpSealJoint {
    std::string name;
    double sealTop = 0.0;
    double sealBottom = 0.0;
};

struct StickUpInputs {
    double settingDepth = 0.0;  // SD
    double bhaLength = 0.0;     // BL
    double coneOffset = 0.0;    // CO: the BHA's length above its last cone
    double correctedKb = 0.0;   // KB
    double tagDepth = 0.0;      // TD
    double crossOvers = 0.0;    // X
    double linerLength = 0.0;   // sum of the liner joints' lengths before expansion
    double topOfLiner = 0.0;    // TOL: the top of the liner once expanded
    std::vector<StickUpSealJoint> seals; // in the liner's order
    // A conventional liner: no cone in the BHA, the liner (as run) hangs
    // below the BHA (its running tool) at the foot of the running string.
    bool linerBelowString = false;
};

// One event with the string length it compares and what was found: joint -1
// and stick-up -v when the string is too short.
struct StickUpRow {
    std::string event;
    double value = 0.0;
    int joint = -1;
    double stickUp = 0.0;
    bool applies = true; // false: an expansion event of a run without a cone
};

// The joint of `runningString` in which `value` falls (by the rule above).
StickUpRow FindStickUp(const std::vector<StringTallyRow>& runningString, double value);

// The events in order: "Latch In" (liner length less the cone offset),
// "Tag Depth" (TD - BL - X - KB), "Setting Depth" (SD - CO - X - KB), "Pop
// Out" (TOL - CO - X - KB: the cone leaves the expanded liner's top), then
// for each seal joint its name with " Top" and " Bottom" (seal depth - CO -
// X - KB), each with the joint found. A conventional liner
// (`linerBelowString`) hangs below the string with its running tool: the
// string then reaches TD - L - BL - X - KB at the tag and SD - L - BL - X -
// KB at setting depth (L the liner's length as run), its seals reach their
// depths with the shoe, and Latch In and Pop Out, which a cone makes, do not
// apply.
std::vector<StickUpRow> CalcStickUpRows(const StickUpInputs& inputs,
                                        const std::vector<StringTallyRow>& runningString);

// One row of a BHA table for the BHA length and cone offset: its tool type's
// name and its Total Length cell (empty or a number; a text that is no
// number counts as 0).
struct BhaLengthRow {
    std::string typeName;
    bool hasTotalLength = false;
    double totalLength = 0.0;
};

struct BhaLengths {
    double bhaLength = 0.0;
    double coneOffset = 0.0;
    bool hasCone = false;
};

// Walks the BHA's rows (rows[0] is the heading row, which is not walked):
// BHA Length is the last Total Length that is not empty; at a tool whose
// name contains "Cone" the cone offset becomes the Total Length of the row
// above it. A cone on the first tool row takes its own Total Length when
// `coneOnFirstRowTakesOwnLength`, else the heading's (which reads 0).
BhaLengths WalkBhaLengths(const std::vector<BhaLengthRow>& rows, bool coneOnFirstRowTakesOwnLength);
