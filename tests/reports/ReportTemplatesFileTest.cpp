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

ReportTemplateRecord Record(const std::string& name, const std::string& type) {
    ReportTemplateRecord record;
    record[0] = name;
    record[1] = type;
    for (int field = kTemplateFirstFlagField; field <= kTemplateLastFlagField; ++field)
        record[static_cast<size_t>(field)] = field % 3 == 0 ? "0" : "1";
    return record;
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
    const std::vector<ReportTemplateRecord> written{Record("Daily hydraulics", "0"), Record("", "1"),
                                                    Record("Tägliche T&D\tlauf", "1")};
    ASSERT_TRUE(WriteReportTemplates(path, written));

    const std::string bytes = ReadWholeFile(path);
    // 100 tab-terminated fields a line, CRLF, Windows-1252; the nameless record left out.
    EXPECT_EQ(bytes.substr(0, 17), "Daily hydraulics\t");
    EXPECT_NE(bytes.find("\t\r\nT\xE4gliche T&D lauf\t1\t"), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\t'), 200);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\t\r\n");

    std::vector<ReportTemplateRecord> read;
    ASSERT_TRUE(ReadReportTemplates(path, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], written[0]);
    ReportTemplateRecord blanked = written[2];
    blanked[0] = "Tägliche T&D lauf";
    EXPECT_EQ(read[1], blanked);
}

TEST(ReportTemplatesFile, HandWrittenLinesReadAsTheWindowExpects) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::vector<std::string>> expected; // leading fields; the rest empty
    };
    std::string longLine = "Long";
    for (int i = 1; i <= 120; ++i)
        longLine += "\t" + std::to_string(i % 2);
    std::vector<std::string> longFields{"Long"};
    for (int i = 1; i < kTemplateFieldCount; ++i)
        longFields.push_back(std::to_string(i % 2));
    const Case cases[] = {
        {"short line and LF ends", "Short\t1\t1\n", {{"Short", "1", "1"}}},
        {"nameless line dropped", "\t0\t1\r\nNamed\t4\r\n", {{"Named", "4"}}},
        {"two lines of one name both kept", "Same\t0\t1\r\nSame\t1\t0\r\n", {{"Same", "0", "1"}, {"Same", "1", "0"}}},
        {"fields after the 100th ignored", longLine + "\r\n", {longFields}},
        {"Windows-1252 name",
         "Bohrl\xF6"
         "cher\t2\r\n",
         {{"Bohrlöcher", "2"}}},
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
        for (size_t r = 0; r < read.size(); ++r)
            for (size_t f = 0; f < read[r].size(); ++f)
                EXPECT_EQ(read[r][f], f < c.expected[r].size() ? c.expected[r][f] : "")
                    << "record " << r << " field " << f;
    }
}

TEST(ReportTemplatesFile, MissingFileIsAnEmptyListAndAnUnusableOneIsTold) {
    TestUserInterface ui;
    ScratchFolder folder;
    std::vector<ReportTemplateRecord> read{Record("stale", "0")};
    EXPECT_TRUE(ReadReportTemplates(folder.File("none.txt"), read));
    EXPECT_TRUE(read.empty());

    // A folder where the file should be: neither readable nor writable as a file.
    const std::string blocked = folder.File("blocked");
    std::filesystem::create_directory(blocked);
    ui.ExpectMessage("Can't open templates file " + blocked + " , error : 0");
    EXPECT_FALSE(ReadReportTemplates(blocked, read));
    EXPECT_TRUE(read.empty());
    ui.ExpectMessage("");
    EXPECT_FALSE(WriteReportTemplates(blocked, {Record("A", "0")}));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}
