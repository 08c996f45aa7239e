// The pre-defined report selections file: what is written reads back the
// same, and lines written by hand or by older copies read as the window
// expects.
#include "reports/ReportTemplatesFile.h"

#include "base/TextFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every third field from field 0 on unticked, the others ticked.
ReportTemplateRecord Record(const std::string& name, int type) {
    ReportTemplateRecord record;
    record.name = name;
    record.reportType = type;
    for (int field = kTemplateFirstFlagField; field <= kTemplateLastFlagField; ++field)
        record.ticks.set(static_cast<size_t>(field - kTemplateFirstFlagField), field % 3 != 0);
    return record;
}

// The ticked fields of a record, by field number.
std::vector<int> TickedFields(const ReportTemplateRecord& record) {
    std::vector<int> fields;
    for (int i = 0; i < ReportTemplateRecord::kTickCount; ++i)
        if (record.ticks.test(static_cast<size_t>(i)))
            fields.push_back(kTemplateFirstFlagField + i);
    return fields;
}

} // namespace

TEST(ReportTemplatesFile, EveryFlagFieldNamesOneBoxAndTheSessionBoxesNone) {
    std::vector<int> seen(kReportFlagCount, 0);
    for (const int flag : TemplateFieldFlags())
        ++seen[static_cast<size_t>(flag)];
    for (int flag = 0; flag < kReportFlagCount; ++flag) {
        const bool sessionOnly = flag == ReportFlag::kMinFlowChart || flag == ReportFlag::kSurveysActual ||
                                 flag == ReportFlag::kSurveysPlanned;
        EXPECT_EQ(seen[static_cast<size_t>(flag)], sessionOnly ? 0 : 1) << flag;
    }
    // Spot checks against the file layout: field 5 Hyd. Summary, 6 T D Summary, 52 Sideforces.
    EXPECT_EQ(TemplateFieldFlags()[5 - kTemplateFirstFlagField], ReportFlag::kHydSummary);
    EXPECT_EQ(TemplateFieldFlags()[6 - kTemplateFirstFlagField], ReportFlag::kTndSummary);
    EXPECT_EQ(TemplateFieldFlags()[52 - kTemplateFirstFlagField], 55);
}

TEST(ReportTemplatesFile, WrittenRecordsReadBackInOrderAsWindowsText) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("Report_Templates.txt");
    const std::vector<ReportTemplateRecord> written{Record("Daily hydraulics", 0), Record("", 1),
                                                    Record("Tägliche T&D\tlauf", 1)};
    ASSERT_TRUE(WriteReportTemplates(path, written));

    const std::string bytes = ReadWholeFile(path);
    // 100 tab-terminated fields a line (fields 2, 3 ticked, 4 not, ...; 69 to
    // 99 empty), CRLF, Windows-1252; the nameless record left out.
    EXPECT_EQ(bytes.substr(0, 25), "Daily hydraulics\t0\t1\t0\t1\t");
    // Fields 66, 67, 68: 0, 1, 1.
    EXPECT_NE(bytes.find("\t0\t1\t1\t" + std::string(31, '\t') + "\r\nT\xE4gliche T&D lauf\t1\t"), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\t'), 200);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\t\r\n");

    std::vector<ReportTemplateRecord> read;
    ASSERT_TRUE(ReadReportTemplates(path, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], written[0]);
    ReportTemplateRecord blanked = written[2];
    blanked.name = "Tägliche T&D lauf";
    EXPECT_EQ(read[1], blanked);
}

