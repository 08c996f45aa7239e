// Free texts that hold the project file's own separators ('#', TAB, line
// breaks, the "|" and "$" of stored tables) and commas, quotes and accented
// letters: saved, opened and saved again, every text reads as typed and the
// second file is the first byte for byte.

#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "input/UnitCommands.h"
#include "project/ProjectFile.h"
#include "tests/project/TypedWell.h"
#include "tests/project/FullProjectFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Texts an engineer types: a casing description with the pounds-per-foot mark,
// a pasted tab, quotes and a comma, a name with letters Windows-1252 holds.
const std::string kNastyTexts[] = {
    "9 5/8in 47# L-80 BTC",
    "Liner\thanger, \"VAM TOP\" 7in",
    "M\xC3\xBC" "ller & S\xC3\xB8rensen fa\xC3\xA7" "ade",
    "cost $12|000 #1",
    "C:\\logos\\new.bmp",
};

std::string Nasty(size_t i) { return kNastyTexts[i % std::size(kNastyTexts)]; }

// A stored table as the windows make it, its cells the texts above.
std::string NastyCellText(size_t first) {
    GridModel grid;
    grid.SetCols(4);
    grid.SetRows(3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            grid.SetTextMatrix(r, c, Nasty(first + static_cast<size_t>(r * 3 + c)));
    std::string text;
    GridToCellText(text, grid, 1, 1);
    return text;
}

using TextOf = std::function<std::string&(ProjectDocument&)>;

struct FreeText {
    const char* name;
    TextOf at;
    bool cellText; // a stored table rather than one text
};

std::vector<FreeText> FreeTexts() {
    std::vector<FreeText> texts{
        {"project name", [](ProjectDocument& d) -> std::string& { return d.m_strProjectName; }, false},
        {"project description", [](ProjectDocument& d) -> std::string& { return d.m_strProjectDescription; }, false},
        {"logo", [](ProjectDocument& d) -> std::string& { return d.m_strLogoFile; }, false},
        {"customer logo", [](ProjectDocument& d) -> std::string& { return d.m_strCustomerLogoFile; }, false},
        {"outer string description",
         [](ProjectDocument& d) -> std::string& { return d.m_outerString.m_strDescription; }, false},
        {"outer string grade", [](ProjectDocument& d) -> std::string& { return d.m_outerString.m_strGrade; }, false},
        {"BHA sheet company", [](ProjectDocument& d) -> std::string& { return d.m_bhaSheet.m_strCompany; }, false},
        {"BHA sheet lease", [](ProjectDocument& d) -> std::string& { return d.m_bhaSheet.m_strLeaseName; }, false},
        {"BHA sheet well", [](ProjectDocument& d) -> std::string& { return d.m_bhaSheet.m_strWellNumber; }, false},
        {"BHA 1 crossover", [](ProjectDocument& d) -> std::string& { return d.m_bhaSheet.m_bhas[0][2]; }, false},
        {"pipe class name", [](ProjectDocument& d) -> std::string& { return d.m_strPipeClasses[2]; }, false},
        {"yield limit comment", [](ProjectDocument& d) -> std::string& { return d.m_strYieldLimits[1 * 5 + 4]; },
         false},
        {"component description",
         [](ProjectDocument& d) -> std::string& { return d.m_drillStringPage.m_componentRecords[1][1]; }, false},
        {"casing load case",
         [](ProjectDocument& d) -> std::string& { return d.m_pressureGradients.m_strCasingLoadCase; }, false},
        {"chart title", [](ProjectDocument& d) -> std::string& { return d.m_chartFormats[10].m_strTitle; }, false},
        {"chart series name",
         [](ProjectDocument& d) -> std::string& { return d.m_chartFormats[10].m_strSeriesName[1]; }, false},
        {"chart label", [](ProjectDocument& d) -> std::string& { return d.m_chartFormats[12].m_strLabels[2][3]; },
         false},
        {"casing program", [](ProjectDocument& d) -> std::string& { return d.m_pressureGradients.m_strCasingProgram; },
         true},
        {"lithologies", [](ProjectDocument& d) -> std::string& { return d.m_pressureGradients.m_strLithologies; },
         true},
        {"casing properties of string 1",
         [](ProjectDocument& d) -> std::string& { return d.m_pressureGradients.m_casingProperties[1]; }, true},
        {"casing load data of string 1",
         [](ProjectDocument& d) -> std::string& { return d.m_pressureGradients.m_casingLoadData[1]; }, true},
        {"liner tally", [](ProjectDocument& d) -> std::string& { return d.m_bhaSheet.m_strLinerTally; }, true},
        {"work string tally", [](ProjectDocument& d) -> std::string& { return d.m_bhaSheet.m_strWorkStringTally; },
         true},
        {"print BHA header", [](ProjectDocument& d) -> std::string& { return d.m_strReportNote; }, true},
    };
    return texts;
}

// Grid cells of the pages that hold free texts.
struct FreeCell {
    const char* name;
    std::function<GridModel&(ProjectDocument&)> grid;
    int row, col;
};

std::vector<FreeCell> FreeCells() {
    return {
        {"additional fluid name",
         [](ProjectDocument& d) -> GridModel& { return d.m_drillStringPage.m_additionalFluidsGrid; }, 1, 1},
        {"drilling data comment",
         [](ProjectDocument& d) -> GridModel& { return d.m_drillingDataPage.m_drillingDataGrid; }, 3, 26},
    };
}

} // namespace

