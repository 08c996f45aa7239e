#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveLocks.h"
#include "base/TextEncoding.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileSections.h"
#include "project/ProjectReset.h"
#include "project/TextTokens.h"
#include "tests/project/FullProjectFixture.h"
#include "tests/project/ProjectTextCompare.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"
#include "tests/support/TestUserInterface.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <sys/stat.h>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <grp.h>
#include <pwd.h>
#include <csignal>
#include <ctime>
#include <sys/acl.h>
#include <acl/libacl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// Index of the first line of section `number` (1-based) in the file's lines.
size_t ProjectSectionStart(const std::vector<std::string>& lines, int number) {
    int section = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (section == number)
            return i;
        if (lines[i] == "#####")
            ++section;
    }
    return lines.size();
}

// A record line of `fields` tab-ended fields with some of its tokens replaced.
std::string EditedProjectLine(const std::string& line, size_t fields, std::map<size_t, std::string> edits) {
    std::vector<std::string> t;
    SplitLineToTokens(t, line, "\t");
    std::string edited;
    for (size_t i = 0; i < fields; ++i)
        edited += (edits.count(i) ? edits[i] : t[i]) + "\t";
    return edited;
}

std::unique_ptr<ProjectDocument> FullProject() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    FillFullProject(*doc);
    return doc;
}

} // namespace

TEST(ProjectFile, SectionsAreNumberedAndChartBlocksStandWhereTheFormatPutsThem) {
    const auto& sections = ProjectFileSections();
    ASSERT_EQ(sections.size(), 69u);
    std::map<int, int> charts;
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].number, static_cast<int>(i) + 1);
        if (sections[i].chartSlot >= 0)
            charts[sections[i].number] = sections[i].chartSlot;
    }
    std::map<int, int> expected{{20, 1},  {21, 2},  {22, 3},  {23, 7},  {24, 8},  {27, 4},  {28, 5},
                                {29, 6},  {31, 10}, {32, 11}, {33, 12}, {34, 13}, {35, 14}, {36, 15},
                                {37, 16}, {38, 17}, {39, 18}, {40, 19}, {42, 20}, {43, 21}, {44, 22},
                                {45, 23}, {49, 24}, {50, 25}, {51, 26}, {54, 27}, {55, 28}, {60, 9}};
    EXPECT_EQ(charts, expected);
}

TEST(ProjectFile, DefaultProjectWritesTheFileLayout) {
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    const std::string text = ProjectFileText(doc);
    const auto lines = ProjectTextLines(text);
    ASSERT_GT(lines.size(), 5000u);
    EXPECT_EQ(lines[0], "ZAVEZA DOZUDAVIDIZ");
    EXPECT_EQ(lines[1], "1.0");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "#####");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "#####"), 68); // 69 sections
    // The temperature defaults are held in degC, the unit of a new project.
    EXPECT_EQ(lines[ProjectSectionStart(lines, 2)], "\t\t15.56\t0.72\t0.0\t0.0\t0\t0\t\t0.0\t");
    // Section 3 starts with the units and options, no station list by default.
    EXPECT_EQ(lines[ProjectSectionStart(lines, 3)].substr(0, 35), "1\t1\t1\t1\t1\t1\t1\t2\t1\t1\t1\t1.0000\t0.3000");
    // A chart block opens section 20 and its 155 lines end with the next separator.
    const size_t chart = ProjectSectionStart(lines, 20);
    EXPECT_EQ(lines[chart].substr(0, 5), "TRUE\t");
    EXPECT_NE(lines[chart].find("SPP (psi)"), std::string::npos);
    EXPECT_EQ(lines[chart + 155], "#####");
    // The reserved block, then the file ends with the last field's tab.
    const size_t reserved = ProjectSectionStart(lines, 30);
    EXPECT_EQ(lines[reserved], "1\t1\t1\t1\t1\t1\t1\t1\t1\t");
    EXPECT_EQ(lines[reserved + 499], "#####");
    EXPECT_EQ(text.back(), '\t');
    EXPECT_EQ(lines.back().substr(0, 15), "3.00\t0.00\t0.00\t");
}

TEST(ProjectFile, WriteReadWriteIsByteIdentical) {
    for (bool full : {false, true}) {
        auto source = full ? FullProject() : std::make_unique<ProjectDocument>();
        if (!full)
            source->ApplyInitialRecordValues();
        const std::string written = ProjectFileText(*source);
        ProjectDocument reread;
        reread.ApplyInitialRecordValues();
        ASSERT_TRUE(ReadProjectFileText(reread, written));
        EXPECT_TRUE(SameProjectText(ProjectFileText(reread), written)) << (full ? "full project" : "default project");
    }
}

TEST(ProjectFile, FullProjectComesBackValueForValue) {
    auto source = FullProject();
    ProjectDocument d;
    d.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(d, ProjectFileText(*source)));
    EXPECT_EQ(d.m_strProjectName, source->m_strProjectName);
    EXPECT_EQ(d.m_nLengthUnit, 3);
    EXPECT_EQ(d.m_nIncludeStabilizers, 2); // written "2" for "no"; the option handler maps it later
    EXPECT_EQ(d.m_drillStringPage.m_nComponentCount, 3);
    EXPECT_EQ(d.m_drillStringPage.m_componentRecords[2][61], "c261");
    EXPECT_EQ(d.m_drillStringPage.m_drillStringGrid.TextMatrix(3, 10), "c310");
    EXPECT_EQ(d.m_surveysPage.m_actualSurveys.size(), 13u);
    EXPECT_EQ(d.m_surveysPage.m_rawSurveys[5][28], source->m_surveysPage.m_rawSurveys[5][28]);
    EXPECT_EQ(d.m_engineeringPage.m_flowRateGrid.Rows(), 8);
    EXPECT_EQ(d.m_engineeringPage.m_flowRateGrid.TextMatrix(7, 1), "650");
    EXPECT_EQ(d.m_engineeringPage.m_frictionFactorGrid.TextMatrix(3, 2), "0.35");
    EXPECT_EQ(d.m_drillingDataPage.m_nDrillingDataCount, 6);
    EXPECT_EQ(d.m_drillingDataPage.m_drillingDataGrid.TextMatrix(3, 26), "tight spot, pumped sweep");
    EXPECT_TRUE(d.m_drillingDataPage.m_drillingDataGrid.ColHidden(4));
    EXPECT_FALSE(d.m_drillingDataPage.m_drillingDataGrid.ColHidden(5));
    EXPECT_EQ(d.m_cementingPage.m_innerStringGrid.TextMatrix(2, 6), "i206");
    EXPECT_EQ(d.m_pressureGradients.m_casingDesignFactors.size(), 4u);
    EXPECT_EQ(d.m_vibrationSamples.size(), 3u);
    EXPECT_EQ(d.m_vibrationSamples[2].m_dMd, 2600.0);
    EXPECT_EQ(d.m_msaSettings.includeFlags, (std::vector<std::string>{"1", "1", "0", "1"}));
    EXPECT_EQ(d.m_nDefaultSeriesColour[16], source->m_nDefaultSeriesColour[16]);
    EXPECT_EQ(d.m_jarSizes[3][2], 5.875);
    EXPECT_EQ(d.m_chartFormats[9].m_strTitle, "Chart 9");
    EXPECT_EQ(d.m_chartFormats[9].m_dXStep, 0.0);
    EXPECT_EQ(d.m_chartFormats[0].m_strTitle, "Chart Title"); // slot 0 is not stored
}

TEST(ProjectFile, SavedFileIsWindowsTextThatReopens) {
    ScratchFolder folder;
    auto source = FullProject();
    ReapplyLoadedSettings(*source); // titles and labels follow the units, as in a real session
    source->m_strProjectPath = folder.File("A-12.peng");
    source->m_bProjectSaved = 0;
    TestUserInterface ui;
    ASSERT_TRUE(SaveProjectFile(*source));
    EXPECT_EQ(source->m_bProjectSaved, 1);
    const std::string bytes = ReadWholeFile(source->m_strProjectPath);
    EXPECT_EQ(bytes.substr(0, 24), "ZAVEZA DOZUDAVIDIZ\r\n1.0\r");
    EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1); // every line end is CRLF
    size_t lone = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            ++lone;
    EXPECT_EQ(lone, 0u);
    EXPECT_NE(bytes.find("A-12 \xB5 sidetrack"), std::string::npos); // Windows-1252 micro sign on disk

    ProjectDocument reopened;
    reopened.ApplyInitialRecordValues();
    reopened.m_strProjectPath = source->m_strProjectPath;
    ASSERT_TRUE(LoadProjectFile(reopened));
    EXPECT_EQ(reopened.m_strProjectName, "Well A-12 \xC2\xB5 sidetrack");
    EXPECT_TRUE(SameProjectText(ProjectFileText(reopened), ProjectFileText(*source)));
}

TEST(ProjectFile, AFailedSaveKeepsTheOldFileAndTheProjectUnsaved) {
    ScratchFolder folder;
    const std::string path = folder.File("locked/A.peng");
    std::filesystem::create_directory(folder.File("locked"));
    WriteWholeFile(path, "previous version");
    std::filesystem::permissions(folder.File("locked"), std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
    ProjectDocument doc;
    doc.m_strProjectPath = path;
    doc.m_bProjectSaved = 0;
    TestUserInterface ui;
    if (::geteuid() != 0) { // root writes anywhere; the missing-folder case below covers it
        ui.ExpectMessage("Error: Could not open project file, check file has not moved or been renamed\n or being "
                         "saved to a read only location");
        EXPECT_FALSE(SaveProjectFile(doc));
        EXPECT_EQ(ReadWholeFile(path), "previous version");
        EXPECT_EQ(doc.m_bProjectSaved, 0);
    }
    std::filesystem::permissions(folder.File("locked"), std::filesystem::perms::owner_all);

    doc.m_strProjectPath = folder.File("no/such/folder/A.peng");
    ui.ExpectMessage("Error: Could not open project file, check file has not moved or been renamed\n or being "
                     "saved to a read only location");
    EXPECT_FALSE(SaveProjectFile(doc));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("no")));
}