TEST(ReportTemplatesFile, HandWrittenLinesReadAsTheWindowExpects) {
    struct Expected {
        std::string name;
        int type;
        std::vector<int> ticked; // fields
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<Expected> expected;
    };
    // Fields 1 to 120 alternate "1" and "0": field 1 (the type) reads 1, the
    // odd check fields up to 67 are ticked, and field 69 on is ignored.
    std::string longLine = "Long";
    for (int i = 1; i <= 120; ++i)
        longLine += "\t" + std::to_string(i % 2);
    std::vector<int> oddFields;
    for (int field = 3; field <= kTemplateLastFlagField; field += 2)
        oddFields.push_back(field);
    const Case cases[] = {
        {"short line and LF ends", "Short\t1\t1\n", {{"Short", 1, {2}}}},
        {"nameless line dropped", "\t0\t1\r\nNamed\t4\r\n", {{"Named", 4, {}}}},
        {"two lines of one name both kept", "Same\t0\t1\r\nSame\t1\t0\r\n", {{"Same", 0, {2}}, {"Same", 1, {}}}},
        {"fields after the 68th ignored", longLine + "\r\n", {{"Long", 1, oddFields}}},
        // Leading decimal integers: " 1" and "1x" read 1, "x1", "2" and "" not.
        {"numbers as the window reads them", "Read\t 3x\t 1\t1x\tx1\t2\t\t-0\t01\r\n", {{"Read", 3, {2, 3, 8}}}},
        {"Windows-1252 name",
         "Bohrl\xF6"
         "cher\t2\r\n",
         {{"Bohrlöcher", 2, {}}}},
        {"no line end after the last line", "One\t0\t1\r\nTwo\t4", {{"One", 0, {2}}, {"Two", 4, {}}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUserInterface ui;
        ScratchFolder folder;
        const std::string path = folder.File("Report_Templates.txt");
        WriteWholeFile(path, c.text);
        std::vector<ReportTemplateRecord> read;
        ASSERT_TRUE(ReadReportTemplates(path, read));
        ASSERT_EQ(read.size(), c.expected.size());
        for (size_t r = 0; r < read.size(); ++r) {
            EXPECT_EQ(read[r].name, c.expected[r].name) << "record " << r;
            EXPECT_EQ(read[r].reportType, c.expected[r].type) << "record " << r;
            EXPECT_EQ(TickedFields(read[r]), c.expected[r].ticked) << "record " << r;
        }
    }
}

TEST(ReportTemplatesFile, MissingFileIsAnEmptyListAndAnUnusableOneIsTold) {
    TestUserInterface ui;
    ScratchFolder folder;
    std::vector<ReportTemplateRecord> read{Record("stale", 0)};
    EXPECT_TRUE(ReadReportTemplates(folder.File("none.txt"), read));
    EXPECT_TRUE(read.empty());

    // A folder where the file should be: neither readable nor writable as a file.
    const std::string blocked = folder.File("blocked");
    std::filesystem::create_directory(blocked);
    ui.ExpectMessage("Can't open templates file " + blocked + " , error : it is not a file");
    EXPECT_FALSE(ReadReportTemplates(blocked, read));
    EXPECT_TRUE(read.empty());
    ui.ExpectMessage("");
    EXPECT_FALSE(WriteReportTemplates(blocked, {Record("A", 0)}));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

// The limit is 1 MB (1,048,576 bytes): a file of exactly that reads, one
// byte more is refused with its size; 17 MB = 17 x 1,048,576 bytes reads
// "17.0 MB", and 1,048,577 bytes 1.000001 MB, "1.0 MB".
TEST(ReportTemplatesFile, AFileOverOneMegabyteIsRefusedWithItsSize) {
    struct Case {
        std::size_t bytes;
        const char* shown; // nullptr: read
    };
    const Case cases[] = {{std::size_t{1} << 20, nullptr}, {(std::size_t{1} << 20) + 1, "1.0 MB"},
                          {std::size_t{17} << 20, "17.0 MB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        TestUserInterface ui;
        ScratchFolder folder;
        const std::string path = folder.File("Report_Templates.txt");
        // Lines "A\r\n" of one-letter names, padded to the size with a long last name.
        std::string text;
        for (int i = 0; i < 1000; ++i)
            text += "A\t1\r\n";
        text += std::string(c.bytes - text.size(), 'B');
        WriteWholeFile(path, text);
        std::vector<ReportTemplateRecord> read;
        if (c.shown)
            ui.ExpectMessage("Can't open templates file " + path + " , error : the file holds " + c.shown +
                             ", more than the 1 MB a templates file may hold");
        EXPECT_EQ(ReadReportTemplates(path, read), c.shown == nullptr);
        EXPECT_EQ(read.size(), c.shown ? 0u : 1001u);
    }
}
