/*
 * Starts project documents against scratch folders that play the program, temporary and user data
 * folders, then checks what the start leaves in the document and on disk. A start needs a free
 * instance slot before it does anything else; it then forms the file paths, copies the shipped
 * catalogues where no working copy exists and fills the tables. Working catalogues and report
 * templates go to the data folder when one is given, otherwise to the temporary one. Resetting a
 * file to its default, opening the project named on the command line and joining paths are also
 * tested on their own.
 */
#include "app/MainWindowInitialisation.h"

#include "base/DataFileDefaults.h"
#include "app/InstanceServices.h"
#include "base/InstanceSlot.h"
#include "document/ProjectDocument.h"
#include "app/ProjectFileCommands.h"
#include "project/ProjectCommands.h"
#include "reports/ReportSelection.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {
// The two folders are separate so that a file's path tells which one it was written to. Both are
// deleted with this object, so it is declared before the document that points into them.
struct InitFolders {
    ScratchFolder program;
    ScratchFolder temp;
    // The shipped default catalogues in the program folder.
    void ShipDefaults() const {
        // Without these two files in the program folder a start raises "Cannot find" messages,
        // which a test would then have to expect.
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
    }
    std::string ProgramFolder() const { return program.Path().string() + "/"; }
    std::string TempFolder() const { return temp.Path().string() + "/"; }
};
} // namespace

TEST(MainWindowInitialisation, FillsFoldersTablesAndNames) {
    TestUserInterface ui;
    InitFolders folders;
    WriteWholeFile(folders.program.File("Def_Catalog.txt"), ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
    WriteWholeFile(folders.program.File("Def_Fluids.txt"), ReadWholeFile(FixturePath("app/Def_Fluids.txt")));
    ProjectDocument doc;
    // Hidden beforehand so that the check below proves the start shows the column, not merely that
    // columns start out visible.
    doc.m_drillingDataPage.m_drillingDataGrid.SetColHidden(26, true);
    // No data folder is passed, so the working files are expected in the temporary folder.
    ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder()));

    EXPECT_FALSE(doc.m_drillingDataPage.m_drillingDataGrid.ColHidden(26)) << "all drilling-data columns shown";
    EXPECT_EQ(doc.m_strInstallFolder, folders.ProgramFolder());
    EXPECT_EQ(doc.m_strComponentCatalogFile, folders.temp.File("Component_Catalog.txt"));
    EXPECT_EQ(doc.m_strFluidsCatalogFile, folders.temp.File("Fluids_Catalog.txt"));
    EXPECT_EQ(doc.m_strReportTemplatesFile, folders.temp.File("Report_Templates.txt"));
    EXPECT_EQ(doc.m_strDefCatalogFile, folders.program.File("Def_Catalog.txt"));
    EXPECT_EQ(doc.m_strMaterialGradesFile, folders.program.File("Material Grades.txt"));
    EXPECT_EQ(doc.m_strHelpFile, folders.program.File("Zaveza Dozudavidiz Help.html"));
    EXPECT_EQ(doc.m_strLogoFile, "") << "no logo file in the program folder";
    // Results files carry the slot, chart images do not.
    EXPECT_EQ(doc.m_nInstanceSlot, 0);
    // The scratch folder is new, so the first slot, 0, is free and becomes part of the name,
    // giving SPP_Results0.txt. Copies of the program sharing one temporary folder thus keep their
    // results apart.
    EXPECT_EQ(doc.m_strSppResults, folders.temp.File("SPP_Results0.txt"));
    EXPECT_EQ(doc.m_strCasingLoads, folders.temp.File("Casing_Loads0.txt"));
    EXPECT_EQ(doc.m_strPlanBmp, folders.temp.File("PLAN.bmp"));

    // The working catalogues are copies of the shipped defaults.
    EXPECT_EQ(ReadWholeFile(doc.m_strComponentCatalogFile), ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
    EXPECT_EQ(ReadWholeFile(doc.m_strFluidsCatalogFile), ReadWholeFile(FixturePath("app/Def_Fluids.txt")));

    // There is no Material Grades.txt in the program folder here, yet the table is filled; a file
    // that is present but holds only headings gives an empty table instead, as a later test shows.
    EXPECT_EQ(doc.m_materialGrades.size(), 24u);
    ASSERT_EQ(doc.m_jarSizes.size(), 4u);
    // Comparing doubles exactly is sound here, since 14.75, 8.5 and 10.625 are whole eighths and
    // have exact binary values.
    EXPECT_EQ(doc.m_jarSizes[1], (std::array<double, 3>{14.75, 8.5, 10.625}));
    EXPECT_EQ(doc.m_nPipeClassCount, 5);
    EXPECT_EQ(doc.m_strPipeClasses[2], "Premium Plus");
    EXPECT_EQ(doc.m_strPipeClasses[9], "60");
    ASSERT_EQ(doc.m_bhaSheet.m_bhas.size(), 10u);
    EXPECT_EQ(doc.m_bhaSheet.m_bhas.front()[0], "BHA #1");
    EXPECT_EQ(doc.m_bhaSheet.m_bhas.back()[0], "BHA #10");
}

