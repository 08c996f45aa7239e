/*
 * Runs the shared formula and text helpers against tables of fixed inputs and expected results.
 * The mud-weight codes index both the pressure cases and the label list, but an unknown code gives
 * a pressure of zero and the label "ppg". The date helpers are checked with a given time, then
 * with the current clock.
 */
#include "base/SharedFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

// The base case is 0.052 x 10 ppg x 10,000 ft = 5,200 psi; most other rows change one unit code
// and convert that figure.
TEST(SharedFormulas, HydrostaticPressureInEveryUnit) {
    const struct {
        double depth;
        double mudWeight;
        int depthUnit;
        int pressureUnit;
        int mudWeightUnit;
        double expected;
        // Largest allowed difference, wider where the expected value is rounded; 0.0 demands an
        // exact match.
        double tolerance;
    } cases[] = {
        {10000.0, 10.0, 1, 1, 1, 5200.0, 1e-9},
        {10000.0, 10.0, 1, 2, 1, 358.53, 0.005},   // one bar is 14.5037738 psi
        {10000.0, 10.0, 1, 3, 1, 35852.738, 0.0005}, // 5,200 x 6.894757293168 kPa a psi
        {1000.0, 1.2, 3, 1, 2, 1708.51, 0.005},    // 3280.84 ft of 10.01448 ppg: 0.052 x 3280.84 x 10.01448 = 1708.51
        {10000.0, 10.0, 2, 1, 1, 5200.0104, 1e-4}, // 10,000 US survey ft = 10,000.02 ft: 5,200 x 1.000002
        {10000.0, 0.52, 1, 1, 3, 5200.0, 1e-6},     // psi/ft: a 10 ppg mud's gradient
        {10000.0, 10.0 / 0.133681, 1, 1, 4, 5200.0, 1e-6},  // lbs/ft3
        {10000.0, 10000.0 / 8.3454, 1, 1, 5, 5200.0, 1e-6},  // kg/m^3
        {10000.0, 11.756666, 1, 1, 6, 5200.0, 1e-6}, // kpa/m
        {10000.0, 10.0, 7, 1, 1, 17060.367, 1e-3},  // unknown length code counts as metres: 32,808.399 ft
        {10000.0, 10.0, 1, 9, 1, 5200.0, 1e-9},     // unknown pressure code stays psi
        {10000.0, 10.0, 1, 1, 0, 0.0, 0.0},         // unknown mud-weight code gives nothing
        {10000.0, 10.0, 1, 1, 7, 0.0, 0.0},
    };
    // On failure the three codes print run together in the order depth, pressure, mud weight, so
    // "121" is pressure code 2.
    for (const auto& c : cases)
        EXPECT_NEAR(HydrostaticPressure(&c.depth, &c.mudWeight, &c.depthUnit, &c.pressureUnit, &c.mudWeightUnit),
                    c.expected, c.tolerance)
            << c.depth << " " << c.mudWeight << " codes " << c.depthUnit << c.pressureUnit << c.mudWeightUnit;
}

TEST(SharedFormulas, MudWeightUnitLabelPerCode) {
    const char* expected[] = {"ppg", "ppg", "sg", "psi/ft", "lbs/ft3", "kg/m^3", "kpa/m", "ppg"};
    // The code is the index into the list; 0 and 7 lie just outside the known codes 1 to 6.
    for (int code = 0; code <= 7; ++code)
        EXPECT_EQ(MudWeightUnitLabel(code), expected[code]) << code;
    // A negative code cannot index the list, so it is checked apart.
    EXPECT_EQ(MudWeightUnitLabel(-1), "ppg");
}

TEST(SharedFormulas, DateTextsHaveNoLeadingZerosAndTwoDigitMinutes) {
    const struct {
        int year, month, day, hour, minute;
        const char* date;
        const char* dateTime;
    } cases[] = {
        {2025, 1, 1, 14, 3, "1 January 2025 ", "1 January 2025 14:03"},
        {2025, 3, 7, 9, 5, "7 March 2025 ", "7 March 2025 9:05"},
        {1999, 12, 31, 0, 0, "31 December 1999 ", "31 December 1999 0:00"},
        {2024, 2, 29, 23, 59, "29 February 2024 ", "29 February 2024 23:59"},
    };
    for (const auto& c : cases) {
        std::tm when{};
        // std::tm counts years from 1900 and months from 0: March 2025 is stored as 125 and 2.
        when.tm_year = c.year - 1900;
        when.tm_mon = c.month - 1;
        when.tm_mday = c.day;
        when.tm_hour = c.hour;
        when.tm_min = c.minute;
        EXPECT_EQ(FormatDateText(when), c.date);
        EXPECT_EQ(FormatDateTimeText(when), c.dateTime);
    }
}

TEST(SharedFormulas, TodaysDateTextEndsWithTheYearAndABlank) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string text = FormatDateText();
    const std::string year = std::to_string(local.tm_year + 1900) + " ";
    // Stops the test on a shorter text, where the unsigned subtraction below would wrap and substr
    // would throw.
    ASSERT_GE(text.size(), year.size());
    EXPECT_EQ(text.substr(text.size() - year.size()), year);
    EXPECT_EQ(FormatDateTimeText().substr(0, text.size()), text);
}
