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

TEST(TextEncoding, AWholeFileReadsBackAsTheTextItHolds) {
    // Windows-1252 on disk, except where those bytes would read as another
    // text: "A-tilde, copyright sign" is C3 A9 in Windows-1252, which is also
    // the UTF-8 of e-acute, so a file whose only letters above ASCII are
    // those two would reopen as "e-acute"; and a file beginning with the
    // Windows-1252 bytes of "i-diaeresis, right guillemet, inverted question
    // mark" (EF BB BF) would lose them as a byte-order mark.
    struct Case {
        const char* text;
        const char* file;
        const char* readBack; // what Open shows
    } cases[] = {
        {"plain\n", "plain\r\n", "plain\r\n"},
        {"\xC3\xA9t\xC3\xA9\n", "\xE9t\xE9\r\n", "\xC3\xA9t\xC3\xA9\r\n"},             // ete: Windows-1252
        {"A\xC3\x83\xC2\xA9\n", "A\xC3\x83\xC2\xA9\r\n", "A\xC3\x83\xC2\xA9\r\n"},        // "AÃ©": UTF-8
        {"\xC3\x83\xC2\xA9 \xC2\xB5", "\xC3\xA9 \xB5", "\xC3\x83\xC2\xA9 \xC2\xB5"},      // micro sign makes it invalid UTF-8
        {"\xC3\xAF\xC2\xBB\xC2\xBFZ \xC2\xB5", "\xC3\xAF\xC2\xBB\xC2\xBFZ \xC2\xB5",
         "\xC3\xAF\xC2\xBB\xC2\xBFZ \xC2\xB5"},                                           // "ï»¿" first: UTF-8
        {"\xCE\xA9 \xC3\x83\xC2\xA9", "? \xC3\x83\xC2\xA9", "? \xC3\x83\xC2\xA9"},        // Omega has no byte either way
    };
    for (const Case& c : cases) {
        const std::string file = Utf8ToWindowsTextFile(c.text);
        EXPECT_EQ(file, c.file) << c.text;
        EXPECT_EQ(FileBytesToUtf8(file), c.readBack) << c.text;
        EXPECT_EQ(Utf8ToWindows1252File(FileBytesToUtf8(file)), file) << c.text; // the next save is the same file
    }
    EXPECT_EQ(Utf8ToWindows1252File("A\xC3\x83\xC2\xA9\n"), "A\xC3\x83\xC2\xA9\n");
    EXPECT_EQ(Utf8ToWindows1252File("\xC3\xA9\n"), "\xE9\n");
}
