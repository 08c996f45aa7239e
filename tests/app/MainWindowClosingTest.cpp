/*
 * Drives both ways out of the main window, closing it and the exit command, through the question
 * an unsaved project raises. The test user interface gives the scripted answer, and either a
 * recorder put in place of the save command or real files in a scratch folder show what followed.
 * A false result means the window stays, and then the project stays unsaved and its instance slot
 * and results files stay where they are.
 */
#include "app/MainWindowClosing.h"

#include "app/InstanceServices.h"
#include "base/InstanceSlot.h"

#include "document/ProjectDocument.h"
#include "app/ProjectFileCommands.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {
// Installs a save operation that records its calls and reports `result`.
class SaveRecorder {
public:
    // The save operation captures this recorder's address, so it must not stay installed once the
    // recorder is gone. A successful save also sets the saved flag, while a failed one leaves it
    // at 0, which the test of the answers relies on.
    explicit SaveRecorder(bool result) {
        ProjectFileCommands commands;
        commands.saveProject = [this, result](ProjectDocument& doc, bool alwaysAsk) {
            m_calls.push_back(alwaysAsk);
            if (result)
                doc.m_bProjectSaved = 1;
            return result;
        };
        // Installing commands hands back the ones they replace; they are kept so that the
        // destructor can put them back.
        m_previous = SetProjectFileCommands(commands);
    }
    ~SaveRecorder() { SetProjectFileCommands(m_previous); }
    std::vector<bool> m_calls;

private:
    ProjectFileCommands m_previous;
};
} // namespace

TEST(MainWindowClosing, SavedProjectClosesWithoutAQuestion) {
    TestUserInterface ui;
    ProjectDocument doc;
    // A new document counts as saved, so no answer is scripted for either call.
    EXPECT_TRUE(CloseMainWindow(doc));
    EXPECT_TRUE(ExitMainWindow(doc));
}

TEST(MainWindowClosing, AnswersToTheSaveQuestion) {
    // The last column is how often the save must run. Cancel and No are given a save that would
    // succeed, so a save made by mistake would show in the count.
    const struct {
        const char* name;
        int answer;
        bool saveSucceeds;
        bool closes;
        size_t saves;
    } cases[] = {
        {"Cancel keeps the window", IDCANCEL, true, false, 0},
        {"No closes without saving", IDNO, true, true, 0},
        {"Yes saves and closes", IDYES, true, true, 1},
        {"Yes with a cancelled or failed save keeps the window", IDYES, false, false, 1},
    };
    for (const auto& c : cases) {
        // Each pass builds its own recorder and document, since a successful save changes the flag
        // and adds to the recorded calls.
        for (bool exitCommand : {false, true}) {
            TestUserInterface ui;
            SaveRecorder saver(c.saveSucceeds);
            ProjectDocument doc;
            doc.m_bProjectSaved = 0;
            ui.ExpectMessage(exitCommand ? kExitSaveQuestion : kCloseSaveQuestion, c.answer, "Zaveza Dozudavidiz");
            const bool closes = exitCommand ? ExitMainWindow(doc) : CloseMainWindow(doc);
            EXPECT_EQ(closes, c.closes) << c.name;
            // An assertion that ends the test here keeps m_calls[0] below from being read out of
            // an empty vector.
            ASSERT_EQ(saver.m_calls.size(), c.saves) << c.name;
            if (c.saves) {
                EXPECT_FALSE(saver.m_calls[0]) << "saves to the project's own path when it has one";
            }
            if (!c.closes) {
                EXPECT_EQ(doc.m_bProjectSaved, 0) << c.name;
            }
        }
    }
}

// No recorder is installed here, so the save command already in place runs. The empty file name
// stands for a cancelled dialog, and that refusal must travel back through the save to the close.
TEST(MainWindowClosing, YesWithoutAPathAsksForANameAndCancellingKeepsTheWindow) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_bProjectSaved = 0;
    ui.ExpectMessage(kCloseSaveQuestion, IDYES);
    ui.ExpectSaveFileName(""); // the engineer cancels the Save As dialog
    EXPECT_FALSE(CloseMainWindow(doc));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

namespace {
// A document started in a scratch temporary folder: slot taken, paths formed,
// and a few results files and chart images on disk as calculations leave them.
struct ClosingRun {
    // The order matters: the slot is taken in the temporary folder, so the folder is set first,
    // and the results file names carry the slot number, so they are formed last.
    ClosingRun() {
        doc.m_strTempFolder = temp.Path().string() + "/";
        EXPECT_TRUE(TakeInstanceSlot(doc));
        FormTemporaryFilePaths(doc);
        for (const std::string* file : {&doc.m_strSppResults, &doc.m_strTndHlResults, &doc.m_strKtFile,
                                        &doc.m_strSppBmp, &doc.m_strBhaAnBmp})
            WriteWholeFile(*file, "results\n");
    }
    // This runs before the members are destroyed, so the slot is let go while the scratch folder
    // still exists. After a completed close the slot is already free, and this releases it a
    // second time.
    ~ClosingRun() { ReleaseInstanceSlot(doc); }
    // A second holder gets the lowest free slot, so it gets this run's number only if the run has
    // let it go: with slot 0 still held it would get 1. The probe gives its slot back on return.
    bool SlotFree() const {
        InstanceSlot other;
        return other.Acquire(doc.m_strTempFolder) == doc.m_nInstanceSlot;
    }
    ScratchFolder temp;
    ProjectDocument doc;
};
} // namespace

TEST(MainWindowClosing, CancelKeepsFilesAndSlotNoRemovesThem) {
    TestUserInterface ui;
    {
        ClosingRun run;
        run.doc.m_bProjectSaved = 0;
        ui.ExpectMessage(kCloseSaveQuestion, IDCANCEL);
        EXPECT_FALSE(CloseMainWindow(run.doc));
        EXPECT_FALSE(run.SlotFree()) << "the slot is still held";
        EXPECT_TRUE(std::filesystem::exists(run.doc.m_strSppResults));
        EXPECT_TRUE(std::filesystem::exists(run.doc.m_strSppBmp));
    }
    {
        ClosingRun run;
        run.doc.m_bProjectSaved = 0;
        ui.ExpectMessage(kCloseSaveQuestion, IDNO);
        EXPECT_TRUE(CloseMainWindow(run.doc));
        EXPECT_TRUE(run.SlotFree());
        EXPECT_FALSE(std::filesystem::exists(run.doc.m_strSppResults));
        EXPECT_FALSE(std::filesystem::exists(run.doc.m_strTndHlResults));
        EXPECT_FALSE(std::filesystem::exists(run.doc.m_strSppBmp));
        EXPECT_FALSE(std::filesystem::exists(run.doc.m_strKtFile));
        EXPECT_FALSE(std::filesystem::exists(run.doc.m_strBhaAnBmp));
    }
}

// File > Exit leaves nothing of the session for the next copy in this slot to
// show as its own: every results file and picture goes, as on closing.
TEST(MainWindowClosing, ExitRemovesEveryResultsFileAndPicture) {
    TestUserInterface ui;
    ClosingRun run;
    EXPECT_TRUE(ExitMainWindow(run.doc));
    for (const std::string* file : {&run.doc.m_strSppResults, &run.doc.m_strTndHlResults, &run.doc.m_strKtFile,
                                    &run.doc.m_strSppBmp, &run.doc.m_strBhaAnBmp})
        EXPECT_FALSE(std::filesystem::exists(*file)) << *file;
}