// A fresh program's first Save As, Open and Save Report As start in the
// engineer's home, as the Save As after a refused save does, never in the
// program folder (the installation's, often not the user's to write).
TEST(MainWindowInitialisation, TheFirstSaveOpenAndReportDialogsStartAtHome) {
    TestUserInterface ui;
    InitFolders folders;
    folders.ShipDefaults();
    ScratchFolder home;
    // The value is copied into a string because setenv may invalidate the pointer; the pointer
    // itself is afterwards only tested for null, to tell an unset HOME from an empty one.
    const char* was = std::getenv("HOME");
    const std::string previousHome = was ? was : "";
    ::setenv("HOME", home.Path().string().c_str(), 1);
    ProjectDocument doc;
    // The result is kept and checked without ending the test, because returning early would leave
    // HOME pointing at a deleted scratch folder for the tests that follow.
    const bool initialised = InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder());
    const std::string homeFolder = home.Path().string() + "/";
    EXPECT_TRUE(initialised);
    EXPECT_EQ(doc.m_strLastFolder, homeFolder);
    EXPECT_EQ(doc.m_strReportSaveFolder, homeFolder);
    ui.ExpectSaveFileName(""); // Save As, cancelled
    EXPECT_FALSE(SaveProjectAs(doc));
    ui.ExpectOpenFileName(""); // Open, cancelled
    EXPECT_FALSE(OpenProject(doc));
    // The user interface records the folder each dialog started in; a single entry also shows that
    // the dialog came up just once.
    EXPECT_EQ(ui.m_saveFolders, std::vector<std::string>{homeFolder});
    EXPECT_EQ(ui.m_openFolders, std::vector<std::string>{homeFolder});
    // An unset variable is removed again instead of being set to an empty string, which other code
    // could read differently.
    if (was)
        ::setenv("HOME", previousHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST(MainWindowInitialisation, WorkingCataloguesLiveInTheUserDataFolderWhenThereIsOne) {
    TestUserInterface ui;
    InitFolders folders;
    ScratchFolder data;
    const std::string dataFolder = data.Path().string() + "/";
    WriteWholeFile(folders.program.File("Def_Catalog.txt"), ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
    WriteWholeFile(folders.program.File("Def_Fluids.txt"), ReadWholeFile(FixturePath("app/Def_Fluids.txt")));
    ProjectDocument doc;
    // With the fourth argument given, the working files move to the data folder while the slot and
    // results files still belong to the temporary one.
    ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder(), dataFolder));
    EXPECT_EQ(doc.m_strComponentCatalogFile, data.File("Component_Catalog.txt"));
    EXPECT_EQ(doc.m_strFluidsCatalogFile, data.File("Fluids_Catalog.txt"));
    EXPECT_EQ(doc.m_strReportTemplatesFile, data.File("Report_Templates.txt"));
    EXPECT_EQ(ReadWholeFile(doc.m_strComponentCatalogFile), ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
    // The catalogue must not be left in both places, or it would be unclear which copy holds the
    // engineer's edits.
    EXPECT_FALSE(std::filesystem::exists(folders.temp.File("Component_Catalog.txt")));
}

// A saved report selection outlives the session: the temporary folder is
// emptied at logout, the user's data folder is not.
TEST(MainWindowInitialisation, SavedReportSelectionsOutliveTheTemporaryFolder) {
    TestUserInterface ui;
    ScratchFolder data;
    const std::string dataFolder = data.Path().string() + "/";
    {
        // These folders live in an inner block so that the first session's temporary folder is
        // really deleted before the second session starts; only the data folder is shared by the
        // two.
        InitFolders folders;
        folders.ShipDefaults();
        ProjectDocument doc;
        ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder(), dataFolder));
        ReportSelection window(doc);
        window.m_strReportName = "Daily T&D";
        // The template must reach the file on disk here, as the second session has a new document
        // and can learn the name only from the data folder.
        window.OnAddTemplate();
    } // the session ends and its temporary folder goes
    InitFolders folders;
    folders.ShipDefaults();
    ProjectDocument doc;
    ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder(), dataFolder));
    EXPECT_EQ(ReportSelection(doc).TemplateNames(), std::vector<std::string>{"Daily T&D"});
}

