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
