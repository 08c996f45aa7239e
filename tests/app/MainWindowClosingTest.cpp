#include "app/MainWindowClosing.h"

#include "app/ProjectDocument.h"
#include "app/ProjectFileCommands.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {
// Installs a save operation that records its calls and reports `result`.
class SaveRecorder {
public:
    explicit SaveRecorder(bool result) {
        ProjectFileCommands commands;
        commands.saveProject = [this, result](ProjectDocument& doc, bool alwaysAsk) {
            m_calls.push_back(alwaysAsk);
            if (result)
                doc.m_bProjectSaved = 1;
            return result;
        };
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
    EXPECT_TRUE(CloseMainWindow(doc));
    EXPECT_TRUE(ExitMainWindow(doc));
}

TEST(MainWindowClosing, AnswersToTheSaveQuestion) {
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
        for (bool exitCommand : {false, true}) {
            TestUserInterface ui;
            SaveRecorder saver(c.saveSucceeds);
            ProjectDocument doc;
            doc.m_bProjectSaved = 0;
            ui.ExpectMessage(exitCommand ? kExitSaveQuestion : kCloseSaveQuestion, c.answer, "Zaveza Dozudavidiz");
            const bool closes = exitCommand ? ExitMainWindow(doc) : CloseMainWindow(doc);
            EXPECT_EQ(closes, c.closes) << c.name;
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

TEST(MainWindowClosing, YesWithoutAPathAsksForANameAndCancellingKeepsTheWindow) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_bProjectSaved = 0;
    ui.ExpectMessage(kCloseSaveQuestion, IDYES);
    ui.ExpectSaveFileName(""); // the engineer cancels the Save As dialog
    EXPECT_FALSE(CloseMainWindow(doc));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}
