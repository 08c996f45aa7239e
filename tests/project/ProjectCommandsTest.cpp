#include "document/ProjectDocument.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(ProjectCommands, SaveAsAddsTheExtensionAndSaveThenUsesThePath) {
    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_strProjectName = "A-12";
    doc.m_bProjectSaved = 0;
    ui.ExpectSaveFileName(folder.File("A-12"));
    EXPECT_TRUE(OnFileSave(doc)); // no path yet: Save As
    EXPECT_EQ(doc.m_strProjectPath, folder.File("A-12.peng"));
    EXPECT_TRUE(std::filesystem::exists(doc.m_strProjectPath));
    EXPECT_EQ(doc.m_bProjectSaved, 1);
    doc.m_strProjectName = "A-12 ST1";
    EXPECT_TRUE(OnFileSave(doc)); // a path: no dialog
    ui.ExpectSaveFileName(""); // cancelled: nothing changes
    EXPECT_FALSE(SaveProjectAs(doc));
    EXPECT_EQ(doc.m_strProjectPath, folder.File("A-12.peng"));
}

TEST(ProjectCommands, NewAndOpenOfferToSaveAndStopWhenTheSaveDoesNotHappen) {
    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_strProjectName = "Unsaved work";
    doc.m_bProjectSaved = 0;

    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    EXPECT_FALSE(NewProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "Unsaved work");
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    EXPECT_FALSE(OpenProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "Unsaved work");

    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDYES);
    ui.ExpectSaveFileName(""); // the save is cancelled: the work stays
    EXPECT_FALSE(NewProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "Unsaved work");

    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
    EXPECT_TRUE(NewProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "");
    EXPECT_EQ(doc.m_dTndStepInterval, 30.0);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST(ProjectCommands, OpenReadsTheChosenFileAndRemembersItsFolder) {
    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument saved;
    saved.ApplyInitialRecordValues();
    saved.m_strProjectName = "Offset well";
    saved.m_nLengthUnit = 3;
    saved.m_strProjectPath = folder.File("offset.peng");
    ASSERT_TRUE(SaveProjectFile(saved));

    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ui.ExpectOpenFileName(""); // cancelled: an empty project without a path
    doc.m_strProjectName = "Old";
    EXPECT_TRUE(OpenProject(doc)) << "the project was reset";
    EXPECT_EQ(doc.m_strProjectName, "");
    EXPECT_TRUE(doc.m_strProjectPath.empty());

    ui.ExpectOpenFileName(folder.File("offset.peng"));
    OpenProject(doc);
    EXPECT_EQ(doc.m_strProjectName, "Offset well");
    EXPECT_EQ(doc.m_nLengthUnit, 3);
    EXPECT_EQ(doc.m_strLastFolder, folder.Path().string() + "/");
    EXPECT_EQ(doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(0, 2), "MD (m)");
}
