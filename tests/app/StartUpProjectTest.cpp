// The project the program starts with, a new one and an opened one are the
// same project: the same labels and chart titles, and a project saved, opened
// and saved again gives the same file, byte for byte.
#include "app/MainWindowInitialisation.h"
#include "document/ProjectDocument.h"
#include "input/DrillStringRows.h"
#include "input/FluidList.h"
#include "input/UnitCommands.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A program started with the shipped catalogues in its program folder.
struct StartedProgram {
    ScratchFolder program, temp;
    ProjectDocument doc;

    StartedProgram() {
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
        doc.ApplyInitialRecordValues();
        initialised = InitialiseProjectDocument(doc, program.Path().string() + "/", temp.Path().string() + "/");
    }
    bool initialised = false;
};

// File > Open as the main window runs it: the project reset and read, then
// the fluid list read again from the library.
void OpenAsTheWindowDoes(TestUserInterface& ui, ProjectDocument& doc, const std::string& path) {
    ui.ExpectOpenFileName(path);
    ASSERT_TRUE(OpenProject(doc));
    RefillFluidListKeepingChoice(doc);
}

void PickFluid(ProjectDocument& doc, int position) {
    doc.m_drillStringPage.m_nFluidSelection = position;
    OnFluidListCloseUp(doc);
}

// The lines where two files differ, "line N: a | b" each.
std::string LineDifferences(const std::string& a, const std::string& b) {
    std::istringstream first(a), second(b);
    std::string shown, lineA, lineB;
    for (int line = 1;; ++line) {
        lineA.clear();
        lineB.clear();
        const bool moreA = static_cast<bool>(std::getline(first, lineA));
        const bool moreB = static_cast<bool>(std::getline(second, lineB));
        if (!moreA && !moreB)
            break;
        if (lineA != lineB || moreA != moreB)
            shown += "line " + std::to_string(line) + ": " + lineA + " | " + lineB + "\n";
    }
    return shown;
}

// Every text the engineer reads on the pages and the charts that a unit
// command words: the page labels checked by name, then every chart title.
std::vector<std::string> LabelsAndTitles(const ProjectDocument& d) {
    const EngineeringPageData& p3 = d.m_engineeringPage;
    std::vector<std::string> shown{p3.m_sectionResultsGrid.TextMatrix(0, 5), p3.m_strWobLabel,
                                   p3.m_strBitTorqueLabel, p3.m_strSideForceLabel,
                                   d.m_cementingPage.m_strPumpOutputLabel};
    for (int slot = 1; slot <= 28; ++slot) {
        const ChartFormat& format = d.m_chartFormats[static_cast<size_t>(slot)];
        shown.push_back(std::to_string(slot) + ": " + format.m_strXAxisTitle + " | " + format.m_strYAxisTitle +
                        " | " + format.m_strTitle);
    }
    return shown;
}

} // namespace

TEST(StartUpProject, StartUpNewAndOpenShowTheSameLabelsAndChartTitles) {
    TestUserInterface ui;
    StartedProgram startUp;
    ASSERT_TRUE(startUp.initialised);
    const std::vector<std::string> shown = LabelsAndTitles(startUp.doc);
    // The labels the page templates held and the start-up once showed.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"AV (ft/min)", "WOB Rotate (klbs)", "Est Bit Torque (kftlbs)",
                                        "Sideforce Units klbf/", "Pump Output (bbls/stk)"}));
    const struct {
        int slot;
        const char* xTitle;
    } axes[] = {{5, "AV (ft/min)"},           {7, "E/W (ft)"},
                {20, "Apparent OP (klbs)"},    {22, "Apparent WOB (klbs)"},
                {25, "Casing Wear (in/100hrs)"}, {26, "Dogleg Severity (deg/100)"}};
    for (const auto& axis : axes)
        EXPECT_EQ(startUp.doc.m_chartFormats[static_cast<size_t>(axis.slot)].m_strXAxisTitle, axis.xTitle);
    EXPECT_EQ(startUp.doc.m_bProjectSaved, 1);

    // File > New after a typed job, and File > Open of the start-up project.
    StartedProgram renewed;
    TypeSmallWell(renewed.doc);
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
    ASSERT_TRUE(NewProject(renewed.doc));
    StartedProgram opened;
    startUp.doc.m_strProjectPath = startUp.temp.File("empty.peng");
    ASSERT_TRUE(SaveProjectFile(startUp.doc));
    OpenAsTheWindowDoes(ui, opened.doc, startUp.doc.m_strProjectPath);

    EXPECT_EQ(LabelsAndTitles(renewed.doc), shown) << "File > New";
    EXPECT_EQ(LabelsAndTitles(opened.doc), shown) << "File > Open";
    // What a fresh start keeps of its own.
    EXPECT_EQ(startUp.doc.m_dTndStepInterval, 10.0);
    EXPECT_EQ(renewed.doc.m_dTndStepInterval, 30.0);
}

