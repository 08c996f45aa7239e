#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextEncoding, ConvertsBetweenWindows1252AndUtf8) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    } cases[] = {
        {"plain", "plain"},
        {"\xB5T", "\xC2\xB5T"},               // µT
        {"Dip Tol (\xB0)", "Dip Tol (\xC2\xB0)"}, // degree sign
        {"\x80 \x99 \x9F", "\xE2\x82\xAC \xE2\x84\xA2 \xC5\xB8"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.cp1252);
    }
}

TEST(TextEncoding, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\xCE\xA9 \xE6\xB0\xB4"), "? ?"); // Omega, a CJK character
}

TEST(TextEncoding, FilesAreReadAsUtf8WhenValidElseAsWindows1252) {
    EXPECT_EQ(FileBytesToUtf8("HL Ref (\xC2\xB5T)"), "HL Ref (\xC2\xB5T)");
    EXPECT_EQ(FileBytesToUtf8("HL Ref (\xB5T)"), "HL Ref (\xC2\xB5T)");
    EXPECT_EQ(FileBytesToUtf8("\xEF\xBB\xBFZAVEZA"), "ZAVEZA");
    EXPECT_FALSE(IsValidUtf8("\xC0\x80")); // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82")); // cut short
    EXPECT_TRUE(IsValidUtf8(""));
}

TEST(TextEncoding, CharactersAreCountedNotBytes) {
    struct Case {
        std::string text;
        size_t characters;
    };
    // "µT" is 3 bytes, "°" 2; a stray continuation byte counts as one.
    const Case cases[] = {{"", 0}, {"Volume", 6}, {"\xC2\xB5T", 2}, {"12\xC2\xB0", 3}, {"a\x80" "b", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Utf8CharacterCount(c.text), c.characters) << c.text;
}

TEST(TextEncoding, WindowsTextEndsEveryLineWithCarriageReturnAndLineFeed) {
    struct Case {
        const char* utf8;
        const char* windows;
    } cases[] = {
        {"", ""},
        {"a\tb\n", "a\tb\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"\xE2\x82\xAC" "5\nx", "\x80" "5\r\nx"},         // euro sign, then a line end
        {"\xB5\n\xCE\xA9", "\xB5\r\n?"},                  // an invalid byte kept, Omega has no byte
        {"\xC2\xB5T\r\n", "\xB5T\r\r\n"},                 // a carriage return already there is kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToWindowsText(c.utf8), c.windows) << c.utf8;
        std::string lineFeeds;
        for (char ch : Utf8ToWindows1252(c.utf8)) {
            if (ch == '\n')
                lineFeeds += '\r';
            lineFeeds += ch;
        }
        EXPECT_EQ(Utf8ToWindowsText(c.utf8), lineFeeds) << c.utf8;
    }
}