TEST(ProjectFile, ARejectedFileChangesNothingAndCannotBeOverwritten) {
    ScratchFolder folder;
    const std::string cases[] = {"", "ZAVEZA DOZUDAVIDIZ \r\n1.0\r\n", "Some other file\r\n#####\r\n",
                                 "zaveza dozudavidiz\n"};
    for (const std::string& content : cases) {
        const std::string path = folder.File("bad.peng");
        WriteWholeFile(path, content);
        ProjectDocument doc;
        doc.m_strProjectName = "Kept";
        doc.m_nLengthUnit = 3;
        doc.m_strProjectPath = path;
        TestUserInterface ui;
        ui.ExpectMessage("Error: Selected file is not a valid project file");
        EXPECT_FALSE(LoadProjectFile(doc));
        EXPECT_EQ(doc.m_strProjectName, "Kept");
        EXPECT_EQ(doc.m_nLengthUnit, 3);
        EXPECT_TRUE(doc.m_strProjectPath.empty());
        EXPECT_EQ(ReadWholeFile(path), content);
    }
    ProjectDocument doc;
    doc.m_strProjectPath = folder.File("missing.peng");
    TestUserInterface ui;
    ui.ExpectMessage("Can't open project file " + folder.File("missing.peng") + " , error : 2");
    EXPECT_FALSE(LoadProjectFile(doc));
}

// Open reads only a regular file of a project's size that starts with the
// header: a device or a pipe chosen by mistake is refused at once, never read
// without end or waited on.
TEST(ProjectFile, OpenRefusesWhatIsNoRegularProjectFile) {
    ScratchFolder folder;
    ASSERT_EQ(mkfifo(folder.File("pipe.peng").c_str(), 0600), 0);
    // A header, then more than any project holds (a sparse file: no disk used).
    const std::string huge = folder.File("huge.peng");
    WriteWholeFile(huge, "ZAVEZA DOZUDAVIDIZ\r\n1.0\r\n");
    std::filesystem::resize_file(huge, kLargestProjectFile + 1);
    const std::string other = folder.File("other.peng");
    WriteWholeFile(other, "Some other file\r\n");
    std::filesystem::resize_file(other, kLargestProjectFile);
    for (const std::string& path : {std::string("/dev/zero"), folder.File("pipe.peng"), folder.Path().string(), huge,
                                    other}) {
        ProjectDocument doc;
        doc.m_strProjectName = "Kept";
        doc.m_strProjectPath = path;
        TestUserInterface ui;
        ui.ExpectMessage("Error: Selected file is not a valid project file");
        EXPECT_FALSE(LoadProjectFile(doc)) << path;
        EXPECT_EQ(doc.m_strProjectName, "Kept");
        EXPECT_TRUE(doc.m_strProjectPath.empty());
    }
}

// A drill-string section closed by an empty line (as a hand-edited file may
// be) holds no extra component: opening and saving again and again gives the
// same file, and the last BHA item does not move.
TEST(ProjectFile, AnEmptyLineAfterTheDrillStringAddsNoComponent) {
    ScratchFolder folder;
    auto source = FullProject();
    ReapplyLoadedSettings(*source);
    source->m_strProjectPath = folder.File("saved.peng");
    TestUserInterface ui;
    ASSERT_TRUE(SaveProjectFile(*source));
    auto lines = ProjectTextLines(ProjectFileText(*source));
    const size_t s5 = ProjectSectionStart(lines, 5);
    ASSERT_EQ(lines[s5 - 1], "#####");
    lines.insert(lines.begin() + static_cast<long>(s5) - 1, "");
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
    WriteWholeFile(folder.File("edited.peng"), text);

    auto openAndSave = [&folder](const std::string& from, const std::string& to) {
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        doc.m_strProjectPath = folder.File(from);
        EXPECT_TRUE(LoadProjectFile(doc));
        const int components = doc.m_drillStringPage.m_nComponentCount;
        const std::string lastBhaItem = doc.m_drillStringPage.m_strLastBhaItem;
        doc.m_strProjectPath = folder.File(to);
        EXPECT_TRUE(SaveProjectFile(doc));
        return std::pair{components, lastBhaItem};
    };
    const auto edited = openAndSave("edited.peng", "first.peng");
    const auto first = openAndSave("first.peng", "second.peng");
    EXPECT_EQ(edited, first);
    EXPECT_EQ(edited.first, source->m_drillStringPage.m_nComponentCount);
    EXPECT_EQ(ReadWholeFile(folder.File("first.peng")), ReadWholeFile(folder.File("second.peng")));
    EXPECT_TRUE(SameProjectText(ReadWholeFile(folder.File("first.peng")), ReadWholeFile(folder.File("saved.peng"))));
}

TEST(ProjectFile, TheLastBhaItemSettlesOnTheFirstOpen) {
    // A file that ends early or holds no components still carries the last
    // BHA item of an older string. Opening works it out from the string the
    // file does hold, as the page would after typing it, so the first save
    // already writes what every later open and save writes. The fixture keeps
    // lengths in metres and weights in kg/m (the column's "Weight (Kg/m)")
    // and stores no mud weight, so the BHA weight is the plain sum of length
    // times weight over 1000 in tonnes, weighed in kdaN at 0.980665 per
    // tonne: 1 x 100 + 30 x 90 = 2,800 kg, 2.75 kdaN.
    const std::string stale = ReadWholeFile(FixturePath("project/stale_last_bha_item.peng"));
    ASSERT_FALSE(stale.empty());
    // Ten page columns, then the rest of the component's record left empty.
    auto component = [](const std::string& cells) { return cells + std::string(51, '\t') + "\r\n"; };
    const std::string components = "#####\r\n" + component("Bit\t8.5\t2.5\t6.5\t2.5\t100.00\t1\t1.00\t1.00\t0") +
                                   component("Motor\t6.75\t2.5\t6.5\t2.5\t90.00\t2\t30.00\t31.00\t0");
    auto ticked = [&stale](const std::string& item) {
        std::string text = stale;
        const size_t at = text.rfind("\t3\t0\t");
        return text.replace(at, 5, "\t" + item + "\t1\t");
    };
    struct Case {
        const char* name;
        std::string file;
        const char* lastBhaItem; // as every save writes it
        const char* bhaWeight;
    };
    const std::vector<Case> cases{
        {"ends inside the settings", stale, "1", ""},
        {"no component rows", stale + "#####\r\n", "1", ""},
        {"two components and the blank entry row", stale + components, "2", "BHA Weight (Buoyed) 2.75 kdaN (Vertical)"},
        {"ticked past an empty string", ticked("3"), "1", ""},
        {"ticked within the string", ticked("1") + components, "1", "BHA Weight (Buoyed) 0.10 kdaN (Vertical)"},
    };
    ScratchFolder folder;
    TestUserInterface ui;
    for (const Case& c : cases) {
        WriteWholeFile(folder.File("stale.peng"), c.file);
        auto openAndSave = [&folder](const std::string& from, const std::string& to) {
            ProjectDocument doc;
            ResetProject(doc); // as Open does before reading
            doc.m_strProjectPath = folder.File(from);
            EXPECT_TRUE(LoadProjectFile(doc));
            doc.m_strProjectPath = folder.File(to);
            EXPECT_TRUE(SaveProjectFile(doc));
            return std::pair{doc.m_drillStringPage.m_strLastBhaItem, doc.m_drillStringPage.m_strBhaWeight};
        };
        const auto first = openAndSave("stale.peng", "first.peng");
        const auto second = openAndSave("first.peng", "second.peng");
        EXPECT_EQ(first.first, c.lastBhaItem) << c.name;
        EXPECT_EQ(first.second, c.bhaWeight) << c.name;
        EXPECT_EQ(first, second) << c.name;
        const std::string saved = ReadWholeFile(folder.File("first.peng"));
        EXPECT_EQ(saved, ReadWholeFile(folder.File("second.peng"))) << c.name;
        std::string text = saved;
        std::erase(text, '\r');
        const auto lines = ProjectTextLines(text);
        ASSERT_LT(ProjectSectionStart(lines, 3), lines.size()) << c.name;
        std::vector<std::string> settings;
        SplitLineToTokens(settings, lines[ProjectSectionStart(lines, 3)], "\t");
        EXPECT_EQ(settings[38], c.lastBhaItem) << c.name; // field t38 of the settings line
    }
}

TEST(ProjectFile, AHeaderAndVersionOnlyLeaveTheProjectAsItWas) {
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    const std::string before = ProjectFileText(doc);
    ASSERT_TRUE(ReadProjectFileText(doc, "ZAVEZA DOZUDAVIDIZ\r\n1.0\r\n"));
    EXPECT_TRUE(SameProjectText(ProjectFileText(doc), before));
}

