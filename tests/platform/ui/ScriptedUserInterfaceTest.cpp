#include "platform/ui/ScriptedUserInterface.h"

#include <gtest/gtest.h>

TEST(ScriptedUserInterface, AnswersScriptedQuestionsAndReportsOthers) {
    std::vector<std::string> failures;
    {
        ScriptedUserInterface ui([&](const std::string& what) { failures.push_back(what); });
        ui.ExpectMessage("Project not saved, do you wish to save now?", IDNO);
        EXPECT_EQ(ShowMessage("Project not saved, do you wish to save now?", kProductCaption,
                              MessageButtons::YesNoCancel),
                  IDNO);
        EXPECT_TRUE(failures.empty());

        EXPECT_EQ(ShowMessage("Surprise", kProductCaption, MessageButtons::YesNoCancel), IDCANCEL);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("Surprise"), std::string::npos);

        ui.ExpectMessage("Expected", IDOK);
        ShowMessage("Different");
        EXPECT_EQ(failures.size(), 2u);

        ui.ExpectSaveFileName("/tmp/a.peng");
        EXPECT_EQ(UserInterface().AskOpenFileName("Open", "", ""), ""); // wrong kind of question
        EXPECT_EQ(failures.size(), 3u);
        ui.VerifyAllUsed(); // the save question was never asked
        EXPECT_EQ(failures.size(), 4u);
    }
    // Uninstalled again: the quiet fallback cancels.
    EXPECT_EQ(ShowMessage("After", kProductCaption, MessageButtons::YesNo), IDNO);
}

TEST(MessageIcons, FollowTheWordingAndTheButtonsUnlessNamed) {
    const struct {
        const char* text;
        MessageButtons buttons;
        MessageIcon named;
        MessageIcon shown;
    } cases[] = {
        {"Error: Maximum 50 drill string items", MessageButtons::Ok, MessageIcon::None, MessageIcon::Error},
        {"Can't open project file a.peng , error : 2", MessageButtons::Ok, MessageIcon::None, MessageIcon::Error},
        {"Warning: Do you wish to change item?", MessageButtons::YesNo, MessageIcon::None, MessageIcon::Question},
        {"Warning: limits reset", MessageButtons::Ok, MessageIcon::None, MessageIcon::Warning},
        {"Delete selected rows ?", MessageButtons::YesNo, MessageIcon::None, MessageIcon::Question},
        {"Current project not saved, do you wish to save now?", MessageButtons::YesNoCancel, MessageIcon::None,
         MessageIcon::Question},
        {"No surveys entered, assume vertical well", MessageButtons::OkCancel, MessageIcon::None,
         MessageIcon::Question},
        {"Maximum 5000 surveys, try reducing the amount of data being pasted", MessageButtons::Ok, MessageIcon::None,
         MessageIcon::Information},
        {"Error: Period Length must be greater than 0", MessageButtons::Ok, MessageIcon::Warning,
         MessageIcon::Warning},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownMessageIcon(c.text, c.buttons, c.named), c.shown) << c.text;
}

// File choices report the entry left selected (0 when cancelled); the name
// comes back as the engineer gave it (the real dialog completes a bare name).
TEST(ScriptedUserInterface, FileChoicesReportTheirFilterEntry) {
    const std::string filter = "Text File (*.txt)|*.txt|Excel File (*.xlsx)|*.xlsx|All Files (*.*)|*.*|";
    const struct {
        std::string typed;
        int entry;
    } cases[] = {
        {"/tmp/out.txt", 1},
        {"/tmp/out.xlsx", 2},
        {"/tmp/out.txt", 2}, // the entry decides the format, the name stays as typed
        {"/tmp/out", 3},
    };
    for (const auto& c : cases) {
        std::vector<std::string> failures;
        ScriptedUserInterface ui([&](const std::string& what) { failures.push_back(what); });
        ui.ExpectSaveFileName(c.typed, c.entry);
        ui.ExpectOpenFileName(c.typed, c.entry);
        int saveEntry = -1;
        int openEntry = -1;
        EXPECT_EQ(UserInterface().AskSaveFileName("Save File As", filter, "", "/tmp", &saveEntry), c.typed);
        EXPECT_EQ(UserInterface().AskOpenFileName("Open File", filter, "/tmp", &openEntry), c.typed);
        EXPECT_EQ(saveEntry, c.entry);
        EXPECT_EQ(openEntry, c.entry);
        EXPECT_TRUE(failures.empty());
    }
    ScriptedUserInterface ui([](const std::string&) {});
    ui.ExpectSaveFileName("", 2);
    int entry = -1;
    EXPECT_EQ(UserInterface().AskSaveFileName("Save File As", filter, "", "/tmp", &entry), "");
    EXPECT_EQ(entry, 0);
}

// A written report is opened; where the desktop has nothing to open it with,
// the user is told where it lies instead of seeing nothing at all.
TEST(OpenWrittenReport, SaysWhereTheReportIsWhenNothingOpensIt) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opened" : "nothing opens it");
        std::vector<std::string> failures;
        ScriptedUserInterface ui([&](const std::string& what) { failures.push_back(what); });
        ui.m_desktopOpens = opens;
        if (!opens)
            ui.ExpectMessage("Report written to /tmp/reports/Tally.xlsx", IDOK, "Zaveza Dozudavidiz");
        EXPECT_EQ(OpenWrittenReport("/tmp/reports/Tally.xlsx"), opens);
        EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{"/tmp/reports/Tally.xlsx"});
        ui.VerifyAllUsed();
        EXPECT_TRUE(failures.empty()) << failures.front();
    }
}
