// Which profiles each casing load case takes, and the external-profile choice.

#include "engines/casing/CasingLoadCases.h"

#include <gtest/gtest.h>

namespace {

TEST(CasingLoadCasesTest, TheTableGivesProfilesAndEndForces) {
    LoadProfileWork work;
    // Each input has its own value, so an expected number shows which field fed it: load cases 6
    // and 16 must return this 6 as their external profile, while the other rows expect a fixed
    // one.
    work.externalProfile = 6;
    work.pressureTestEndForce = 125000.0;
    work.surfacePressure = 3000.0;
    work.overpull = 100000.0;
    work.surfaceForce = 20000.0;
    struct Case {
        int loadCase, internal, external, temperature;
        double endForce, testPressure;
    };
    // Load case 3 expects the surface force with its sign turned, 20000 in and -20000 out. The
    // number -1 must still give usable profiles, the same 1, 0, 0 without forces as load case 35.
    const Case cases[] = {
        {0, 0, 1, 0, 125000.0, 3000.0}, {1, 1, 0, 0, 100000.0, 0.0}, {3, 1, 0, 0, -20000.0, 0.0},
        {5, 1, 0, 1, 0.0, 0.0},         {6, 2, 6, 4, 0.0, 0.0},       {16, 20, 6, 0, 0.0, 0.0},
        {20, 21, 12, 3, 0.0, 0.0},      {28, 14, 14, 4, 0.0, 0.0},    {34, 27, 18, 0, 0.0, 0.0},
        {35, 1, 0, 0, 0.0, 0.0},        {-1, 1, 0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const LoadCaseProfiles p = ProfilesForLoadCase(c.loadCase, work);
        EXPECT_EQ(p.internalProfile, c.internal) << c.loadCase;
        EXPECT_EQ(p.externalProfile, c.external) << c.loadCase;
        EXPECT_EQ(p.temperatureProfile, c.temperature) << c.loadCase;
        EXPECT_DOUBLE_EQ(p.endForce, c.endForce) << c.loadCase;
        EXPECT_DOUBLE_EQ(p.testPressure, c.testPressure) << c.loadCase;
    }
}

TEST(CasingLoadCasesTest, ExternalProfileByNameOrIndexAndThreeWhenNothingMatches) {
    const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    // The type is not simply the position plus 2: that holds up to "H" (7 gives 9), then "I" gives
    // 1 and "J" gives 10.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 1, 10};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ExternalProfileType(names[static_cast<size_t>(i)], names), expected[i]);
        EXPECT_EQ(ExternalProfileType(std::to_string(i), names), expected[i]);
    }
    EXPECT_EQ(ExternalProfileType("", names), 3);
    EXPECT_EQ(ExternalProfileType("Permeable", names), 3);
    // Indices count from zero, so "10" is one past the last name.
    EXPECT_EQ(ExternalProfileType("10", names), 3);
}

} // namespace