// A file cut off after its header line, with a line end, half of one or
// none: opened like the header-only file, with nothing to read after it.
TEST(ProjectFile, AFileCutOffAfterItsHeaderLineOpensAsAnEmptyProject) {
    for (const std::string text : {"ZAVEZA DOZUDAVIDIZ", "ZAVEZA DOZUDAVIDIZ\r", "ZAVEZA DOZUDAVIDIZ\n",
                                   "ZAVEZA DOZUDAVIDIZ\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        const std::string before = ProjectFileText(doc);
        ASSERT_TRUE(ReadProjectFileText(doc, text));
        EXPECT_TRUE(SameProjectText(ProjectFileText(doc), before));
    }
}

TEST(ProjectFile, EveryTruncationOfAFullFileLoadsWithoutHarm) {
    auto source = FullProject();
    const std::string text = ProjectFileText(*source);
    // Every line outside the chart blocks, and the first, middle and last lines of each block.
    std::vector<size_t> cuts;
    int section = 1, lineInSection = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            continue;
        const size_t start = text.rfind('\n', i - 1) == std::string::npos ? 0 : text.rfind('\n', i - 1) + 1;
        const bool separator = text.compare(start, i - start, "#####") == 0;
        const bool chart = ProjectFileSections()[static_cast<size_t>(std::min(section, 69) - 1)].chartSlot >= 0;
        if (!chart || lineInSection < 3 || (lineInSection > 50 && lineInSection < 56) || lineInSection > 152)
            cuts.push_back(i + 1);
        ++lineInSection;
        if (separator)
            ++section, lineInSection = 0;
    }
    for (size_t cut : cuts) {
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        ASSERT_TRUE(ReadProjectFileText(doc, text.substr(0, cut)));
        ProjectFileText(doc); // writing what was read must work too
    }
}

TEST(ProjectFile, HostileValuesStayInsideTheTables) {
    auto source = FullProject();
    auto lines = ProjectTextLines(ProjectFileText(*source));
    // A manual flow-rate list of 10^9 rows, a 10^9-station include list, a
    // component type of 300 and words where numbers belong.
    const size_t s15 = ProjectSectionStart(lines, 15);
    lines[s15] = EditedProjectLine(lines[s15], 77, {{22, "1000000000"}, {23, "-7"}, {0, "99"}, {36, "many"}});
    const size_t s3 = ProjectSectionStart(lines, 3);
    lines[s3] = EditedProjectLine(lines[s3], 62, {{58, "1000000000"}, {1, "300"}, {11, "abc"}});
    const size_t s4 = ProjectSectionStart(lines, 4);
    lines[s4] = std::string("Mud motor\t6.75\t3\t\t\t50\t300\t30\t30\t0") + std::string(51, '\t');
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    for (int i = 0; i < 200; ++i) // far more components than the page holds
        text.insert(text.find("#####", text.find(lines[s4])), "x\t1\t2\n");

    ProjectDocument d;
    d.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(d, text));
    EXPECT_EQ(d.m_engineeringPage.m_nFlowRateCount, 20);
    EXPECT_EQ(d.m_engineeringPage.m_flowRateGrid.Rows(), 21);
    EXPECT_EQ(d.m_engineeringPage.m_nFrictionFactorCount, 1);
    EXPECT_EQ(d.m_engineeringPage.m_hydraulicsModelCombo, -1); // no such entry: nothing selected
    EXPECT_EQ(d.m_msaSettings.nLastStation, kMaxMsaStations);
    EXPECT_EQ(d.m_msaSettings.includeFlags.size(), static_cast<size_t>(kMaxMsaStations) + 1);
    EXPECT_EQ(d.m_nLengthUnit, 1);        // no unit has code 300
    EXPECT_EQ(d.m_dQcRefGravity, 0.0);     // not a number reads as 0
    EXPECT_EQ(d.m_drillStringPage.m_componentRecords[1][7], "300");
    EXPECT_EQ(d.m_drillStringPage.m_nComponentCount, kMaxDrillStringItems);
    ProjectFileText(d);
}

TEST(ProjectFile, ANumberNoTableMeansKeepsTheFieldsValueAndIsNeverWritten) {
    // A file whose tortuosity end depth or QC tolerance reads 1e999, more
    // than a double holds: the depth was taken as infinite, saved as "inf"
    // and reopened as 0, and an infinite tolerance passed every survey. Every
    // number of the file refuses such a token and keeps the field's value,
    // the new project's; a finite number in the same place still reads.
    struct Field {
        const char* name;
        int section;
        size_t fields; // tab-ended fields of the section's line
        size_t token;
        std::function<double&(ProjectDocument&)> at;
    };
    const Field fields[] = {
        {"QC total-field tolerance", 3, 62, 12, [](ProjectDocument& d) -> double& { return d.m_dQcHlTol; }},
        {"QC gravity tolerance", 3, 62, 13, [](ProjectDocument& d) -> double& { return d.m_dQcGtTol; }},
        {"QC dip tolerance", 3, 62, 14, [](ProjectDocument& d) -> double& { return d.m_dQcDipTol; }},
        {"tortuosity start depth", 53, 6, 2,
         [](ProjectDocument& d) -> double& { return d.m_tortuosity.m_dTortuosityStartDepth; }},
        {"tortuosity end depth", 53, 6, 3,
         [](ProjectDocument& d) -> double& { return d.m_tortuosity.m_dTortuosityEndDepth; }},
        {"stand length", 58, 10, 3, [](ProjectDocument& d) -> double& { return d.m_dStandLength; }},
    };
    const std::string refused[] = {"1e999", "-1e999", std::string(400, '9'), "inf", "-INF", "nan"};
    ProjectDocument fresh;
    fresh.ApplyInitialRecordValues();
    const std::vector<std::string> lines = ProjectTextLines(ProjectFileText(fresh));
    for (const Field& field : fields) {
        const double newProject = field.at(fresh);
        std::vector<std::pair<std::string, double>> cases;
        for (const std::string& token : refused)
            cases.emplace_back(token, newProject);
        cases.emplace_back("1234.5", 1234.5);
        for (const auto& [token, expected] : cases) {
            SCOPED_TRACE(std::string(field.name) + " reading " + token.substr(0, 12));
            std::vector<std::string> edited = lines;
            const size_t at = ProjectSectionStart(edited, field.section);
            edited[at] = EditedProjectLine(edited[at], field.fields, {{field.token, token}});
            std::string text;
            for (const std::string& l : edited)
                text += l + "\n";
            ProjectDocument d;
            d.ApplyInitialRecordValues();
            ASSERT_TRUE(ReadProjectFileText(d, text));
            EXPECT_EQ(field.at(d), expected);
        }
    }

    // A project that came to hold such a number writes the field's new-project
    // value in its place, never "inf" or "nan", and reopens with it.
    ProjectDocument holding;
    holding.ApplyInitialRecordValues();
    for (const Field& field : fields)
        field.at(holding) = field.token % 2 == 0 ? std::numeric_limits<double>::infinity()
                                                 : std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::string> written = ProjectTextLines(ProjectFileText(holding));
    for (const Field& field : fields) {
        std::vector<std::string> tokens;
        SplitLineToTokens(tokens, written[ProjectSectionStart(written, field.section)], "\t");
        EXPECT_EQ(tokens[field.token], FormatFixed(field.at(fresh), field.section == 3 ? 4 : field.section == 53 ? 2 : 8))
            << field.name;
    }
    std::string text;
    for (const std::string& l : written)
        text += l + "\n";
    ProjectDocument reopened;
    reopened.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(reopened, text));
    for (const Field& field : fields)
        EXPECT_EQ(field.at(reopened), field.at(fresh)) << field.name;
}

TEST(ProjectFile, StoredValuesFollowTheFormatsQuirks) {
    auto source = FullProject();
    source->m_dFluidLevel = 1234.56;
    source->m_nPipeClassCount = 5;
    source->m_msaSettings.nLastStation = -1;
    auto lines = ProjectTextLines(ProjectFileText(*source));
    // Section 52 holding two classes only; section 61 token 56 with a '#'.
    const size_t s52 = ProjectSectionStart(lines, 52);
    lines.erase(lines.begin() + static_cast<long>(s52) + 2, lines.begin() + static_cast<long>(s52) + 5);
    const size_t s61 = ProjectSectionStart(lines, 61);
    lines[s61] = EditedProjectLine(lines[s61], 59, {{56, "#3"}});
    const size_t s26 = ProjectSectionStart(lines, 26);
    lines[s26] = "TRUE\tTrue\tTRUE \t1\t";
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";

    ProjectDocument d;
    d.ApplyInitialRecordValues();
    d.m_strPipeClasses = {"New", "100", "Premium Plus", "90", "Premium", "80", "Class 1", "70", "Class 2", "60"};
    d.m_nSagPrecision = 2;
    ASSERT_TRUE(ReadProjectFileText(d, text));
    EXPECT_EQ(d.m_dFluidLevel, 1234.0); // stored as its whole-number part
    EXPECT_EQ(d.m_strPipeClasses[2], "Class 1");
    EXPECT_EQ(d.m_strPipeClasses[4], "Premium"); // no line: kept
    EXPECT_EQ(d.m_nPipeClassCount, 5);
    EXPECT_EQ(d.m_nSagPrecision, 2); // a '#' leaves it alone
    EXPECT_TRUE(d.m_msaSettings.includeFlags.empty());
    const GridModel& grid = d.m_drillingDataPage.m_drillingDataGrid;
    EXPECT_TRUE(grid.ColHidden(1));  // exactly "TRUE" hides
    EXPECT_FALSE(grid.ColHidden(2)); // anything else shows
    EXPECT_FALSE(grid.ColHidden(3));
    EXPECT_FALSE(grid.ColHidden(26));
}