TEST(MainWindowInitialisation, TemplatesLeftInTheTemporaryFolderMoveToTheDataFolderOnce) {
    TestUserInterface ui;
    ScratchFolder data;
    const std::string dataFolder = data.Path().string() + "/";
    InitFolders folders;
    folders.ShipDefaults();
    // The text is compared whole after the move, so the tabs and the CRLF line end must come
    // through unchanged.
    WriteWholeFile(folders.temp.File("Report_Templates.txt"), "Old\t0\t1\r\n");
    {
        ProjectDocument doc;
        ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder(), dataFolder));
    }
    EXPECT_EQ(ReadWholeFile(data.File("Report_Templates.txt")), "Old\t0\t1\r\n");
    EXPECT_FALSE(std::filesystem::exists(folders.temp.File("Report_Templates.txt")));

    // Never over a file the data folder already holds.
    WriteWholeFile(folders.temp.File("Report_Templates.txt"), "Stale\t0\r\n");
    // Both folders now hold a templates file, and the data folder's must win. What happens to the
    // stale temporary one is not checked.
    ProjectDocument doc;
    ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder(), dataFolder));
    EXPECT_EQ(ReadWholeFile(data.File("Report_Templates.txt")), "Old\t0\t1\r\n");
}

TEST(MainWindowInitialisation, ExistingWorkingCatalogueIsKept) {
    TestUserInterface ui;
    InitFolders folders;
    // Each file has its own short text, so the contents tell where a working file came from: the
    // component catalogue exists and must stay, while the missing fluids one must be copied from
    // the default.
    WriteWholeFile(folders.program.File("Def_Catalog.txt"), "default\r\n");
    WriteWholeFile(folders.program.File("Def_Fluids.txt"), "default fluids\r\n");
    WriteWholeFile(folders.temp.File("Component_Catalog.txt"), "edited by the engineer\r\n");
    WriteWholeFile(folders.program.File("Material Grades.txt"), "Grade\tYield\tTensile\r\n");
    ProjectDocument doc;
    ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder()));
    EXPECT_EQ(ReadWholeFile(folders.temp.File("Component_Catalog.txt")), "edited by the engineer\r\n");
    EXPECT_EQ(ReadWholeFile(folders.temp.File("Fluids_Catalog.txt")), "default fluids\r\n");
    // The first page's fluid list shows the restored library.
    EXPECT_EQ(doc.m_drillStringPage.m_fluidNames, (std::vector<std::string>{"default fluids"}));
    EXPECT_TRUE(doc.m_materialGrades.empty()) << "a heading-only grades file gives an empty table";
}

TEST(MainWindowInitialisation, MissingDefaultsAreReportedAndNothingIsCreated) {
    TestUserInterface ui;
    InitFolders folders;
    // Each missing default has its own message, and the empty fluid list raises a third.
    ui.ExpectMessage("Error: Cannot find " + folders.program.File("Def_Catalog.txt"), IDOK, "Reset File");
    ui.ExpectMessage("Error: Cannot find " + folders.program.File("Def_Fluids.txt"), IDOK, "Reset File");
    ui.ExpectMessage("Error: Fluids library not found"); // the fluid list has nothing to show
    ProjectDocument doc;
    // The start still succeeds: a missing catalogue is reported but does not keep the program from
    // opening, unlike a missing slot.
    ASSERT_TRUE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder()));
    EXPECT_FALSE(std::filesystem::exists(folders.temp.File("Component_Catalog.txt")));
    EXPECT_FALSE(std::filesystem::exists(folders.temp.File("Fluids_Catalog.txt")));
}

TEST(MainWindowInitialisation, ResetKeepsTheWorkingFileWhenTheDefaultIsMissing) {
    TestUserInterface ui;
    ScratchFolder folder;
    WriteWholeFile(folder.File("work.txt"), "work");
    ui.ExpectMessage("Error: Cannot find " + folder.File("none.txt"), IDOK, "Reset File");
    // The default comes first and the file to replace second. A missing default has to be found
    // out before the working file is touched, or the engineer's only copy would be lost.
    EXPECT_FALSE(ResetFileToDefault(folder.File("none.txt"), folder.File("work.txt")));
    EXPECT_EQ(ReadWholeFile(folder.File("work.txt")), "work");

    WriteWholeFile(folder.File("default.txt"), "default");
    EXPECT_TRUE(ResetFileToDefault(folder.File("default.txt"), folder.File("work.txt")));
    EXPECT_EQ(ReadWholeFile(folder.File("work.txt")), "default");
    // A successful reset must leave no .partial file beside the target.
    EXPECT_FALSE(std::filesystem::exists(folder.File("work.txt.partial")));

    // A target that cannot be written (its folder is missing) is reported.
    const std::string target = folder.File("no such folder/work.txt");
    ui.ExpectMessage("Error: Could not copy file\nSource File: " + folder.File("default.txt") + "\nNew File: " + target,
                     IDOK, "Reset File");
    EXPECT_FALSE(ResetFileToDefault(folder.File("default.txt"), target));
}

