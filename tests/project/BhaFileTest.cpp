// The BHA file: a drill string carried from one project to another.
#include "project/BhaFile.h"

#include "document/ProjectDocument.h"
#include "input/DrillStringEntry.h"
#include "input/OptionCommands.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// One component line of 61 fields: description, OD, ID, TJ OD, TJ ID,
// weight, type, length, the rest empty.
std::string ComponentLine(const std::string& description, const std::string& type, const std::string& length) {
    std::string line = description + "\t6.75\t2.8125\t\t\t100\t" + type + "\t" + length;
    for (int field = 8; field < kBhaFieldCount; ++field)
        line += "\t";
    return line;
}

// What the engineer has in the first page: every cell text and look of the
// drill-string grid and the records.
std::string DrillStringState(const ProjectDocument& doc) {
    const DrillStringPageData& page = doc.m_drillStringPage;
    const GridModel& grid = page.m_drillStringGrid;
    std::string state = std::to_string(page.m_nComponentCount) + "\n";
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col)
            state += grid.TextMatrix(row, col) + "|" + std::to_string(grid.CellBackColorAt(row, col)) + "\t";
        state += "\n";
    }
    for (const ComponentRecord& record : page.m_componentRecords)
        for (const std::string& text : record.m_strSlots)
            state += text + "\t";
    return state;
}

std::string Exported(ProjectDocument& doc, TestUserInterface& ui, const std::string& path) {
    ui.ExpectSaveFileName(path);
    EXPECT_TRUE(ExportBhaFile(doc));
    return ReadWholeFile(path);
}

bool Imported(ProjectDocument& doc, TestUserInterface& ui, const std::string& path) {
    ui.ExpectOpenFileName(path);
    ui.ExpectMessage("BHA import succesful!");
    return ImportBhaFile(doc);
}

} // namespace

TEST(BhaFile, AnExportOfThreeComponentsIsFiveWindowsLines) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = StartedDocument();
    TypeSmallWell(*doc);
    doc->m_bProjectSaved = 1;
    doc->m_strLastFolder = "/wells/";
    // A name typed without an extension gets the file type's.
    ui.ExpectSaveFileName(folder.File("bha"));
    ASSERT_TRUE(ExportBhaFile(*doc));
    const std::string bytes = ReadWholeFile(folder.File("bha.BHA"));

    const std::vector<std::string> lines = SplitAt(bytes, "\r\n");
    ASSERT_EQ(lines.size(), 6u) << "five lines, each ended by CRLF";
    EXPECT_EQ(lines[0], "ENG BHA");
    for (int row = 1; row <= 3; ++row) {
        const std::vector<std::string> fields = SplitAt(lines[static_cast<size_t>(row)], "\t");
        EXPECT_EQ(fields.size(), 61u) << "60 TABs on line " << row;
        EXPECT_EQ(fields[0], doc->m_drillStringPage.m_drillStringGrid.TextMatrix(row, kStringColDescription));
    }
    EXPECT_EQ(SplitAt(lines[2], "\t")[6], "9") << "the drill collar's type";
    EXPECT_EQ(lines[4], "#####");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(doc->m_bProjectSaved, 1) << "an export changes nothing in the project";
    EXPECT_EQ(doc->m_strLastFolder, "/wells/");
}

TEST(BhaFile, ADrillStringGoesFromOneProjectToAnotherWithItsPropertiesAndQuotes) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto from = StartedDocument();
    TypeSmallWell(*from);
    TypeDrillStringCell(*from, 3, kStringColDescription, "5\" DP\tS-135"); // a TAB cannot split the line
    from->m_drillStringPage.m_componentRecords[2][13] = "Spiral";
    Exported(*from, ui, folder.File("string.bha"));

    auto to = StartedDocument();
    to->m_drillStringPage.m_strMudWeight = from->m_drillStringPage.m_strMudWeight; // the same buoyancy
    OnMudWeightChange(*to);
    to->m_strProjectPath = "/wells/other.peng";
    to->m_bProjectSaved = 1;
    ASSERT_TRUE(Imported(*to, ui, folder.File("string.bha")));

    const DrillStringPageData& page = to->m_drillStringPage;
    EXPECT_EQ(page.m_drillStringGrid.TextMatrix(3, kStringColDescription), "5\" DP S-135");
    for (int row = 1; row <= 3; ++row)
        for (int slot = 1; slot <= 61; ++slot)
            if (!(row == 3 && slot == kStringColDescription)) {
                EXPECT_EQ(page.m_componentRecords[static_cast<size_t>(row)][slot],
                          from->m_drillStringPage.m_componentRecords[static_cast<size_t>(row)][slot])
                    << "row " << row << " slot " << slot;
            }
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(page.m_drillStringGrid.TextMatrix(row, kStringColTotalLength),
                  from->m_drillStringPage.m_drillStringGrid.TextMatrix(row, kStringColTotalLength));
    EXPECT_EQ(page.m_strBhaWeight, from->m_drillStringPage.m_strBhaWeight) << "weights follow the string";
    EXPECT_EQ(to->m_bProjectSaved, 0);
    EXPECT_EQ(to->m_strProjectPath, "/wells/other.peng");
    EXPECT_EQ(to->m_strLastFolder, folder.Path().string() + "/");
}