TEST(ProjectFile, TabsLineBreaksAndALineReadingLikeASeparatorReadBackAsTyped) {
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    doc.m_pressureGradients.m_casingProperties = {"x", "y"};
    doc.m_cementingPage.m_innerStringGrid.SetCols(2);
    doc.m_cementingPage.m_innerStringGrid.SetTextMatrix(1, 1, "#####");
    doc.m_strProjectName = "two\tparts\r\nname";
    const std::string text = ProjectFileText(doc);
    EXPECT_EQ(text.substr(0, 24), "ZAVEZA DOZUDAVIDIZ\n1.1\n\n") << "the escaped form says so";
    ProjectDocument back;
    back.ApplyInitialRecordValues();
    back.m_cementingPage.m_innerStringGrid.SetCols(2);
    ASSERT_TRUE(ReadProjectFileText(back, text));
    EXPECT_EQ(back.m_strProjectName, "two\tparts\r\nname");
    EXPECT_EQ(back.m_cementingPage.m_innerStringGrid.TextMatrix(1, 1), "#####");
    EXPECT_EQ(back.m_pressureGradients.m_casingProperties, (std::vector<std::string>{"x", "y"})); // sections stay in step
    EXPECT_EQ(back.m_vibrationSamples.size(), 0u);
}

TEST(ProjectFile, AFileOfTheOldFormReadsAsItAlwaysDid) {
    // A "1.0" file: backslashes are plain characters (Windows paths), and a
    // separator line padded with a blank is a text of its own.
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    doc.m_strLogoFile = "C:\\new\\table.bmp";
    doc.m_strProjectName = "A\\tB";
    const std::string text = ProjectFileText(doc);
    EXPECT_EQ(text.substr(0, 24), "ZAVEZA DOZUDAVIDIZ\n1.0\n\n") << "nothing needed escaping";
    EXPECT_NE(text.find("C:\\new\\table.bmp\t"), std::string::npos) << "written as before";
    ProjectDocument back;
    back.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(back, text));
    EXPECT_EQ(back.m_strLogoFile, "C:\\new\\table.bmp");
    EXPECT_EQ(back.m_strProjectName, "A\\tB");
}

TEST(ProjectFile, EveryCasingStringKeepsItsOwnTextsEmptyOnesIncluded) {
    // Entry r belongs to casing string r; entry 0 (the heading row) and a
    // string without pipe sections are empty and must keep their places.
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_casingProperties = {"", "Surface|13.375#", "", "Production|7#"};
    g.m_casingLoadData = {"", "", "1800#", ""};
    g.m_casingDesignFactors = {"", "1.1|1.0#", "1.2|1.0#", "1.3|1.0#"};
    ProjectDocument back;
    back.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(back, ProjectFileText(doc)));
    EXPECT_EQ(back.m_pressureGradients.m_casingProperties, g.m_casingProperties);
    EXPECT_EQ(back.m_pressureGradients.m_casingLoadData, g.m_casingLoadData);
    EXPECT_EQ(back.m_pressureGradients.m_casingDesignFactors, g.m_casingDesignFactors);
}

// Splitting line after line into one vector leaves it as a fresh split of
// each line would: the entries a longer line before filled are empty again.
TEST(ProjectFile, ReusedTokenVectorEqualsAFreshSplitLineAfterLine) {
    const std::string lines[] = {"a\tb\tc\td\t", "x", "", "\t\t\t", std::string(1500, '\t') + "y", "p\tq",
                                 "1.0\t2.0\t\t3.0"};
    std::vector<std::string> reused{"stale", "entries"};
    size_t filled = 0;
    for (const std::string& line : lines) {
        filled = SplitLineToTokens(reused, line, '\t', filled);
        std::vector<std::string> fresh;
        SplitLineToTokens(fresh, line, "\t");
        EXPECT_TRUE(reused == fresh) << line.substr(0, 20);
    }
}

TEST(ProjectFile, TokensAndWholeNumbers) {
    std::vector<std::string> t{"left", "over"};
    SplitLineToTokens(t, "a\tb", "\t");
    ASSERT_EQ(t.size(), kTokenCount);
    EXPECT_EQ(t[0], "a");
    EXPECT_EQ(t[1], "b");
    EXPECT_EQ(t[2], "");
    SplitLineToTokens(t, "a\t\tb\t", "\t");
    EXPECT_EQ((std::vector<std::string>{t[0], t[1], t[2], t[3]}), (std::vector<std::string>{"a", "", "b", ""}));
    SplitLineToTokens(t, "a,b", "\t");
    EXPECT_EQ(t[0], "a,b");
    SplitLineToTokens(t, "a, b", ", ");
    EXPECT_EQ(t[0], "a, b");
    SplitLineToTokens(t, std::string(3000, '\t') + "x", "\t"); // more fields than a line may hold
    EXPECT_EQ(t.size(), kTokenCount);
    EXPECT_EQ(t[999], "");

    struct Case {
        const char* text;
        int value;
    } cases[] = {{"2.9", 2}, {"-2.9", -2}, {"1e3", 1000}, {" 7", 7}, {"", 0}, {"TRUE", 0}, {"1234.56", 1234},
                 {"4294967295", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(TextToTruncatedInt(c.text), c.value) << c.text;
}

TEST(ProjectFile, OpeningReappliesTheStoredUnitsButKeepsTheStoredTexts) {
    ScratchFolder folder;
    auto source = FullProject(); // metres, bar, sg, ...
    ReapplyLoadedSettings(*source);
    source->m_drillStringPage.m_strCuttingsDensity = "2.45";
    source->m_drillStringPage.m_strCuttingsDiameter = "4.0";
    source->m_engineeringPage.m_strSeaWaterDensity = "1.03";
    source->m_strProjectPath = folder.File("metric.peng");
    TestUserInterface ui;
    ASSERT_TRUE(SaveProjectFile(*source));

    ProjectDocument opened;
    opened.ApplyInitialRecordValues();
    opened.m_strProjectPath = source->m_strProjectPath;
    ASSERT_TRUE(LoadProjectFile(opened));
    EXPECT_EQ(opened.m_drillStringPage.m_wellGeometryGrid.TextMatrix(0, 2), "MD (m)");
    EXPECT_EQ(opened.m_drillingDataPage.m_drillingDataGrid.TextMatrix(0, 7), "On Btm Pressure (bar)");
    EXPECT_EQ(opened.m_chartFormats[1].m_strXAxisTitle, "SPP (bar)");
    EXPECT_EQ(opened.m_drillStringPage.m_strCuttingsDensity, "2.45");
    EXPECT_EQ(opened.m_drillStringPage.m_strCuttingsDiameter, "4.0");
    EXPECT_EQ(opened.m_engineeringPage.m_strSeaWaterDensity, "1.03");
    EXPECT_EQ(opened.m_nIncludeStabilizers, 0); // stored "2" for no, then applied
    EXPECT_EQ(opened.m_bProjectSaved, 1);       // re-applying the file's settings changes nothing
    // The survey grid shows the listing the file selected (the well plan).
    EXPECT_EQ(opened.m_surveysPage.m_nCurrentListing, 1);
    EXPECT_EQ(opened.m_surveysPage.m_surveyGrid.TextMatrix(3, 1), opened.m_surveysPage.m_wellPlan[3][1]);
    EXPECT_FALSE(opened.m_surveysPage.m_wellPlan[3][1].empty());
}

TEST(ProjectFile, JarSettingsComeBackWithTheirThreeDecimals) {
    ProjectDocument source;
    source.ApplyInitialRecordValues();
    source.m_jarSizes[0] = {17.5, 9.5, 12.25};
    source.m_dJarSafetyFactor1 = 7.5;
    source.m_dJarSafetyFactor2 = 12.5;
    source.m_nJarChoice = 0;
    ProjectDocument reread;
    reread.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(reread, ProjectFileText(source)));
    EXPECT_EQ(reread.m_jarSizes, source.m_jarSizes); // 10.625 and 12.25 exactly
    EXPECT_DOUBLE_EQ(reread.m_jarSizes[1][2], 10.625);
    EXPECT_DOUBLE_EQ(reread.m_dJarSafetyFactor1, 7.5);
    EXPECT_DOUBLE_EQ(reread.m_dJarSafetyFactor2, 12.5);
    EXPECT_EQ(reread.m_nJarChoice, 0);
}

namespace {

// The scripted user interface of a child: what it was shown, and a code for
// any question it did not expect.
struct ChildInterface : ScriptedUserInterface {
    ChildInterface() : ScriptedUserInterface([](const std::string&) { ::_exit(90); }) {}
};

} // namespace

namespace {

// The named-user entry "user:4250:rw-" of the file's access-control list,
// as the ACL's text; empty when the file has no such entry.
std::string NamedUserAclEntry(const std::string& path, uid_t user) {
    acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr)
        return {};
    std::string found;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        ::acl_get_tag_type(entry, &tag);
        if (tag != ACL_USER)
            continue;
        auto* qualifier = static_cast<uid_t*>(::acl_get_qualifier(entry));
        const bool match = qualifier != nullptr && *qualifier == user;
        ::acl_free(qualifier);
        if (!match)
            continue;
        acl_permset_t permissions;
        ::acl_get_permset(entry, &permissions);
        found = "user:" + std::to_string(user) + ":" + (::acl_get_perm(permissions, ACL_READ) ? "r" : "-") +
                (::acl_get_perm(permissions, ACL_WRITE) ? "w" : "-") +
                (::acl_get_perm(permissions, ACL_EXECUTE) ? "x" : "-");
    }
    ::acl_free(acl);
    return found;
}

} // namespace

