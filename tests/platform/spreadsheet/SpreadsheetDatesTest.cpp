#include "platform/spreadsheet/SpreadsheetDates.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTextToSerial, DatesAndTimesAsTheSerialNumbersSpreadsheetsShow) {
    const std::pair<const char*, double> cases[] = {
        {"1900-01-01", 1.0},
        {"1900-02-28", 59.0},
        {"1900-03-01", 61.0}, // day 60 is the 29 February 1900 that never was
        {"2023-03-01", 44986.0},
        {"2024-02-29", 45351.0},
        {"2023-03-01 12:00:00", 44986.5},
        {"2023-03-01T18:00:00Z", 44986.75},
        {"2023-03-01T06:00:00.000", 44986.25},
        {"06:00:00", 0.25},
    };
    for (const auto& [text, serial] : cases) {
        double value = -1.0;
        ASSERT_TRUE(DateTextToSerial(text, value)) << text;
        EXPECT_DOUBLE_EQ(value, serial) << text;
    }
}

TEST(DateTextToSerial, RefusesWhatIsNoDate) {
    for (const char* text : {"", "2023", "2023-13-01", "2023-02-32", "2023-03-01x", "2023/03/01", "25:00:00",
                             "12:00", "abc"}) {
        double value = 7.0;
        EXPECT_FALSE(DateTextToSerial(text, value)) << text;
        EXPECT_EQ(value, 7.0) << text;
    }
}

} // namespace
