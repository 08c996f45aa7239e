#include "engines/casing/CasingLoadCases.h"

#include <array>

namespace {

constexpr int kChosenProfile = -1;

struct LoadCaseRow {
    int internalProfile;
    int externalProfile; // kChosenProfile: the engineer's choice
    int temperatureProfile;
};

constexpr std::array<LoadCaseRow, 35> kLoadCaseRows = {{
    {0, 1, 0},   {1, 0, 0},   {0, 1, 0},   {1, 0, 0},   {1, 0, 0},   {1, 0, 1},   {2, -1, 4},
    {3, -1, 4},  {4, -1, 4},  {5, -1, 4},  {12, -1, 4}, {0, 1, 4},   {13, -1, 4}, {7, -1, 4},
    {6, -1, 4},  {8, -1, 4},  {20, -1, 0}, {19, -1, 0}, {18, -1, 0}, {17, -1, 0}, {21, 12, 3},
    {24, 15, 3}, {23, 14, 3}, {22, 13, 0}, {0, 0, 4},   {10, -1, 4}, {11, -1, 4}, {8, -1, 4},
    {14, 14, 4}, {16, -1, 4}, {9, -1, 4},  {20, -1, 0}, {25, 16, 0}, {26, 17, 0}, {27, 18, 0},
}};

constexpr int kGreenCementTestAxial = 0;
constexpr int kOverpullAxial = 1;
constexpr int kPreCementStaticAxial = 3;

} // namespace

LoadCaseProfiles ProfilesForLoadCase(int loadCase, const LoadProfileWork& work) {
    LoadCaseProfiles profiles;
    if (loadCase < 0 || loadCase >= static_cast<int>(kLoadCaseRows.size()))
        return profiles;
    const LoadCaseRow& row = kLoadCaseRows[static_cast<size_t>(loadCase)];
    profiles.internalProfile = row.internalProfile;
    profiles.externalProfile = row.externalProfile == kChosenProfile ? work.externalProfile : row.externalProfile;
    profiles.temperatureProfile = row.temperatureProfile;
    if (loadCase == kGreenCementTestAxial) {
        profiles.endForce = work.pressureTestEndForce;
        profiles.testPressure = work.surfacePressure;
    } else if (loadCase == kOverpullAxial) {
        profiles.endForce = work.overpull; // the pull at the top reaches the bottom as tension
    } else if (loadCase == kPreCementStaticAxial) {
        profiles.endForce = -work.surfaceForce;
    }
    return profiles;
}

bool LoadCaseTakesChosenExternalProfile(int loadCase) {
    return loadCase >= 0 && loadCase < static_cast<int>(kLoadCaseRows.size()) &&
           kLoadCaseRows[static_cast<size_t>(loadCase)].externalProfile == kChosenProfile;
}

ExternalProfileUse ExternalProfileUseOf(int profile) {
    switch (profile) {
    case 2: // above / below the prior shoe
    case 4: // minimum formation pressure
    case 7: // pore pressure with the sea-water gradient
        return ExternalProfileUse::BurstOnly;
    case 1: // mud over cement slurry
    case 9: // fracture at the prior shoe with gas above
    case 10: // hydrostatic isolation depth
        return ExternalProfileUse::CollapseOnly;
    default:
        return ExternalProfileUse::Any;
    }
}

std::string CurrentExternalProfileName(const std::string& text) {
    return text == "Above / Below Prior Shoe (Brust Only)" ? "Above / Below Prior Shoe (Burst Only)" : text;
}

int MatchingListIndex(const std::string& text, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (text == names[i] || text == std::to_string(i))
            return static_cast<int>(i);
    return -1;
}

int ExternalProfileType(const std::string& text, const std::vector<std::string>& profileNames) {
    constexpr std::array<int, 10> kProfileOfListIndex = {2, 3, 4, 5, 6, 7, 8, 9, 1, 10};
    const int index = MatchingListIndex(CurrentExternalProfileName(text), profileNames);
    if (index < 0 || index >= static_cast<int>(kProfileOfListIndex.size()))
        return 3;
    return kProfileOfListIndex[static_cast<size_t>(index)];
}