TEST(ProjectFile, ASaveKeepsTheOwnerGroupModeAndAccessListOfASharedProject) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a project owned by another user and group here";
    // A project of user 4242 in the group 4243 of the well team, writable by
    // the group, and by user 4250 through its access-control list.
    ScratchFolder folder;
    const std::string path = folder.File("shared/A.peng");
    std::filesystem::create_directory(folder.File("shared"));
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.File("shared").c_str(), 0777), 0);
    const auto makeProject = [&path] {
        WriteWholeFile(path, "previous version");
        if (::chown(path.c_str(), 4242, 4243) != 0)
            return false;
        acl_t acl = ::acl_from_text("u::rw-,u:4250:rw-,g::rw-,m::rw-,o::r--");
        const bool set = acl != nullptr && ::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl) == 0;
        ::acl_free(acl);
        return set;
    };

    struct Case {
        const char* saver;
        bool asGroupMember;
        uid_t owner;
        const char* note; // told after the save; nullptr for none
    };
    // Root gives the new file back to its owner; a member of the group saves
    // into the file itself, which stays the owner's, the group's, with its
    // mode and list: nothing changed, so nothing is said.
    for (const Case& c : {Case{"root", false, 4242, nullptr}, Case{"a member of the group", true, 4242, nullptr}}) {
        SCOPED_TRACE(c.saver);
        ASSERT_TRUE(makeProject()) << "the file system takes no access-control lists";
        const int code = InChildProcess([&path, &c] {
            if (c.asGroupMember) {
                const gid_t groups[] = {4243};
                if (::setgroups(1, groups) != 0 || ::setgid(4244) != 0 || ::setuid(4245) != 0)
                    return kCannotArrange;
                // The scratch folder may lie below a private folder of the
                // test's own user, which the other user cannot pass through.
                const std::string shared = path.substr(0, path.rfind('/'));
                if (::access(shared.c_str(), W_OK | X_OK) != 0 || ::access(path.c_str(), W_OK) != 0)
                    return kCannotArrange;
            }
            ChildInterface ui;
            if (c.note != nullptr)
                ui.ExpectMessage(c.note);
            ProjectDocument doc;
            doc.m_strProjectPath = path;
            std::string opened; // the file the program opened under that name
            ReadRegularFile(path, opened, kLargestProjectFile);
            if (!SaveProjectFile(doc) || doc.m_bProjectSaved != 1)
                return 1;
            return ui.Pending() == 0 ? 0 : 2;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user on a folder that user can reach here";
        EXPECT_EQ(code, 0);
        struct stat saved {};
        ASSERT_EQ(::stat(path.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_uid, c.owner);
        EXPECT_EQ(saved.st_gid, 4243u) << "the well team's group";
        EXPECT_EQ(saved.st_mode & 07777, 0664u);
        EXPECT_EQ(NamedUserAclEntry(path, 4250), "user:4250:rw-");
        EXPECT_NE(ReadWholeFile(path), "previous version") << "the contents are new";
    }
}

// In a folder a well team shares, any member can replace a project by a link
// to a colleague's own files. A save follows only links of the saver's own:
// a planted link leaves its target byte for byte as it was and says why.
TEST(ProjectFile, ASaveNeverWritesThroughALinkOfAnotherUser) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make links owned by other users here";
    const std::string keys = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIKey colleague@rig\n";
    struct Case {
        const char* what;
        uid_t saver;                // 0: root itself
        std::vector<uid_t> links;   // owners of the chain of links, outermost first
        bool followed;
    };
    const Case cases[] = {
        {"root, a link of another user", 0, {4246}, false},
        {"root, its own link", 0, {0}, true},
        {"root, its own link to another user's link", 0, {0, 4246}, false},
        {"a member, a link a colleague planted", 4245, {4246}, false},
        {"a member, a link of their own", 4245, {4245}, true},
        {"a member, a link of root's", 4245, {0}, true},
        {"a member, a link of root's to one a colleague planted", 4245, {0, 4246}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        // Open to all with the sticky bit, as /tmp: anyone may plant a link,
        // no one may move another's.
        ASSERT_EQ(::chmod(folder.Path().c_str(), 01777), 0);
        // The saver's own file the links lead to, and the links beside the project.
        const std::string victim = folder.File("authorized_keys");
        WriteWholeFile(victim, keys);
        ASSERT_EQ(::chown(victim.c_str(), c.saver, c.saver), 0);
        ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);
        std::string next = victim;
        for (size_t i = c.links.size(); i-- > 0;) {
            const std::string link = folder.File(i == 0 ? "A.peng" : "hop" + std::to_string(i) + ".peng");
            std::filesystem::create_symlink(next, link);
            ASSERT_EQ(::lchown(link.c_str(), c.links[i], c.links[i]), 0);
            next = link;
        }
        const std::string path = folder.File("A.peng");
        // The message names the link that is neither the saver's nor root's.
        std::string refused = path;
        for (size_t i = 0; i < c.links.size(); ++i)
            if (c.links[i] != c.saver && c.links[i] != 0) {
                refused = folder.File(i == 0 ? "A.peng" : "hop" + std::to_string(i) + ".peng");
                break;
            }
        const int code = InChildProcess([&path, &refused, &c] {
            if (c.saver != 0 && (::setgid(c.saver) != 0 || ::setuid(c.saver) != 0))
                return kCannotArrange;
            ChildInterface ui;
            if (!c.followed)
                ui.ExpectMessage(refused + " is a link owned by another user: the project was not saved there. Use "
                                           "Save As to choose a file.");
            ProjectDocument doc;
            doc.m_strProjectPath = path;
            doc.m_bProjectSaved = 0;
            const bool saved = static_cast<bool>(SaveProjectFile(doc));
            if (saved != c.followed || doc.m_bProjectSaved != (c.followed ? 1 : 0))
                return 1;
            return ui.Pending() == 0 ? 0 : 2;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0);
        if (c.followed) {
            EXPECT_NE(ReadWholeFile(victim), keys) << "an own link is followed as before";
            EXPECT_TRUE(std::filesystem::is_symlink(path));
        } else {
            EXPECT_EQ(ReadWholeFile(victim), keys) << "byte for byte as it was";
        }
        struct stat target {};
        ASSERT_EQ(::stat(victim.c_str(), &target), 0);
        EXPECT_EQ(target.st_uid, c.saver);
        EXPECT_EQ(target.st_mode & 07777, 0600u);
        // Nothing else was left in the folder: no temporary file of the save.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}),
                  static_cast<std::ptrdiff_t>(1 + c.links.size()));
    }
}

TEST(ProjectFile, ASaveToAFullDiskSaysSoAndKeepsTheOldFile) {
    ScratchFolder folder;
    const std::string disk = folder.File("disk");
    std::filesystem::create_directory(disk);
    const std::string path = disk + "/A.peng";
    // In a mount namespace of its own, the child mounts a 256 KiB tmpfs, puts
    // the old project there, fills the rest and saves: the save cannot be
    // written, and the old file must survive it byte for byte.
    const int code = InChildProcess([&disk, &path] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
            return kCannotArrange;
        WriteWholeFile(path, "previous version");
        const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
        ChildInterface ui;
        ui.ExpectMessage("Not enough space on the disk to save A.peng");
        auto doc = StartedDocument();
        doc->m_strProjectPath = path;
        doc->m_bProjectSaved = 0;
        if (SaveProjectFile(*doc) || doc->m_bProjectSaved != 0)
            return 1;
        if (ReadWholeFile(path) != "previous version")
            return 2;
        for (const auto& entry : std::filesystem::directory_iterator(disk))
            if (entry.path().filename() != "A.peng" && entry.path().filename() != "filler")
                return 3; // no partial file left behind
        return ui.Pending() == 0 ? 0 : 4;
    });
    if (code == kCannotArrange)
        GTEST_SKIP() << "no small file system can be mounted here (needs root and mount namespaces)";
    EXPECT_EQ(code, 0);
}

// The cementing inner string reopens as typed: a joint entered with its OD,
// ID and length but no description, and rows below blank ones, keep their
// rows and cells through open and save, and a second save writes the same
// bytes as the first.
TEST(ProjectFile, InnerStringRowsReopenWhereAndAsTyped) {
    using Rows = std::vector<std::vector<std::string>>;
    const struct {
        const char* what;
        Rows rows; // description, OD, ID, length from grid row 1
    } cases[] = {
        {"a joint without a description", {{"", "5.000", "4.276", "1000.00"}}},
        {"a joint below two blank rows", {{}, {}, {"DP", "3.500", "2.764", "500.00"}}},
        {"blank rows between joints, the last without a description",
         {{"HWDP", "5.000", "3.000", "200.00"}, {}, {"", "3.500", "2.764", "800.00"}}},
    };
    ScratchFolder folder;
    TestUserInterface ui;
    for (const auto& c : cases) {
        ProjectDocument doc;
        ResetProject(doc);
        GridModel& grid = doc.m_cementingPage.m_innerStringGrid;
        // The rows typed, then the blank entry row the page keeps below them.
        grid.SetRows(static_cast<int>(c.rows.size()) + 2);
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (size_t k = 0; k < c.rows[r].size(); ++k)
                grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(k) + 1, c.rows[r][k]);
        doc.m_strProjectPath = folder.File("typed.peng");
        ASSERT_TRUE(SaveProjectFile(doc));

        auto openAndSave = [&folder](const std::string& from, const std::string& to, Rows& typed) {
            ProjectDocument opened;
            ResetProject(opened); // as Open does before reading
            opened.m_strProjectPath = folder.File(from);
            EXPECT_TRUE(LoadProjectFile(opened));
            const GridModel& g = opened.m_cementingPage.m_innerStringGrid;
            typed.clear();
            for (int r = 1; r < g.Rows(); ++r) {
                std::vector<std::string> row;
                for (int k = 1; k <= 4; ++k)
                    row.push_back(g.TextMatrix(r, k));
                typed.push_back(row);
            }
            opened.m_strProjectPath = folder.File(to);
            EXPECT_TRUE(SaveProjectFile(opened));
        };
        Rows first, second;
        openAndSave("typed.peng", "first.peng", first);
        openAndSave("first.peng", "second.peng", second);
        Rows expected;
        for (const auto& row : c.rows)
            expected.push_back(row.empty() ? std::vector<std::string>(4) : row);
        ASSERT_GE(first.size(), expected.size()) << c.what;
        EXPECT_EQ(Rows(first.begin(), first.begin() + static_cast<long>(expected.size())), expected) << c.what;
        EXPECT_EQ(first, second) << c.what;
        EXPECT_EQ(ReadWholeFile(folder.File("first.peng")), ReadWholeFile(folder.File("second.peng"))) << c.what;
    }
}