// A job typed through the page rules with a fluid picked from the shipped
// library, saved, opened and saved again.
TEST(StartUpProject, ASavedProjectOpenedAndSavedAgainIsTheSameFile) {
    enum class Begin { StartUp, FileNew, DeleteLastComponent };
    for (const Begin begin : {Begin::StartUp, Begin::FileNew, Begin::DeleteLastComponent}) {
        SCOPED_TRACE(begin == Begin::StartUp ? "from start-up"
                     : begin == Begin::FileNew ? "after File > New"
                                               : "last component deleted");
        TestUserInterface ui;
        StartedProgram job;
        ASSERT_TRUE(job.initialised);
        ProjectDocument& doc = job.doc;
        if (begin == Begin::FileNew) {
            OnUnitsLength(doc, 3); // an earlier job in metres
            ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
            ASSERT_TRUE(NewProject(doc));
        }
        TypeSmallWell(doc);
        std::string lastItem = "3";
        if (begin == Begin::DeleteLastComponent) {
            doc.m_drillStringPage.m_drillStringGrid.Select(3, 1);
            ui.ExpectMessage("Delete selected rows ?", IDYES);
            OnDeleteComponents(doc);
            lastItem = "2";
        }
        ASSERT_EQ(doc.m_drillStringPage.m_fluidNames.at(1), "Oil Based Mud 12.5 ppg");
        PickFluid(doc, 1);
        ASSERT_EQ(doc.m_drillStringPage.m_strMudWeight, "12.500");
        EXPECT_EQ(doc.m_drillStringPage.m_strLastBhaItem, lastItem);

        doc.m_strProjectPath = job.temp.File("job.peng");
        ASSERT_TRUE(SaveProjectFile(doc));
        const std::string saved = ReadWholeFile(doc.m_strProjectPath);
        OpenAsTheWindowDoes(ui, doc, job.temp.File("job.peng"));
        EXPECT_EQ(doc.m_bProjectSaved, 1) << "an opened project is unchanged";
        EXPECT_EQ(doc.m_drillStringPage.m_nFluidSelection, 1);
        EXPECT_EQ(doc.m_drillStringPage.m_strLastBhaItem, lastItem);
        doc.m_strProjectPath = job.temp.File("again.peng");
        ASSERT_TRUE(SaveProjectFile(doc));
        const std::string again = ReadWholeFile(doc.m_strProjectPath);
        EXPECT_TRUE(again == saved) << LineDifferences(saved, again);
    }
}

// The stored fluid choice is kept only where the library's list holds it.
TEST(StartUpProject, AStoredFluidChoiceIsKeptWhileTheLibraryHoldsIt) {
    const struct {
        int stored;
        int shown;
    } cases[] = {{0, 0}, {3, 3}, {4, -1}, {40, -1}, {-1, -1}};
    for (const auto& c : cases) {
        TestUserInterface ui;
        StartedProgram job;
        ASSERT_TRUE(job.initialised);
        ASSERT_EQ(job.doc.m_drillStringPage.m_fluidNames.size(), 4u);
        job.doc.m_drillStringPage.m_nFluidSelection = c.stored;
        job.doc.m_strProjectPath = job.temp.File("job.peng");
        ASSERT_TRUE(SaveProjectFile(job.doc));
        OpenAsTheWindowDoes(ui, job.doc, job.doc.m_strProjectPath);
        EXPECT_EQ(job.doc.m_drillStringPage.m_nFluidSelection, c.shown) << c.stored;
    }
    // A new project has no fluid chosen, whatever the last one had.
    TestUserInterface ui;
    StartedProgram job;
    PickFluid(job.doc, 2);
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
    ASSERT_TRUE(NewProject(job.doc));
    RefillFluidListKeepingChoice(job.doc);
    EXPECT_EQ(job.doc.m_drillStringPage.m_nFluidSelection, -1);
}
