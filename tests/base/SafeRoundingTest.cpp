// A limit written on its safe side: up for a figure the engineer must
// reach, down for one to stay under, and a value already on a step of its
// last decimal left there.

#include "base/SafeRounding.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SafeRoundingTest, UpToReachDownToStayUnder) {
    struct Case {
        double value;
        int decimals;
        const char *up, *down;
    } cases[] = {
        // A seat's mud of 1.5626 sg: the pore plus the trip margin needs
        // more than 1.56.
        {1.5626, 2, "1.57", "1.56"},
        // A sum of decimals a hair off its step stays on it.
        {11.0000000001, 2, "11.00", "11.00"},
        {1.3299999999, 2, "1.33", "1.33"},
        // MAASP (15.0 - 11.0) x 0.0519 x 6,000 = 1,245.6 psi, a hair
        // under 1,245.60 in binary.
        {(15.0 - 11.0) * 0.0519 * 6000.0, 2, "1245.60", "1245.60"},
        // A kick tolerance of 33.7025 bbl and a kick EMW of 1,245.428 kg/m3.
        {33.702461, 2, "33.71", "33.70"},
        {1245.428, 0, "1246", "1245"},
        {11.952, 3, "11.952", "11.952"},
        // Below zero up is towards zero, and never "-0.00".
        {-0.001, 2, "0.00", "-0.01"},
        {-2.345, 2, "-2.34", "-2.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatFixedUp(c.value, c.decimals), c.up);
        EXPECT_EQ(FormatFixedDown(c.value, c.decimals), c.down);
    }
}

TEST(SafeRoundingTest, AValueThatIsNoNumberStaysNoNumber) {
    EXPECT_TRUE(std::isnan(RoundUpAt(std::nan(""), 2)));
    EXPECT_TRUE(std::isinf(RoundDownAt(HUGE_VAL, 2)));
}

TEST(SafeRoundingTest, ATextShowsAValueRoundedDownAtItsOwnDecimals) {
    // L-80 9 5/8 in 43.5 lb/ft: body yield load 1,004,719 lbf = 455.73 t,
    // shown "455" as a rating is; "456" is the same load to nearest, not
    // rounded down; "455.7" at one decimal.
    const double tonnes = 1004719.03 / 2204.6226218;
    struct Case {
        const char* text;
        bool shows;
    } cases[] = {{"455", true}, {"456", false}, {"455.7", true}, {"455.8", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShowsRoundedDown(c.text, tonnes), c.shows);
    }
    EXPECT_FALSE(ShowsRoundedDown("455", std::nan("")));
}
