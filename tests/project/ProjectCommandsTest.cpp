/*
 * Runs the New, Open, Save and Save As commands against real files in a scratch folder, with the
 * dialogs answered by a TestUserInterface. The answers to a command's dialogs are set before the
 * command is called, in the order it raises them. The checks then look at the command's return
 * value, the document's name, path and saved flag, and the files on disk. A command that was
 * cancelled or refused must return false and leave the project as it was.
 */
#include "document/ProjectDocument.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <filesystem>
#include <gtest/gtest.h>

// The name is chosen without an extension, so the path checked afterwards shows that ".peng" was
// added and that the document kept the full path for the next save.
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
    // Save As asks for a name even though the project has a path by now; cancelling must not clear
    // that path.
    EXPECT_FALSE(SaveProjectAs(doc));
    EXPECT_EQ(doc.m_strProjectPath, folder.File("A-12.peng"));
}

TEST(ProjectCommands, NewAndOpenOfferToSaveAndStopWhenTheSaveDoesNotHappen) {
    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_strProjectName = "Unsaved work";
    doc.m_bProjectSaved = 0;

    // Cancel ends the command at the question, so no file dialog is set up for either New or Open.
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    EXPECT_FALSE(NewProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "Unsaved work");
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    EXPECT_FALSE(OpenProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "Unsaved work");

    // Yes leads to a Save As dialog because this project has no path. Cancelling there counts as a
    // failed save, and New must then stop instead of clearing the work.
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDYES);
    ui.ExpectSaveFileName(""); // the save is cancelled: the work stays
    EXPECT_FALSE(NewProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "Unsaved work");

    // No gives up the changes, so this is the one answer here that lets New go through. The
    // question came up with the saved flag at 0; the new project starts with it at 1.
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
    ui.ExpectOpenFileName(folder.File("offset.peng"));
    EXPECT_TRUE(OpenProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "Offset well");
    EXPECT_EQ(doc.m_nLengthUnit, 3);
    // The remembered folder ends with a slash and leaves out the file name.
    EXPECT_EQ(doc.m_strLastFolder, folder.Path().string() + "/");
    // The stored length unit must reach the grid as well: after opening, the depth heading is in
    // metres, not just the unit number changed.
    EXPECT_EQ(doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(0, 2), "MD (m)");
}

// Open after "No" to saving: the changes on screen are given up only for a
// file that was read. A cancelled dialog or a refused file leaves the
// project, its path and its unsaved state as they were.
TEST(ProjectCommands, OpenKeepsTheUnsavedProjectUntilAFileIsRead) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("notes.peng"), "Not a project\r\n");
    // A null message with a chosen path stands for the can't-open message, which the loop builds
    // because it contains the path. A null message with an empty path means the dialog was
    // cancelled and no message follows.
    const struct {
        const char* what;
        std::string chosen;
        const char* message;
    } cases[] = {
        {"cancelled", "", nullptr},
        {"not a project", folder.File("notes.peng"), "Error: Selected file is not a valid project file"},
        {"a folder", folder.Path().string(), "Error: Selected file is not a valid project file"},
        {"missing", folder.File("gone.peng"), nullptr},
    };
    for (const auto& c : cases) {
        // Each case gets its own interface and document, so no answer or change carries over from
        // the case before.
        TestUserInterface ui;
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        doc.m_strProjectPath = folder.File("mine.peng");
        doc.m_strProjectName = "Unsaved work";
        // A grid cell is changed besides the name, so a refused file that had already reset or
        // partly filled the pages would be noticed.
        doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 2, "9500");
        doc.m_bProjectSaved = 0;
        ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
        ui.ExpectOpenFileName(c.chosen);
        // Error 2 is the system's code for a file that does not exist, which fits the missing
        // file.
        if (c.message)
            ui.ExpectMessage(c.message);
        else if (!c.chosen.empty())
            ui.ExpectMessage("Can't open project file " + c.chosen + " , error : 2");
        EXPECT_FALSE(OpenProject(doc)) << c.what;
        EXPECT_EQ(doc.m_strProjectName, "Unsaved work") << c.what;
        EXPECT_EQ(doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(1, 2), "9500") << c.what;
        EXPECT_EQ(doc.m_strProjectPath, folder.File("mine.peng")) << c.what;
        EXPECT_EQ(doc.m_bProjectSaved, 0) << c.what;
        // The project has a path, but the answer was No, so nothing may have been written there.
        EXPECT_FALSE(std::filesystem::exists(folder.File("mine.peng"))) << c.what;
    }
}

// Saves go through to the file the project names and respect it: a
// read-only project is refused with the save message and stays as it was, a
// private one stays private, a link stays a link to the file that is saved.
TEST(ProjectCommands, SaveRespectsTheProjectFile) {
    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument saved;
    saved.ApplyInitialRecordValues();
    saved.m_strProjectName = "First";
    saved.m_strProjectPath = folder.File("real.peng");
    ASSERT_TRUE(SaveProjectFile(saved));
    // The whole text is kept so that the refused save below can be shown to have neither emptied
    // nor partly rewritten the file.
    const std::string first = ReadWholeFile(folder.File("real.peng"));

    std::filesystem::permissions(folder.File("real.peng"), std::filesystem::perms(0444));
    saved.m_strProjectName = "Second";
    saved.m_bProjectSaved = 0;
    ui.ExpectMessage("Error: Could not open project file, check file has not moved or been renamed\n or being saved "
                     "to a read only location");
    EXPECT_FALSE(OnFileSave(saved));
    EXPECT_EQ(saved.m_bProjectSaved, 0);
    EXPECT_EQ(ReadWholeFile(folder.File("real.peng")), first);
    EXPECT_EQ(std::filesystem::status(folder.File("real.peng")).permissions(), std::filesystem::perms(0444));

    // Mode 0600 lets the owner write again and keeps everyone else out. A save that put a newly
    // created file in its place could lose this mode, which the check after the save would show.
    std::filesystem::permissions(folder.File("real.peng"), std::filesystem::perms(0600));
    // The target is relative and resolves from the link's own folder, so it names the real.peng
    // beside it.
    std::filesystem::create_symlink("real.peng", folder.File("link.peng"));
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ui.ExpectOpenFileName(folder.File("link.peng"));
    ASSERT_TRUE(OpenProject(doc));
    EXPECT_EQ(doc.m_strProjectName, "First");
    doc.m_strProjectName = "Through the link";
    EXPECT_TRUE(OnFileSave(doc));
    // Writing a new file and renaming it over the project's path would replace the link with a
    // plain file and leave real.peng with the old contents.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.peng")));
    EXPECT_EQ(std::filesystem::status(folder.File("real.peng")).permissions(), std::filesystem::perms(0600));
    // Reading real.peng by its own name, into a fresh document, proves that the save through the
    // link reached the target.
    ProjectDocument reopened;
    reopened.ApplyInitialRecordValues();
    reopened.m_strProjectPath = folder.File("real.peng");
    ASSERT_TRUE(LoadProjectFile(reopened));
    EXPECT_EQ(reopened.m_strProjectName, "Through the link");
}
