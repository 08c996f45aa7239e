// Tools > Create Tally / BHA Sheet from the main window's menu: the tally
// window on the project, and what it saves travelling with the project file.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "project/ProjectFile.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "wellsite_tools/gui/CLinerTallyTabCtrl.h"
#include "wellsite_tools/gui/CLiner_Tab2.h"
#include "wellsite_tools/gui/CLiner_Tally.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MainWindowTallyTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    TestUserInterface ui;
    ScratchFolder program, temp;
    // Declared last, so the window is destroyed while the user interface and its folders still
    // exist.
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowTallyTest, SavedTallySurvivesTheProjectFileByteForByte) {
    QAction* action = w.CommandAction(MainCommand::kCreateTallySheet);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    // The depth the tally counts from: the 30 entered below leaves 10000 - 30 = 9970.
    w.m_doc.m_engineeringPage.m_strTndCalcDepth = "10000";
    ASSERT_EQ(w.m_doc.m_bProjectSaved, 1);
    bool opened = false;
    const ModalInterceptor previous = SetModalInterceptor([&opened](QDialog& dialog) {
        auto* tally = dynamic_cast<CLiner_Tally*>(&dialog);
        // Noted for the check after the command, since a dialog of another class is just rejected
        // here.
        opened = tally != nullptr;
        if (!tally)
            return static_cast<int>(QDialog::Rejected);
        tally->show();
        QLineEdit* company = tally->DetailEdit(TallySheet::Detail::Company);
        company->setFocus();
        // The bar also separates the cells of the saved tally text, so this name shows that such
        // characters survive.
        QTest::keyClicks(company, "Operator | #1 $ Field#");
        GridModel& liner = *tally->TabCtrl()->m_pLinerPage->Grid()->Model();
        liner.Select(1, 1);
        liner.SetTextMatrix(1, 1, "7");
        // The cell was set from code, so the page's edit handler is called by hand to work out the
        // row.
        tally->Sheet().m_linerPage.OnGridAfterEdit(1, 1);
        liner.Select(1, 6);
        liner.SetTextMatrix(1, 6, "30");
        tally->Sheet().m_linerPage.OnGridAfterEdit(1, 6);
        QTest::mouseClick(tally->ApplyButton(), Qt::LeftButton);
        QTest::mouseClick(tally->CloseButton(), Qt::LeftButton);
        return tally->result();
    });
    action->trigger();
    // Put back before the next ASSERT can leave the test, because the lambda refers to the local
    // opened.
    SetModalInterceptor(previous);
    ASSERT_TRUE(opened);
    // The tally's save is a change of the project.
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0);
    // A copy, because m_bhaSheet is overwritten below.
    const BhaSheetData saved = w.m_doc.m_bhaSheet;
    EXPECT_EQ(saved.m_strCompany, "Operator | #1 $ Field#");
    // Column 1 holds 7, columns 2 to 5 are empty, column 6 holds the 30 entered, then come 30.00
    // and the depth left, 9970.00.
    EXPECT_NE(saved.m_strLinerTally.find("|7|||||30|30.00|9970.00|"), std::string::npos);

    // Written, the record emptied (as a reset leaves it: the BHA names stay),
    // read back: the same record and the same file.
    const std::string written = ProjectFileText(w.m_doc);
    BhaSheetData emptied;
    emptied.m_bhas = saved.m_bhas;
    // Only entry[0], the name, is kept; the other two must come back from the file.
    for (auto& entry : emptied.m_bhas)
        entry[1].clear(), entry[2].clear();
    w.m_doc.m_bhaSheet = emptied;
    ASSERT_TRUE(ReadProjectFileText(w.m_doc, written));
    const BhaSheetData& back = w.m_doc.m_bhaSheet;
    EXPECT_EQ(back.m_bhas, saved.m_bhas);
    EXPECT_EQ(back.m_strLinerTally, saved.m_strLinerTally);
    EXPECT_EQ(back.m_strWorkStringTally, saved.m_strWorkStringTally);
    EXPECT_EQ(back.m_strInnerStringTally, saved.m_strInnerStringTally);
    EXPECT_EQ(back.m_strCompany, saved.m_strCompany);
    EXPECT_EQ(back.m_strTagDepth, saved.m_strTagDepth);
    EXPECT_EQ(back.m_strKb, saved.m_strKb);
    // Writing once more also covers the parts of the project that the comparisons above do not
    // look at.
    EXPECT_EQ(ProjectFileText(w.m_doc), written);
}

} // namespace
