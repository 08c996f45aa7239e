#include "update/UpdateVersion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// How a version text is read into the four fields it is compared by.
TEST(UpdateVersion, VersionTextsToFields) {
    using Fields = std::vector<std::int64_t>;
    struct Case {
        std::string text;
        Fields fields;
    };
    const std::vector<Case> cases = {
        {"2.7.0.0", {2, 7, 0, 0}},
        {"2.7", {2, 7, 0, 0}},
        {"V2.8", {2, 8, 0, 0}},
        {" V2.8.1-beta ", {2, 8, 1, 0}},
        {"2.7.0.0.9", {2, 7, 0, 0}},
        {"10.20.30.40", {10, 20, 30, 40}},
        {"", {0, 0, 0, 0}},
        {"   ", {0, 0, 0, 0}},
        {"abc", {0, 0, 0, 0}},
        {"-2.8", {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionFields(c.text), c.fields) << '"' << c.text << '"';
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

// Fields of one to nine digits compare as whole numbers, field by field,
// whatever their number of digits; a text's first four fields count.
TEST(UpdateVersion, FieldsOfAnyWidthCompareFieldByField) {
    struct Case {
        const char* older;
        const char* newer;
    };
    const Case cases[] = {
        {"2.8.0.1234", "2.8.1.0"},
        {"2.8.999999999.0", "2.9.0.0"},
        {"2.8.0.0", "2.8.0.1"},
        {"2.9", "2.10"},
        {"2.999", "2.1000"},
        {"1.2.3.4", "1.2.3.123456789"},
        {"99999999.0.0.0", "999999999.0.0.0"},
        {"2.8.0.0.99", "2.8.0.1"},          // a fifth field counts for nothing
        {"3.0", "12.0"},
        {"V2.8.1-beta", "2.8.2"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsNewerVersion(c.older, c.newer)) << c.older << " < " << c.newer;
        EXPECT_FALSE(IsNewerVersion(c.newer, c.older)) << c.newer << " > " << c.older;
        EXPECT_LT(CompareVersions(c.older, c.newer), 0) << c.older << " < " << c.newer;
        EXPECT_GT(CompareVersions(c.newer, c.older), 0) << c.newer << " > " << c.older;
    }
    // The same version written in other ways.
    EXPECT_EQ(CompareVersions("2.8", "2.8.0.0"), 0);
    EXPECT_EQ(CompareVersions(" V2.8.0.7 ", "2.8.0.007"), 0);
    EXPECT_EQ(CompareVersions("2.8.0.0-rc1", "2.8.0.0"), 0);
    EXPECT_EQ(VersionFields("2.8.0.1234"), (std::vector<std::int64_t>{2, 8, 0, 1234}));
    EXPECT_EQ(VersionFields("1.123456789.22"), (std::vector<std::int64_t>{1, 123456789, 22, 0}));
}

// What the update service may announce: one to four fields of one to nine
// digits. Anything more is no version, so that "2.8.0.0-<text>" can never
// pass for the signed 2.8.0.0.
TEST(UpdateVersion, OnlyDigitsAndDotsAreAVersion) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"2", true},           {"2.8", true},          {"2.8.0.0", true},     {"123456789.0.0.1", true},
        {"", false},           {"2.8.0.0-beta", false}, {"2.8.0.0.1", false}, {"2.8.0.1234567890", false},
        {"2..0.0", false},     {".2.8", false},        {"2.8.", false},       {" 2.8.0.0", false},
        {"v2.8.0.0", false},   {"2.8.0.0\n", false},   {"+2.8", false},       {"2.8.0.0 ", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsVersionText(text), valid) << "\"" << text << "\"";
}