// Projects read from damaged files, as the project file's fuzzing found
// them: the first save tidies what the file could not hold as written, and
// from then on the project keeps its bytes, its second save writing what its
// first wrote. The inner string ends as typing leaves it, with the rows that
// hold a description, OD, ID or length and one blank entry row below them:
// a row of capacities alone holds nothing typed (they are worked out from
// OD and ID, which it lacks) and is cleared, and dropped where it ends the
// table. The capacities of the 4.276 in bore are ID^2 / 1029.4 = 0.0177620
// bbl/ft and 1.77620 bbl over 100 ft (Bourgoyne et al., Applied Drilling
// Engineering, the capacity of a pipe in field units).
TEST(ProjectFile, AProjectReadFromADamagedFileSettlesOnItsFirstSave) {
    const std::string joint = "DP\t5\t4.276\t100\t0.0177620\t1.77620";
    const std::string blank = "\t\t\t\t\t";
    const struct {
        const char* file; // a reproducer kept with the project file's fuzzing harness
        std::vector<std::string> innerString; // section 68 after the first save; empty: not looked at
    } cases[] = {
        {"inner_string_ends_in_rows_of_capacities_alone.peng", {blank}},
        {"inner_string_joint_then_a_row_of_capacities_alone.peng", {joint, blank}},
        {"inner_string_capacities_alone_around_a_joint.peng", {blank, joint, blank}},
        {"inner_string_rows_without_description_or_below_blank_rows.peng", {}},
        {"last_bha_item_changes_on_second_save.peng", {}},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
        const auto openAndSave = [&folder](const std::string& from, const std::string& to) {
            ProjectDocument doc;
            ResetProject(doc); // as Open does before reading
            doc.m_strProjectPath = from;
            EXPECT_TRUE(LoadProjectFile(doc));
            doc.m_strProjectPath = folder.File(to);
            EXPECT_TRUE(SaveProjectFile(doc));
            return ReadWholeFile(doc.m_strProjectPath);
        };
        const std::string first =
            openAndSave(std::string(ZZ_PROJECT_FILE_REGRESSIONS_DIR) + "/" + c.file, "first.peng");
        const std::string second = openAndSave(folder.File("first.peng"), "second.peng");
        EXPECT_TRUE(first == second) << "the second save differs from byte "
                                     << std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first -
                                            first.begin();
        if (c.innerString.empty())
            continue;
        std::vector<std::string> lines;
        SplitTextLines(first, lines, static_cast<size_t>(-1));
        const size_t start = ProjectSectionStart(lines, 68);
        const size_t end = ProjectSectionStart(lines, 69) - 1; // the separator line
        ASSERT_LT(end, lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(start), lines.begin() + static_cast<long>(end)),
                  c.innerString);
    }
}

namespace {

// A colleague's project as a team keeps it: "team/job.peng" in `scratch`, a
// set-group-ID folder 2770 of the team's, the file the colleague's, 0660 in
// the team's group, holding `contents`.
void PlaceColleaguesTeamProject(const ScratchFolder& scratch, gid_t team, const std::string& contents) {
    const std::string folder = scratch.File("team");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(folder.c_str(), 0, team), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
    const std::string path = folder + "/job.peng";
    WriteWholeFile(path, contents);
    ASSERT_EQ(::chown(path.c_str(), kColleague, team), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
}

} // namespace

// A member saving a colleague's project writes into the file, keeping a copy
// of what it held beside it. Killed at any instant while it writes (before
// the first byte, after each quarter, after the last byte), the save leaves
// the file part old, part new, and the complete old project in the copy,
// which those who could read the project may read and only the member may
// write; the next open of the project names that copy. The save's sign
// stays on the project too, naming a process that is gone.
TEST(ProjectFile, ASaveKilledWhileWritingIntoTheProjectLeavesItsOldContentsForTheNextOpenToName) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    constexpr gid_t team = 4250;
    const std::string old = Utf8ToWindowsTextFile(ProjectFileText(*StartedDocument()));
    const std::string fresh = Utf8ToWindowsTextFile(ProjectFileText(*FullProject()));
    ASSERT_GT(fresh.size(), old.size());
    const size_t quarter = fresh.size() / 4 + 1;
    for (size_t killedAt = 0; killedAt <= 4; ++killedAt) {
        SCOPED_TRACE("killed after " + std::to_string(killedAt) + " quarters");
        ScratchFolder scratch;
        const std::string folder = scratch.File("team");
        const std::string path = folder + "/job.peng";
        ASSERT_NO_FATAL_FAILURE(PlaceColleaguesTeamProject(scratch, team, old));
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        int reached[2];
        ASSERT_EQ(::pipe(reached), 0);
        std::fflush(nullptr);
        const pid_t saver = ::fork();
        if (saver == 0) {
            ::close(reached[0]);
            const gid_t groups[] = {team};
            if (::setgroups(1, groups) != 0 || ::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                ::_exit(kCannotArrange);
            std::string opened; // the member opened the project first
            if (ReadRegularFile(path, opened, kLargestProjectFile) != FileReadStatus::Read)
                ::_exit(2);
            ReplaceFileFromChunks(path, [&](const FileChunkWriter& write) {
                for (size_t part = 0;; ++part) {
                    if (part == killedAt) {
                        (void)!::write(reached[1], "k", 1);
                        for (;;)
                            ::pause();
                    }
                    const size_t start = std::min(part * quarter, fresh.size());
                    write(fresh.data() + start, std::min(quarter, fresh.size() - start));
                }
                return true;
            });
            ::_exit(1);
        }
        ::close(reached[1]);
        char signal = 0;
        const bool atTheInstant = ::read(reached[0], &signal, 1) == 1;
        ::close(reached[0]);
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_TRUE(atTheInstant);

        // Beside the project stands the copy, and nothing else: the turn
        // the killed save held is a sign on the project itself, which tells
        // that the save's process is gone (the next save takes it over).
        const std::vector<std::string> names = FolderNames(folder);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "job.peng");
        const int project = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        uid_t signer = 0;
        EXPECT_TRUE(project >= 0 && HasStaleSaveSign(project, signer)) << "the killed save's sign stays, stale";
        EXPECT_EQ(signer, kSaver);
        if (project >= 0)
            ::close(project);
        const std::string copyName = names[1];
        ASSERT_EQ(copyName.rfind("job.peng.before-save-", 0), 0u) << copyName;
        const std::string copy = folder + "/" + copyName;
        EXPECT_EQ(ReadWholeFile(copy), old) << "the copy holds the whole project as it was";
        struct stat copied {};
        ASSERT_EQ(::stat(copy.c_str(), &copied), 0);
        EXPECT_EQ(copied.st_uid, kSaver);
        // The copy is for those who could read the project (its owner 4246
        // rw-, the team 4250 rw-, others ---) with read alone, and the
        // saver's: its access list names the owner and the team with r--,
        // its own group entry gives nothing (the copy's group need not be
        // the project's), others nothing. The saver's own copy, 0600, shut
        // the owner out.
        acl_t list = ::acl_get_file(copy.c_str(), ACL_TYPE_ACCESS);
        char* listText = list != nullptr ? ::acl_to_any_text(list, nullptr, ',', TEXT_ABBREVIATE) : nullptr;
        EXPECT_EQ(std::string(listText != nullptr ? listText : ""), "u::rw-,u:4246:r--,g::---,g:4250:r--,m::r--,o::---");
        ::acl_free(listText);
        ::acl_free(list);
        const int ownerReads = InChildProcess([&copy, &old] {
            const gid_t groups[] = {team};
            if (::setgroups(1, groups) != 0 || ::setgid(kColleague) != 0 || ::setuid(kColleague) != 0)
                return kCannotArrange;
            std::string bytes;
            return ReadRegularFile(copy, bytes, kLargestProjectFile) == FileReadStatus::Read && bytes == old ? 0 : 1;
        });
        EXPECT_EQ(ownerReads, 0) << "the project's owner reads the copy";
        const size_t written = std::min(killedAt * quarter, fresh.size());
        EXPECT_EQ(ReadWholeFile(path), fresh.substr(0, written) + (written < old.size() ? old.substr(written) : ""));
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, kColleague);
        EXPECT_EQ(after.st_gid, team);
        EXPECT_EQ(after.st_mode & 07777, 0660u);

        // The colleague, or anyone, opening the project next hears of it.
        const passwd* member = ::getpwuid(kSaver);
        const std::string whose = member != nullptr ? member->pw_name : "user " + std::to_string(kSaver);
        const std::string note = "Warning: a save of job.peng did not finish, and the project may be incomplete. "
                                 "What the file held before that save is kept in " +
                                 copy + " (" + whose + "'s copy).";
        ScriptedUserInterface ui([](const std::string&) {});
        auto doc = StartedDocument();
        doc->m_strProjectPath = path;
        LoadProjectFile(*doc);
        EXPECT_NE(std::find(ui.Shown().begin(), ui.Shown().end(), "Zaveza Dozudavidiz: " + note), ui.Shown().end())
            << (ui.Shown().empty() ? "nothing shown" : ui.Shown().back());
    }
}

