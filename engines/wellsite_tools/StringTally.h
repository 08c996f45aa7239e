#pragma once
// The running string of a liner or work-string run as the printed pipe tally
// and the stick-up list it: the joints in running order, numbered from 1,
// each with its length, how many joints follow it and the depth its bottom
// reaches when the string hangs below the kelly bushing and the bottom-hole
// assembly. Lengths and depths are in the tally's length unit, as typed.

#include <vector>

// One joint of the running string.
struct StringTallyRow {
    int jointNumber = 0;          // from 1, in running order
    double length = 0.0;          // the joint's actual length
    int jointsBelow = 0;          // joints that follow it in the list
    double cumulativeDepth = 0.0; // the start depth plus this joint and every one before it
};

// One row of a pipe tally page as the running string sees it.
struct TallyJoint {
    double length = 0.0;
    bool excluded = false; // left out of the tally: no number, no length
};

// The joints not excluded, in the order given, numbered on from 1, their
// depths counted from `startDepth` (the corrected KB plus the BHA's length).
std::vector<StringTallyRow> NumberStringTally(const std::vector<TallyJoint>& joints, double startDepth);