TEST(MainWindowInitialisation, CommandLineProjectGoesThroughTheProjectReader) {
    TestUserInterface ui;
    ProjectDocument doc;
    OpenCommandLineProject(doc); // nothing named: nothing happens

    std::vector<std::string> read;
    ProjectFileCommands commands;
    commands.loadProjectFile = [&](ProjectDocument& d) {
        read.push_back(d.m_strProjectPath);
        EXPECT_EQ(d.m_nSuppressRepaint, 1);
    };
    ProjectFileCommands previous = SetProjectFileCommands(commands);
    doc.m_strCommandLineFile = "/wells/A-1.peng";
    OpenCommandLineProject(doc);
    // The reader refers to the local list of paths, so the previous commands go back before the
    // test ends; the next call also needs them to meet the missing file.
    SetProjectFileCommands(previous);
    EXPECT_EQ(read, (std::vector<std::string>{"/wells/A-1.peng"}));
    EXPECT_EQ(doc.m_strProjectPath, "/wells/A-1.peng");
    EXPECT_EQ(doc.m_nSuppressRepaint, 0);

    // A project that is not there is reported and not adopted as the project's path.
    ui.ExpectMessage("Can't open project file /wells/A-1.peng , error : 2", IDOK);
    // The file name is still set from the call above, but now no such file exists: error 2 is
    // ENOENT. The project path left by the first call must be emptied, so that a later save has no
    // wrong path to go to.
    OpenCommandLineProject(doc);
    EXPECT_TRUE(doc.m_strProjectPath.empty());
}

TEST(MainWindowInitialisation, JoiningFoldersAndNames) {
    // Exactly one slash joins the two parts, whether both, one or neither brings it, and a slash
    // at the end of the name is kept. An empty folder adds none, since "/x.txt" would point at the
    // root.
    EXPECT_EQ(JoinFolderAndName("/opt/zz/", "/Logos/Zevuza.bmp"), "/opt/zz/Logos/Zevuza.bmp");
    EXPECT_EQ(JoinFolderAndName("/opt/zz", "Def_Fluids.txt"), "/opt/zz/Def_Fluids.txt");
    EXPECT_EQ(JoinFolderAndName("/opt/zz/", "BHA Images/"), "/opt/zz/BHA Images/");
    EXPECT_EQ(JoinFolderAndName("", "x.txt"), "x.txt");
}

TEST(MainWindowInitialisation, AllInstanceSlotsHeldEndsTheStartWithAMessage) {
    TestUserInterface ui;
    InitFolders folders;
    std::vector<std::unique_ptr<InstanceSlot>> others;
    // Slots are handed out lowest first, so holder i gets slot i until all are taken. The holders
    // are kept by pointer so that a single one can be ended later.
    for (int i = 0; i < InstanceSlot::kSlotCount; ++i) {
        others.push_back(std::make_unique<InstanceSlot>());
        ASSERT_EQ(others.back()->Acquire(folders.TempFolder()), i);
    }
    ui.ExpectMessage(kAllSlotsHeldText, IDOK);
    ProjectDocument doc;
    // The program folder is still empty here. A start that went on past the slot would also report
    // the missing defaults, and only the message about the slots is scripted.
    EXPECT_FALSE(InitialiseProjectDocument(doc, folders.ProgramFolder(), folders.TempFolder()));
    EXPECT_FALSE(std::filesystem::exists(folders.temp.File("Component_Catalog.txt"))) << "nothing else was done";

    // When one copy ends, its slot is taken.
    others[37].reset();
    // The next start gets as far as the catalogues, so the defaults must now be there for it to
    // raise no message.
    WriteWholeFile(folders.program.File("Def_Catalog.txt"), "default\r\n");
    WriteWholeFile(folders.program.File("Def_Fluids.txt"), "default\r\n");
    ProjectDocument next;
    ASSERT_TRUE(InitialiseProjectDocument(next, folders.ProgramFolder(), folders.TempFolder()));
    EXPECT_EQ(next.m_nInstanceSlot, 37);
    EXPECT_EQ(next.m_strSppResults, folders.temp.File("SPP_Results37.txt"));
    // The slot is given back while the temporary folder it was taken in still exists.
    ReleaseInstanceSlot(next);
}
