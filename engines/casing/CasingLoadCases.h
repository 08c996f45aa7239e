#pragma once
// Which pressure and temperature profiles each of the 35 casing load cases
// uses, and the external-profile choice of the load data.

#include "engines/casing/LoadProfileWork.h"

#include <string>
#include <vector>

// The profiles of one load case and the forces it adds at the bottom of the
// string (lbf) and the surface pressure of a green-cement test (psi).
struct LoadCaseProfiles {
    int internalProfile = 1;
    int externalProfile = 0;
    int temperatureProfile = 0;
    double endForce = 0.0;
    double testPressure = 0.0;
};

// The profiles of the load case (0 to 34); the cases that leave the external
// profile to the engineer take work.externalProfile. Any other index gives
// internal 1, external 0, temperature 0.
LoadCaseProfiles ProfilesForLoadCase(int loadCase, const LoadProfileWork& work);

// The external profile number chosen by a load-data text: the text matches
// one of the names of the list, or the index of one ("0", "1", ...); the
// first match at index 0..9 gives 2, 3, 4, 5, 6, 7, 8, 9, 1, 10. No match
// gives 3.
int ExternalProfileType(const std::string& text, const std::vector<std::string>& profileNames);

// True when the load case works on the external profile the engineer
// chooses in the load data (the others fix their own).
bool LoadCaseTakesChosenExternalProfile(int loadCase);

// The loads an external profile is made for. A burst-only profile puts the
// least pressure behind the pipe that burst may count on (nothing, where no
// pore table reaches); worked for collapse it would leave the pipe without
// its load. A collapse-only one puts the most, which would hide a burst load.
enum class ExternalProfileUse { Any, BurstOnly, CollapseOnly };
ExternalProfileUse ExternalProfileUseOf(int profile);

// The name of the external profile list the text names, an older file's
// spelling ("Above / Below Prior Shoe (Brust Only)") read as today's.
std::string CurrentExternalProfileName(const std::string& text);

// The index of the first name (or index text) the text matches; -1 when none.
int MatchingListIndex(const std::string& text, const std::vector<std::string>& names);