TEST(ProjectFreeTexts, TextsWithTheFilesSeparatorsReopenAsTypedAndSaveTheSameBytes) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    FillFullProject(doc);
    doc.m_pressureGradients.m_casingProperties.resize(3);
    doc.m_pressureGradients.m_casingLoadData.resize(3);
    const std::vector<FreeText> texts = FreeTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i].at(doc) = texts[i].cellText ? NastyCellText(0) : Nasty(i);
    doc.m_strProjectDescription = "First line\r\nsecond line, 8 1/2\" hole #2";
    const std::vector<FreeCell> cells = FreeCells();
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i].grid(doc).SetTextMatrix(cells[i].row, cells[i].col, Nasty(i + 1));

    doc.m_strProjectPath = folder.File("texts.peng");
    ASSERT_TRUE(SaveProjectFile(doc));
    const std::string saved = ReadWholeFile(doc.m_strProjectPath);

    ProjectDocument opened;
    opened.ApplyInitialRecordValues();
    opened.m_strProjectPath = doc.m_strProjectPath;
    ASSERT_TRUE(LoadProjectFile(opened));
    EXPECT_EQ(opened.m_bProjectSaved, 1);
    for (const FreeText& t : texts)
        EXPECT_EQ(t.at(opened), t.at(doc)) << t.name;
    EXPECT_EQ(opened.m_strProjectDescription, doc.m_strProjectDescription);
    for (const FreeCell& c : cells)
        EXPECT_EQ(c.grid(opened).TextMatrix(c.row, c.col), c.grid(doc).TextMatrix(c.row, c.col)) << c.name;

    // A stored table's cells come back whole, not with "_" for "#".
    GridModel properties;
    properties.SetCols(4);
    properties.SetRows(2);
    CellTextToGrid(properties, opened.m_pressureGradients.m_casingProperties[1]);
    EXPECT_EQ(properties.Rows(), 3);
    EXPECT_EQ(properties.TextMatrix(1, 2), "9 5/8in 47# L-80 BTC");

    // The full fixture's own numbers settle on the first opening (the pages
    // reformat what they show); from then on Open then Save keeps every byte.
    opened.m_strProjectPath = folder.File("resaved.peng");
    ASSERT_TRUE(SaveProjectFile(opened));
    const std::string resaved = ReadWholeFile(opened.m_strProjectPath);
    EXPECT_EQ(resaved.substr(0, 25), "ZAVEZA DOZUDAVIDIZ\r\n1.1\r\n");
    ProjectDocument again;
    again.ApplyInitialRecordValues();
    again.m_strProjectPath = opened.m_strProjectPath;
    ASSERT_TRUE(LoadProjectFile(again));
    again.m_strProjectPath = folder.File("again.peng");
    ASSERT_TRUE(SaveProjectFile(again));
    EXPECT_TRUE(ReadWholeFile(again.m_strProjectPath) == resaved) << "Open then Save changes the file";
}