TEST(BhaFile, AComponentWhoseDescriptionAReaderWouldSkipIsReadBack) {
    for (const std::string description : {"", "#####", "ENG BHA"}) {
        SCOPED_TRACE("description \"" + description + "\"");
        TestUserInterface ui;
        ScratchFolder folder;
        auto from = StartedDocument();
        TypeSmallWell(*from);
        TypeDrillStringCell(*from, 2, kStringColDescription, description);
        Exported(*from, ui, folder.File("string.bha"));
        auto to = StartedDocument();
        ASSERT_TRUE(Imported(*to, ui, folder.File("string.bha")));
        const GridModel& grid = to->m_drillStringPage.m_drillStringGrid;
        EXPECT_EQ(grid.TextMatrix(2, kStringColDescription), description + " ");
        EXPECT_EQ(grid.TextMatrix(2, kStringColComponent), "9") << "the drill collar is still there";
        EXPECT_EQ(grid.TextMatrix(3, kStringColDescription), "5 DP");
    }
}

TEST(BhaFile, ImportTakesEveryComponentLineAndDropsTheEscapes) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> descriptions;
    };
    const std::vector<Case> cases{
        {"a line after the end line",
         {"ENG BHA", ComponentLine("Bit", "0", "1"), ComponentLine("DC", "9", "90"), "#####",
          ComponentLine("DP", "10", "9000")},
         {"Bit", "DC", "DP"}},
        {"escapes vanish", {"ENG BHA", ComponentLine("5&dq; DP &sq;G&sq;", "10", "9000"), "#####"}, {"5 DP G"}},
        {"blank and header lines skipped, LF ends",
         {"ENG BHA\tx", "", "\tnot a row", "ENG BHA", ComponentLine("DC", "9", "90"), "#####"},
         {"DC"}},
        {"no components", {"ENG BHA", "#####"}, {""}},
        {"a byte-order mark", {"\xEF\xBB\xBF" "ENG BHA", ComponentLine("DC", "9", "90"), "#####"}, {"DC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ScratchFolder folder;
        std::string text;
        for (const std::string& line : c.lines)
            text += line + (c.name == std::string("blank and header lines skipped, LF ends") ? "\n" : "\r\n");
        WriteWholeFile(folder.File("in.bha"), text);
        auto doc = StartedDocument();
        TypeSmallWell(*doc);
        ASSERT_TRUE(Imported(*doc, ui, folder.File("in.bha")));
        const DrillStringPageData& page = doc->m_drillStringPage;
        for (size_t i = 0; i < c.descriptions.size(); ++i)
            EXPECT_EQ(page.m_drillStringGrid.TextMatrix(static_cast<int>(i) + 1, kStringColDescription),
                      c.descriptions[i]);
        const int components = c.descriptions[0].empty() ? 0 : static_cast<int>(c.descriptions.size());
        // Rows without tool-joint sizes are not complete, so no entry row follows them.
        EXPECT_EQ(page.m_drillStringGrid.Rows(), std::max(components, 1) + 1);
        EXPECT_EQ(page.m_componentRecords[static_cast<size_t>(components) + 1][kStringColComponent], "")
            << "no record of the old string stays behind";
        EXPECT_EQ(page.m_drillStringGrid.TextMatrix(1, 0), "1");
        EXPECT_EQ(page.m_drillStringGrid.Row(), 1);
    }
}

TEST(BhaFile, ADescriptionHoldingTheFilesMarkersComesBackAsTyped) {
    // The reader drops "&dq;" and "&sq;" from every text; a description that
    // holds them (or pieces that dropping one would join into another) must
    // still survive export, import and export again unchanged.
    for (const std::string description :
         {"&&sq;dq;", "&dq;", "&sq;sq;", "5&dq; DP", "&&&dq;;", "AT&T & Co", "&", "&d", "x&sq;&dq;y"}) {
        SCOPED_TRACE(description);
        TestUserInterface ui;
        ScratchFolder folder;
        auto from = StartedDocument();
        TypeSmallWell(*from);
        TypeDrillStringCell(*from, 3, kStringColDescription, description);
        const std::string first = Exported(*from, ui, folder.File("first.bha"));

        auto to = StartedDocument();
        ASSERT_TRUE(Imported(*to, ui, folder.File("first.bha")));
        EXPECT_EQ(to->m_drillStringPage.m_drillStringGrid.TextMatrix(3, kStringColDescription), description);
        EXPECT_EQ(to->m_drillStringPage.m_componentRecords[3][kStringColDescription], description);
        EXPECT_EQ(Exported(*to, ui, folder.File("second.bha")), first) << "the same file each time";
    }
}

TEST(BhaFile, ImportedToolJointCellsFollowTheTypeAndTheOption) {
    for (const bool toolJoints : {true, false}) {
        SCOPED_TRACE(toolJoints ? "tool joints included" : "tool joints excluded");
        TestUserInterface ui;
        ScratchFolder folder;
        // Drill pipe (tool joints), a drill collar (none) and a type no
        // schema entry describes.
        WriteWholeFile(folder.File("in.bha"), "ENG BHA\r\n" + ComponentLine("DP", "10", "9000") + "\r\n" +
                                                  ComponentLine("DC", "9", "90") + "\r\n" +
                                                  ComponentLine("odd", "77", "10") + "\r\n#####\r\n");
        auto doc = StartedDocument();
        if (!toolJoints)
            OnOptionsToolJointsNo(*doc);
        ASSERT_TRUE(Imported(*doc, ui, folder.File("in.bha")));
        const GridModel& grid = doc->m_drillStringPage.m_drillStringGrid;
        for (int row = 1; row <= 3; ++row) {
            const uint32_t toolJointLook = row == 1 && toolJoints ? kGridDefaultColor : kGridReadOnlyColor;
            EXPECT_EQ(grid.CellBackColorAt(row, kStringColTjOd), toolJointLook) << "row " << row;
            EXPECT_EQ(grid.CellBackColorAt(row, kStringColTjId), toolJointLook) << "row " << row;
            EXPECT_EQ(grid.CellBackColorAt(row, kStringColTotalLength), kGridReadOnlyColor);
        }
        EXPECT_EQ(grid.TextMatrix(3, kStringColTotalLength), "9100.00");
    }
}

TEST(BhaFile, AFailedImportLeavesTheDrillStringAsItWas) {
    ScratchFolder folder;
    std::string tooMany = "ENG BHA\r\n";
    for (int row = 1; row <= 51; ++row)
        tooMany += ComponentLine("DC " + std::to_string(row), "9", "30") + "\r\n";
    WriteWholeFile(folder.File("51.bha"), tooMany + "#####\r\n");
    WriteWholeFile(folder.File("project.peng"), "ZAVEZA DOZUDAVIDIZ\r\n" + ComponentLine("DC", "9", "90") + "\r\n");
    WriteWholeFile(folder.File("empty.bha"), "");
    struct Case {
        std::string file;
        std::string message;
    };
    const std::vector<Case> cases{
        {folder.File("missing.bha"), "Can't open project file " + folder.File("missing.bha") + " , error : 2"},
        {folder.File("project.peng"), "Error: Selected file is not an Engineering BHA file"},
        {folder.File("empty.bha"), "Error: Selected file is not an Engineering BHA file"},
        {folder.Path().string(), "Error: Selected file is not an Engineering BHA file"},
        {folder.File("51.bha"), "Error: Maximum 50 drill string items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestUserInterface ui;
        auto doc = StartedDocument();
        TypeSmallWell(*doc);
        doc->m_strProjectPath = "/wells/a.peng";
        doc->m_bProjectSaved = 1;
        const std::string before = DrillStringState(*doc);
        ui.ExpectOpenFileName(c.file);
        ui.ExpectMessage(c.message);
        EXPECT_FALSE(ImportBhaFile(*doc));
        EXPECT_EQ(DrillStringState(*doc), before);
        EXPECT_EQ(doc->m_bProjectSaved, 1);
        EXPECT_EQ(doc->m_strProjectPath, "/wells/a.peng");
    }
}

TEST(BhaFile, CancelledDialogsChangeNothing) {
    TestUserInterface ui;
    auto doc = StartedDocument();
    TypeSmallWell(*doc);
    doc->m_strLastFolder = "/wells/";
    const std::string before = DrillStringState(*doc);
    ui.ExpectOpenFileName("");
    EXPECT_FALSE(ImportBhaFile(*doc));
    ui.ExpectSaveFileName("");
    EXPECT_FALSE(ExportBhaFile(*doc));
    EXPECT_EQ(DrillStringState(*doc), before);
    EXPECT_EQ(doc->m_strLastFolder, "/wells/");
}

TEST(BhaFile, AnExportThatCannotBeWrittenSaysSo) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = StartedDocument();
    TypeSmallWell(*doc);
    ui.ExpectSaveFileName(folder.File("no such folder/string.bha"));
    ui.ExpectMessage("Error: Could not open file");
    EXPECT_FALSE(ExportBhaFile(*doc));
}

TEST(BhaFile, TheCommandsWorkOnlyWhileTheDrillStringPageIsShown) {
    const bool expected[] = {true, false, false, false, false};
    for (int page = 0; page < 5; ++page)
        EXPECT_EQ(BhaCommandsEnabled(page), expected[page]) << "page " << page + 1;
}
