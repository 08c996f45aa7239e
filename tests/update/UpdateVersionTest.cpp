#include "update/UpdateVersion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(UpdateVersion, VersionTextsToNumbers) {
    struct Case {
        std::string text;
        std::int64_t number;
    };
    const std::vector<Case> cases = {
        {"2.7.0.0", 2007000000},
        {"2.7", 2007000000},
        {"V2.8", 2008000000},
        {" V2.8.1-beta ", 2008001000},
        {"2.7.0.0.9", 2007000000},
        {"10.20.30.40", 10020030040},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-2.8", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionToNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(UpdateVersion, NewerComparesInSixtyFourBits) {
    EXPECT_TRUE(IsNewerVersion("2.9.9.9", "3.0.0.0"));
    EXPECT_FALSE(IsNewerVersion("3.0.0.0", "2.9.9.9"));
    EXPECT_TRUE(IsNewerVersion("2.7.0.0", "V2.8"));
    EXPECT_FALSE(IsNewerVersion("2.8.0.0", "2.8"));
    EXPECT_FALSE(IsNewerVersion("2.8.0.0", ""));
    // An unreadable running version counts as 0: any real version is newer.
    EXPECT_TRUE(IsNewerVersion("version unknown", "0.0.0.1"));
}