// A member saves a colleague's project on a slow share: the save writes into
// the file (a member's save keeps the owner's file as it is), in eight
// pieces. The owner opens the project after the first piece. Where the save
// goes on writing (a piece every 50 ms), the open waits for it and reads the
// whole new project; where the save is held up half way, the open does not
// read the half-written file but says whose save is under way, and once the
// save is done the next open reads the new project. Neither warns that a
// save "did not finish".
TEST(ProjectFile, AnOpenDuringAMembersSaveNeverLoadsAHalfWrittenProject) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    constexpr gid_t team = 4250;
    const std::string old = Utf8ToWindowsTextFile(ProjectFileText(*StartedDocument()));
    const std::string fresh = Utf8ToWindowsTextFile(ProjectFileText(*FullProject()));
    const passwd* member = ::getpwuid(kSaver);
    const std::string saverName = member != nullptr ? member->pw_name : "user " + std::to_string(kSaver);
    struct Case {
        const char* what;
        bool heldUp;
    };
    for (const Case& c : {Case{"a save that goes on writing", false}, Case{"a save held up half way", true}}) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string folder = scratch.File("team");
        const std::string path = folder + "/job.peng";
        ASSERT_NO_FATAL_FAILURE(PlaceColleaguesTeamProject(scratch, team, old));
        int begun[2];
        int goOn[2];
        ASSERT_EQ(::pipe(begun), 0);
        ASSERT_EQ(::pipe(goOn), 0);
        std::fflush(nullptr);
        const pid_t saver = ::fork();
        if (saver == 0) {
            ::close(begun[0]);
            ::close(goOn[1]);
            const gid_t groups[] = {team};
            if (::setgroups(1, groups) != 0 || ::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                ::_exit(kCannotArrange);
            std::string opened;
            if (ReadRegularFile(path, opened, kLargestProjectFile) != FileReadStatus::Read)
                ::_exit(2);
            const size_t piece = fresh.size() / 8 + 1;
            const bool saved = ReplaceFileFromChunks(path, [&](const FileChunkWriter& write) {
                for (size_t start = 0; start < fresh.size(); start += piece) {
                    if (!write(fresh.data() + start, std::min(piece, fresh.size() - start)))
                        return false;
                    char signal = 'p';
                    if (start == 0 && ::write(begun[1], &signal, 1) != 1)
                        return false;
                    if (start == 0 && c.heldUp && ::read(goOn[0], &signal, 1) != 1)
                        return false;
                    const timespec slowShare{0, 50'000'000};
                    ::nanosleep(&slowShare, nullptr);
                }
                return true;
            });
            ::_exit(saved ? 0 : 1);
        }
        ::close(begun[1]);
        ::close(goOn[0]);
        char signal = 0;
        const bool underWay = ::read(begun[0], &signal, 1) == 1;
        // The owner opens the project: what was loaded, and what was said.
        const auto ownersOpen = [&] {
            int code = -1;
            const std::string report = ReportFromChildProcess(
                [&]() -> std::string {
                    const gid_t groups[] = {team};
                    if (::setgroups(1, groups) != 0 || ::setgid(kColleague) != 0 || ::setuid(kColleague) != 0)
                        ::_exit(kCannotArrange);
                    ScriptedUserInterface ui([](const std::string&) {});
                    std::string text;
                    std::string seen = !ReadCheckedProjectFile(path, text) ? "not read"
                                       : text == FileBytesToUtf8(fresh)    ? "the new project"
                                       : text == FileBytesToUtf8(old)      ? "the old project"
                                                                           : "a mixture";
                    for (const std::string& shown : ui.Shown())
                        seen += "\n" + shown;
                    return seen;
                },
                code);
            return code == kCannotArrange ? std::string("cannot arrange") : report;
        };
        const std::string duringTheSave = ownersOpen();
        if (c.heldUp)
            (void)!::write(goOn[1], "g", 1);
        ::close(goOn[1]);
        ::close(begun[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        if ((WIFEXITED(status) && WEXITSTATUS(status) == kCannotArrange) || duringTheSave == "cannot arrange")
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_TRUE(underWay);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the member's save completes";
        if (c.heldUp)
            EXPECT_EQ(duringTheSave, "not read\nZaveza Dozudavidiz: " + path + " is being saved now by " + saverName +
                                         ": the project was not read. Open it again when that save is done.");
        else
            EXPECT_EQ(duringTheSave, "the new project");
        EXPECT_EQ(ownersOpen(), "the new project") << "once the save is done";
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"job.peng"});
    }
}

// The owner has the team's project open from a department folder every
// user of the site may rename entries in (2775, no sticky bit). A
// contractor moves it aside and puts an empty file of his own, 0666, under
// its name. The owner's save writes nothing into it and says so, naming
// whose file stands there; the project stays in the program, and Save As,
// offered at once, saves it under another name.
TEST(ProjectFile, AProjectWhoseFileWasReplacedStaysOpenAndGoesToSaveAs) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    constexpr gid_t team = 4250;
    constexpr gid_t everyone = 4260;
    constexpr uid_t contractor = 4247;
    ScratchFolder scratch;
    const std::string common = scratch.File("common");
    std::filesystem::create_directory(common);
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(common.c_str(), 0, everyone), 0);
    ASSERT_EQ(::chmod(common.c_str(), 02775), 0);
    const std::string path = common + "/job.peng";
    const std::string aside = common + "/job-aside.peng";
    const std::string kept = common + "/job-kept.peng";
    const std::string old = Utf8ToWindowsTextFile(ProjectFileText(*StartedDocument()));
    WriteWholeFile(path, old);
    ASSERT_EQ(::chown(path.c_str(), kSaver, team), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
    const passwd* entry = ::getpwuid(contractor);
    const std::string contractorName = entry != nullptr ? entry->pw_name : "user " + std::to_string(contractor);
    const std::string told = "Zaveza Dozudavidiz: " + path +
                             " is not the file that was opened: a file of " + contractorName +
                             "'s stands under that name now, put there by someone who may rename files in its "
                             "folder. Nothing was written to it, and the project was not saved. Use Save As to "
                             "choose a file. The project is kept in the program.\nSave it under another name now?";
    int opened[2];
    int goOn[2];
    int report[2];
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    ASSERT_EQ(::pipe(report), 0);
    std::fflush(nullptr);
    const pid_t owner = ::fork();
    if (owner == 0) {
        ::close(opened[0]);
        ::close(goOn[1]);
        ::close(report[0]);
        const gid_t groups[] = {team, everyone};
        if (::setgroups(2, groups) != 0 || ::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
            ::_exit(kCannotArrange);
        ScriptedUserInterface ui([](const std::string&) {});
        auto doc = StartedDocument();
        doc->m_strProjectPath = path;
        const bool loaded = LoadProjectFile(*doc);
        char signal = 'o';
        (void)!::write(opened[1], &signal, 1);
        if (::read(goOn[0], &signal, 1) != 1)
            ::_exit(3);
        ui.ExpectMessage(told.substr(std::string("Zaveza Dozudavidiz: ").size()), IDYES);
        ui.ExpectSaveFileName(kept);
        const bool saved = OnFileSave(*doc);
        std::string seen = std::string(loaded ? "opened" : "not opened") + (saved ? ", saved" : ", not saved") +
                           ", path " + doc->m_strProjectPath + ", saved flag " + std::to_string(doc->m_bProjectSaved) +
                           (ui.Pending() == 0 ? ", every answer used" : ", answers left");
        for (const std::string& shown : ui.Shown())
            seen += "\n" + shown;
        (void)!::write(report[1], seen.data(), seen.size());
        ::_exit(0);
    }
    ::close(opened[1]);
    ::close(goOn[0]);
    ::close(report[1]);
    char signal = 0;
    const bool ownerHasIt = ::read(opened[0], &signal, 1) == 1;
    const int planted = InChildProcess([&] {
        const gid_t groups[] = {everyone};
        if (::setgroups(1, groups) != 0 || ::setgid(everyone) != 0 || ::setuid(contractor) != 0)
            return kCannotArrange;
        if (::rename(path.c_str(), aside.c_str()) != 0)
            return 30;
        ::umask(0);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        return fd >= 0 && ::close(fd) == 0 ? 0 : 31;
    });
    (void)!::write(goOn[1], "g", 1);
    ::close(goOn[1]);
    ::close(opened[0]);
    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<size_t>(n));
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(owner, &status, 0), owner);
    if ((WIFEXITED(status) && WEXITSTATUS(status) == kCannotArrange) || planted == kCannotArrange)
        GTEST_SKIP() << "the test cannot act as another user here";
    ASSERT_TRUE(ownerHasIt);
    ASSERT_EQ(planted, 0);
    EXPECT_EQ(seen, "opened, saved, path " + kept + ", saved flag 1, every answer used\n" + told);
    struct stat left {};
    ASSERT_EQ(::stat(path.c_str(), &left), 0);
    EXPECT_EQ(left.st_size, 0) << "nothing written into the contractor's file";
    EXPECT_EQ(left.st_uid, contractor);
    EXPECT_EQ(left.st_mode & 07777, 0666u);
    EXPECT_EQ(ReadWholeFile(aside), old);
    EXPECT_EQ(ReadWholeFile(kept).rfind("ZAVEZA DOZUDAVIDIZ", 0), 0u) << "the project, saved as another file";
}