TEST(ProjectFreeTexts, AMetricProjectOpensAndSavesAsItWasKept) {
    // A metric project (SI units, diameters in mm, volumes in m3) kept in
    // the fixtures: opened and saved without an edit it is the same file, the
    // plan and section chart titles in metres as the views draw them.
    // ZZ_WRITE_GOLDEN=1 writes the kept file from the typed project first.
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string kept = FixturePath("project/metric_project.peng");
    if (std::getenv("ZZ_WRITE_GOLDEN")) {
        auto typed = StartedDocument();
        OnUnitsSetSi(*typed);
        OnUnitsDiameter(*typed, 2);
        OnUnitsVolume(*typed, 2);
        TypeSmallWell(*typed);
        typed->m_strProjectName = "Metric well";
        typed->m_strProjectPath = kept;
        ASSERT_TRUE(SaveProjectFile(*typed));
    }
    auto opened = StartedDocument();
    opened->m_strProjectPath = kept;
    ASSERT_TRUE(LoadProjectFile(*opened));
    EXPECT_EQ(opened->m_nLengthUnit, 3);
    EXPECT_EQ(opened->m_nDiameterUnit, 2);
    EXPECT_EQ(opened->m_nVolumeUnit, 2);
    EXPECT_EQ(opened->m_chartFormats[7].m_strXAxisTitle, "E/W (m)");
    EXPECT_EQ(opened->m_chartFormats[8].m_strXAxisTitle, "Vertical Section (m)");
    EXPECT_EQ(opened->m_chartFormats[8].m_strYAxisTitle, "TVD (m)");
    opened->m_strProjectPath = folder.File("resaved.peng");
    ASSERT_TRUE(SaveProjectFile(*opened));
    EXPECT_TRUE(ReadWholeFile(opened->m_strProjectPath) == ReadWholeFile(kept)) << "Open then Save changes the file";
}

TEST(ProjectFreeTexts, LettersWhoseWindowsBytesFormUtf8ReopenAsTyped) {
    // A new project holds no letter above ASCII of its own, so the name and
    // description typed here are the only ones in the file. Their
    // Windows-1252 bytes are C3 A9 ("A-tilde, copyright sign", the UTF-8 of
    // e-acute) and EF BB BF ("i-diaeresis, right guillemet, inverted question
    // mark", the UTF-8 byte-order mark): as such the file would reopen as
    // "e-acute" and as nothing. Opened, they read as typed, and once the new
    // project's numbers have settled (at its first opening) Open then Save
    // keeps every byte.
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string name = "Caf\xC3\x83\xC2\xA9 well";
    const std::string description = "\xC3\xAF\xC2\xBB\xC2\xBF";
    auto doc = StartedDocument();
    doc->m_strProjectName = name;
    doc->m_strProjectDescription = description;
    doc->m_strProjectPath = folder.File("letters.peng");
    ASSERT_TRUE(SaveProjectFile(*doc));

    std::string previous;
    for (const char* file : {"opened.peng", "reopened.peng"}) {
        auto opened = StartedDocument();
        opened->m_strProjectPath = doc->m_strProjectPath;
        ASSERT_TRUE(LoadProjectFile(*opened));
        EXPECT_EQ(opened->m_strProjectName, name) << file;
        EXPECT_EQ(opened->m_strProjectDescription, description) << file;
        opened->m_strProjectPath = doc->m_strProjectPath = folder.File(file);
        ASSERT_TRUE(SaveProjectFile(*opened));
        const std::string saved = ReadWholeFile(opened->m_strProjectPath);
        EXPECT_TRUE(previous.empty() || saved == previous) << "Open then Save changes the file";
        previous = saved;
    }
}