namespace {

std::string JoinedSign(const std::vector<std::string>& lines) {
    std::string sign;
    for (const std::string& line : lines)
        sign += (sign.empty() ? "" : "\n") + line;
    return sign;
}

// A time in UTC as the user is told it.
std::string UtcText(long long seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm utc {};
    ::gmtime_r(&when, &utc);
    char text[64] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

} // namespace

// A member's save that wrote half of the project into the file was killed
// where this machine cannot see whether it ended: in a process namespace
// of its own, on another machine (its sign says so), or under a sign that
// names the first process, which never ends. The owner's open waits for it
// within its bound, then loads the project all the same and says whose
// save it was, where it ran and since when, and where the old contents
// are; she keeps the sign at first. Her save is then held up by it and
// says so; told that save is over, the program clears the sign and saves,
// and offers the copy the killed save left, now that the project is
// whole, for removal. The next open says nothing.
TEST(ProjectFile, ASignNoOneHereCanJudgeIsNamedAndClearedOnceTheEngineerSaysItsSaveIsOver) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    constexpr gid_t team = 4250;
    const std::string old = Utf8ToWindowsTextFile(ProjectFileText(*StartedDocument()));
    const std::string fresh = Utf8ToWindowsTextFile(ProjectFileText(*FullProject()));
    const passwd* member = ::getpwuid(kSaver);
    const std::string saverName = member != nullptr ? member->pw_name : "user " + std::to_string(kSaver);
    enum class Where { OwnNamespace, AnotherMachine, FirstProcess };
    struct Case {
        const char* what;
        Where where;
        std::string told;
    };
    const Case cases[] = {
        {"a save killed in a process namespace of its own", Where::OwnNamespace,
         "on this machine, in a process namespace of its own (a container or sandbox) that this program cannot "
         "look into"},
        {"a save killed on another machine", Where::AnotherMachine, "on the machine rig-office"},
        {"a sign naming the first process", Where::FirstProcess,
         "on this machine, naming process 1, which runs until the machine stops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string folder = scratch.File("team");
        const std::string path = folder + "/job.peng";
        ASSERT_NO_FATAL_FAILURE(PlaceColleaguesTeamProject(scratch, team, old));
        // Without the set-group-ID bit the member's copy takes the team's
        // group, which tells it is a writer's where the account database
        // of this test machine knows none of its users.
        ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
        std::fflush(nullptr);
        const pid_t saver = ::fork();
        if (saver == 0) {
            if (c.where == Where::OwnNamespace) {
                // The save runs as the first process of a namespace of its
                // own, which ends with it.
                if (::unshare(CLONE_NEWPID) != 0)
                    ::_exit(kCannotArrange);
                const pid_t inside = ::fork();
                if (inside != 0) {
                    int status = 0;
                    ::waitpid(inside, &status, 0);
                    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 3);
                }
            }
            const gid_t groups[] = {team};
            if (::setgroups(1, groups) != 0 || ::setgid(team) != 0 || ::setuid(kSaver) != 0)
                ::_exit(kCannotArrange);
            std::string opened;
            if (ReadRegularFile(path, opened, kLargestProjectFile) != FileReadStatus::Read)
                ::_exit(2);
            const size_t half = fresh.size() / 2;
            ReplaceFileFromChunks(path, [&](const FileChunkWriter& write) {
                write(fresh.data(), half);
                ::_exit(0); // killed half way
                return true;
            });
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user, or make a process namespace, here";
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::vector<std::string> names = FolderNames(folder);
        ASSERT_EQ(names.size(), 2u);
        const std::string copy = folder + "/" + names[1];

        // The sign the killed save left, and as the other places write it.
        std::string sign(4096, '\0');
        const ssize_t size = ::getxattr(path.c_str(), "user.zaveza.saving", sign.data(), sign.size());
        ASSERT_GT(size, 0);
        sign.resize(static_cast<size_t>(size));
        std::vector<std::string> lines = ProjectTextLines(sign); // "<place>\n<pid> <start>\n<uid>\n<nonce>\n<since>"
        ASSERT_EQ(lines.size(), 5u) << sign;
        if (c.where == Where::AnotherMachine)
            lines[0] = "rig-office" + lines[0].substr(lines[0].find('/'));
        if (c.where == Where::FirstProcess) {
            const std::string first = ReadWholeFile("/proc/1/stat");
            std::stringstream fields(first.substr(first.rfind(')') + 2));
            std::string start;
            for (int field = 3; field <= 22; ++field)
                fields >> start;
            lines[1] = "1 " + start;
        }
        sign = JoinedSign(lines);
        ASSERT_EQ(::setxattr(path.c_str(), "user.zaveza.saving", sign.data(), sign.size(), 0), 0);
        const std::string signText =
            "a save by " + saverName + " " + c.told + ", begun " + UtcText(std::stoll(lines[4]));
        const std::string halfWritten = fresh.substr(0, fresh.size() / 2) + old.substr(std::min(old.size(), fresh.size() / 2));

        // A colleague who may only read the project loads it too, and is
        // told that only someone who may write it can clear the sign.
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        for (const auto& [file, list] : {std::pair{folder, "u::rwx,u:4248:r-x,g::rwx,m::rwx,o::---"},
                                         std::pair{path, "u::rw-,u:4248:r--,g::rw-,m::rw-,o::---"}}) {
            acl_t acl = ::acl_from_text(list);
            ASSERT_NE(acl, nullptr);
            EXPECT_EQ(::acl_set_file(file.c_str(), ACL_TYPE_ACCESS, acl), 0);
            ::acl_free(acl);
        }
        int readerCode = -1;
        const std::string readers = ReportFromChildProcess(
            [&]() -> std::string {
                const gid_t groups[] = {4260};
                if (::setgroups(1, groups) != 0 || ::setgid(4260) != 0 || ::setuid(4248) != 0)
                    ::_exit(kCannotArrange);
                ::setenv("TZ", "UTC", 1);
                ::tzset();
                SetSaveWaitForTesting(std::chrono::milliseconds(1000));
                std::string unexpected;
                ScriptedUserInterface ui([&](const std::string& what) { unexpected += what + "\n"; });
                ui.ExpectMessage({}, IDOK);
                auto doc = StartedDocument();
                doc->m_strProjectPath = path;
                std::string seen = LoadProjectFile(*doc) ? "loaded" : "not loaded";
                for (const std::string& shown : ui.Shown())
                    seen += "\n" + shown;
                return seen + (unexpected.empty() ? "" : "\n" + unexpected);
            },
            readerCode);
        if (readerCode == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(readers, "loaded\nZaveza Dozudavidiz: Warning: job.peng bears the sign of " + signText +
                               ", and this computer cannot tell whether that save is still running. Nothing was "
                               "written to the file for 5 seconds, so the project was read as the file holds it now. "
                               "That save wrote into the file and did not finish, and the project may be incomplete. "
                               "What the file held before that save is kept in " + copy + " (" + saverName +
                               "'s copy). While the sign stands, no one can save job.peng. Only someone who may "
                               "write job.peng can clear the sign.");

        int code = -1;
        const std::string report = ReportFromChildProcess(
            [&]() -> std::string {
                const gid_t groups[] = {team};
                if (::setgroups(1, groups) != 0 || ::setgid(team) != 0 || ::setuid(kColleague) != 0)
                    ::_exit(kCannotArrange);
                ::setenv("TZ", "UTC", 1);
                ::tzset();
                SetSaveWaitForTesting(std::chrono::milliseconds(1000));
                std::string unexpected;
                ScriptedUserInterface ui([&](const std::string& what) { unexpected += what + "\n"; });
                ui.ExpectMessage({}, IDNO);  // keep the sign, at first
                ui.ExpectMessage({}, IDYES); // that save is over: clear it and save
                ui.ExpectMessage({}, IDYES); // remove the copy
                auto doc = StartedDocument();
                doc->m_strProjectPath = path;
                std::string seen = LoadProjectFile(*doc) ? "loaded" : "not loaded";
                seen += ReadWholeFile(path) == halfWritten ? ", the half-written project" : ", another file";
                seen += OnFileSave(*doc) ? "\nsaved" : "\nnot saved";
                auto reopened = StartedDocument();
                reopened->m_strProjectPath = path;
                seen += LoadProjectFile(*reopened) ? "\nreopened" : "\nnot reopened";
                for (const std::string& shown : ui.Shown())
                    seen += "\n" + shown;
                return seen + (unexpected.empty() ? "" : "\n" + unexpected);
            },
            code);
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(report,
                  "loaded, the half-written project\nsaved\nreopened\n"
                  "Zaveza Dozudavidiz: Warning: job.peng bears the sign of " + signText +
                      ", and this computer cannot tell whether that save is still running. Nothing was written to "
                      "the file for 5 seconds, so the project was read as the file holds it now. That save wrote "
                      "into the file and did not finish, and the project may be incomplete. What the file held "
                      "before that save is kept in " + copy + " (" + saverName + "'s copy). While the sign stands, "
                      "no one can save job.peng.\nIf you know that save is over, its sign can be cleared now, so that "
                      "the project can be saved again. Clear the sign?\n"
                      "Zaveza Dozudavidiz: job.peng was not saved: it bears the sign of " + signText +
                      ", and this computer cannot tell whether that save is still running; nothing was written to "
                      "the file for 5 seconds. Nothing was written.\nIf you know that save is over, its sign can be "
                      "cleared and the project saved. Clear the sign and save now?\n"
                      "Zaveza Dozudavidiz: A copy of what job.peng held before a save that did not finish stands "
                      "beside it: " + copy + " (" + saverName + "'s). job.peng is whole now, and that copy holds an "
                      "older version of the project. Remove it?");
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"job.peng"});
    }
}
