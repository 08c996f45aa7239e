// The tally window driven as the engineer drives it: job details typed into
// their fields, cells typed into the tables, the BHA selector, the buttons and
// the File menu. With ZZ_SCREENSHOT_DIR set, a picture of each page is left
// there (run under a real X server at 1280 x 800 to look).

#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "wellsite_tools/gui/CLinerTallyTabCtrl.h"
#include "wellsite_tools/gui/CLiner_Tab1.h"
#include "wellsite_tools/gui/CLiner_Tab2.h"
#include "wellsite_tools/gui/CLiner_Tab3.h"
#include "wellsite_tools/gui/CLiner_Tally.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QComboBox>
#include <QLabel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Detail = TallySheet::Detail;

void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Types into a cell as the engineer does: the cell made current, the text
// typed (which starts the edit) and Enter.
void TypeCell(GridWidget* grid, int row, int col, const QString& text) {
    grid->setFocus();
    grid->Model()->Select(row, col);
    QTest::keyClicks(grid, text.left(1));
    ASSERT_TRUE(grid->IsEditing() && grid->TextEditor());
    QTest::keyClicks(grid->TextEditor(), text.mid(1));
    QTest::keyClick(grid->TextEditor(), Qt::Key_Return);
}

std::string Cell(GridWidget* grid, int row, int col) {
    return grid->Model()->TextMatrix(row, col);
}

class CLiner_TallyTest : public ::testing::Test {
protected:
    CLiner_TallyTest() {
        doc.ApplyInitialRecordValues();
        doc.m_engineeringPage.m_strTndCalcDepth = "10000";
    }
    TestUserInterface ui;
    ProjectDocument doc;
};

TEST_F(CLiner_TallyTest, OpensOnANewProjectAsAnEmptyJobSheet) {
    CLiner_Tally window(doc);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    window.resize(1280, 800);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tally / BHA data");
    EXPECT_EQ(window.DetailEdit(Detail::Company)->text(), "");
    EXPECT_EQ(window.DetailEdit(Detail::TagDepth)->text(), "0.0");
    EXPECT_EQ(window.DetailEdit(Detail::KbCorrection)->text(), "0.0");
    EXPECT_EQ(window.ProblemIntervalEdit()->text(), "0.000");
    EXPECT_EQ(window.CorrectedKbEdit()->text(), "0.000");
    EXPECT_EQ(window.SettingDepthEdit()->text(), "10000");
    EXPECT_TRUE(window.SettingDepthEdit()->isReadOnly());
    CLinerTallyTabCtrl* tabs = window.TabCtrl();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), "Inner String Tally");
    // Every item of every menu is available.
    int disabled = 0;
    for (QAction* menu : window.findChild<QMenuBar*>()->actions())
        for (QAction* item : menu->menu()->actions())
            disabled += item->isEnabled() ? 0 : 1;
    EXPECT_EQ(disabled, 0);
    for (int page = 0; page < 4; ++page) {
        tabs->setCurrentIndex(page);
        const char* names[] = {"tally-bha.png", "tally-liner.png", "tally-work-string.png", "tally-inner-string.png"};
        SaveScreenshot(window, names[page]);
    }
}

TEST_F(CLiner_TallyTest, JobDetailsRefuseLettersAndDeriveTheirTexts) {
    CLiner_Tally window(doc);
    window.show();
    Retype(window.DetailEdit(Detail::BtmOfProblem), "9500");
    Retype(window.DetailEdit(Detail::TopOfProblem), "9350.5");
    EXPECT_EQ(window.ProblemIntervalEdit()->text(), "149.500");
    Retype(window.DetailEdit(Detail::Kb), "30");
    Retype(window.DetailEdit(Detail::KbCorrection), "2.5");
    EXPECT_EQ(window.CorrectedKbEdit()->text(), "27.500");
    QLineEdit* btm = window.DetailEdit(Detail::BtmOfProblem);
    btm->setFocus();
    btm->end(false);
    QTest::keyClicks(btm, "a");
    EXPECT_EQ(btm->text(), "9500");
    EXPECT_EQ(window.ProblemIntervalEdit()->text(), "149.500");
}

TEST_F(CLiner_TallyTest, ExitAsksAfterAChangeAndDoesWhatTheAnswerSays) {
    {
        CLiner_Tally window(doc);
        window.show();
        Retype(window.DetailEdit(Detail::Company), "Operator");
        ui.ExpectMessage("Warning: Data not saved do you wish to save now?", IDCANCEL);
        window.ExitAction()->trigger();
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_TRUE(window.isVisible());
        ui.ExpectMessage("Warning: Data not saved do you wish to save now?", IDNO);
        window.ExitAction()->trigger();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(doc.m_bhaSheet.m_strCompany, "");
    }
    {
        CLiner_Tally window(doc);
        window.show();
        Retype(window.DetailEdit(Detail::TagDepth), "9875");
        ui.ExpectMessage("Warning: Data not saved do you wish to save now?", IDYES);
        window.ExitAction()->trigger();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    EXPECT_EQ(doc.m_bhaSheet.m_strTagDepth, "9875");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    CLiner_Tally reopened(doc);
    EXPECT_EQ(reopened.DetailEdit(Detail::TagDepth)->text(), "9875");
}

// An imported BHA and a typed work-string tally of three joints (31.25 +
// 30.10 + 31.79 = 93.14 ft) are never dropped without the engineer's word,
// whichever way the window is closed: "Close", the title bar or Escape ask
// as File > Exit does; Cancel keeps the window and the work, No drops it,
// Yes applies it and the window opened again shows it.
TEST_F(CLiner_TallyTest, EveryWayOfClosingAsksBeforeDroppingTypedOrImportedWork) {
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(3);
    string.SetTextMatrix(1, 1, "8 1/2 PDC bit");
    string.SetTextMatrix(1, 8, "1.5");
    string.SetTextMatrix(2, 1, "6 3/4 motor");
    string.SetTextMatrix(2, 8, "28.5");
    doc.m_drillStringPage.m_componentRecords[1][7] = "0";
    doc.m_drillStringPage.m_componentRecords[2][7] = "6";
    const QString question = "Warning: Data not saved do you wish to save now?";
    auto typeWork = [](CLiner_Tally& window) {
        QTest::mouseClick(window.ImportBhaButton(), Qt::LeftButton);
        window.TabCtrl()->setCurrentIndex(2);
        GridWidget* work = window.TabCtrl()->m_pWorkStringPage->Grid();
        TypeCell(work, 1, 2, "3125");
        TypeCell(work, 2, 2, "3010");
        TypeCell(work, 3, 2, "3179");
        EXPECT_EQ(Cell(work, 3, 5), "93.14");
    };
    const std::function<void(CLiner_Tally&)> ways[] = {
        [](CLiner_Tally& w) { QTest::mouseClick(w.CloseButton(), Qt::LeftButton); },
        [](CLiner_Tally& w) { w.close(); }, // the title bar's close box
        [](CLiner_Tally& w) { QTest::keyClick(&w, Qt::Key_Escape); },
    };
    for (const auto& closeWindow : ways) {
        CLiner_Tally window(doc);
        window.show();
        typeWork(window);
        ui.ExpectMessage(question.toStdString(), IDCANCEL);
        closeWindow(window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(Cell(window.TabCtrl()->m_pWorkStringPage->Grid(), 3, 5), "93.14");
        EXPECT_EQ(Cell(window.TabCtrl()->m_pBhaPage->Grid(), 2, 2), "6 3/4 motor");
        ui.ExpectMessage(question.toStdString(), IDNO);
        closeWindow(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(doc.m_bhaSheet.m_strWorkStringTally, "");
        EXPECT_EQ(doc.m_bhaSheet.m_bhas[0][1], "");
    }
    {
        CLiner_Tally window(doc);
        window.show();
        typeWork(window);
        ui.ExpectMessage(question.toStdString(), IDYES);
        QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }
    CLiner_Tally reopened(doc);
    reopened.show();
    EXPECT_EQ(Cell(reopened.TabCtrl()->m_pWorkStringPage->Grid(), 3, 5), "93.14");
    EXPECT_EQ(Cell(reopened.TabCtrl()->m_pBhaPage->Grid(), 2, 2), "6 3/4 motor");
    // Nothing changed since it opened: it closes without a question.
    QTest::mouseClick(reopened.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(reopened.isVisible());
}

TEST_F(CLiner_TallyTest, LinerCellsTypedWorkTheDepthsAndASealTypeOpensItsCells) {
    CLiner_Tally window(doc);
    window.resize(1280, 800);
    window.show();
    window.TabCtrl()->setCurrentIndex(1);
    GridWidget* grid = window.TabCtrl()->m_pLinerPage->Grid();
    // The joint type from the list: the cell's drop-down, item "Anchor Jt".
    grid->setFocus();
    grid->Model()->Select(1, 1);
    grid->StartEdit();
    ASSERT_TRUE(grid->ComboEditor() && grid->ComboEditor()->isVisible());
    emit grid->ComboEditor()->activated(0);
    EXPECT_EQ(Cell(grid, 1, 1), "0");
    // Box to Seal opened at once.
    EXPECT_EQ(grid->Model()->CellBackColorAt(1, 9), kGridDefaultColor);
    TypeCell(grid, 1, 6, "20");
    TypeCell(grid, 1, 9, "1");
    TypeCell(grid, 1, 10, "3");
    TypeCell(grid, 1, 4, "7 5/8");
    EXPECT_EQ(Cell(grid, 1, 4), "7.625");
    EXPECT_EQ(Cell(grid, 1, 7), "19.80");
    EXPECT_EQ(Cell(grid, 1, 8), "9980.00");
    EXPECT_EQ(Cell(grid, 1, 12), "9984.00");
    EXPECT_EQ(grid->Model()->Rows(), 3);
    // A typed "." on a cell starts an edit; it deletes nothing.
    TypeCell(grid, 1, 13, ".");
    EXPECT_EQ(Cell(grid, 1, 13), ".");
    EXPECT_EQ(Cell(grid, 1, 6), "20");
    SaveScreenshot(window, "tally-liner-typed.png");
}

TEST_F(CLiner_TallyTest, TheInputColumnSaysItTakesHundredthsOfTheLengthUnit) {
    // Said where it is typed: the heading over the cells and a note in view
    // above the table, not only a tip that shows when the pointer rests.
    struct Case {
        int lengthUnit;
        const char* tip;
        const char* heading;
    };
    const Case cases[] = {{1, "Length in hundredths of a foot: 3125 for 31.25 ft", "Input(1/100 ft)"},
                          {2, "Length in hundredths of a US survey foot: 3125 for 31.25 Usft", "Input(1/100 Usft)"},
                          {3, "Length in hundredths of a metre: 3125 for 31.25 m", "Input(1/100 m)"}};
    for (const Case& c : cases) {
        doc.m_nLengthUnit = c.lengthUnit;
        CLiner_Tally window(doc);
        window.resize(1280, 800);
        window.show();
        window.TabCtrl()->setCurrentIndex(2);
        CLiner_Tab3* page = window.TabCtrl()->m_pWorkStringPage;
        GridWidget* work = page->Grid();
        work->FitColumnsToText();
        EXPECT_EQ(Cell(work, 0, 2), c.heading);
        EXPECT_TRUE(page->InputNote()->isVisible());
        EXPECT_EQ(page->InputNote()->text(), c.tip);
        TypeCell(work, 1, 2, "940");
        EXPECT_EQ(Cell(work, 1, 3), "9.40"); // 940 hundredths
        const QRect heading = work->CellRect(0, 2);
        const QRect cell = work->CellRect(1, 2);
        ASSERT_FALSE(heading.isEmpty());
        EXPECT_EQ(page->ToolTipAt(heading.center()), c.tip);
        EXPECT_EQ(page->ToolTipAt(cell.center()), c.tip);
        EXPECT_EQ(page->ToolTipAt(work->CellRect(1, 1).center()), "");
        // The tip shows where the user points.
        QHelpEvent help(QEvent::ToolTip, cell.center(), work->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(work->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), c.tip);
        QToolTip::hideText();
    }
}

TEST_F(CLiner_TallyTest, PipeTallyAndBhaTablesTypedAndTheSelectorByKeyboard) {
    CLiner_Tally window(doc);
    window.show();
    window.TabCtrl()->setCurrentIndex(2);
    GridWidget* work = window.TabCtrl()->m_pWorkStringPage->Grid();
    TypeCell(work, 1, 2, "3125");
    TypeCell(work, 2, 2, "3010");
    EXPECT_EQ(Cell(work, 2, 3), "30.10");
    EXPECT_EQ(Cell(work, 2, 5), "61.35");

    window.TabCtrl()->setCurrentIndex(0);
    CLiner_Tab1* bhaPage = window.TabCtrl()->m_pBhaPage;
    GridWidget* bha = bhaPage->Grid();
    TypeCell(bha, 1, 2, "Bit");
    TypeCell(bha, 1, 10, "30");
    TypeCell(bha, 1, 6, "8 1/2\"");
    EXPECT_EQ(Cell(bha, 1, 6), "8.500");
    EXPECT_EQ(Cell(bha, 1, 11), "30.00");
    Retype(bhaPage->LengthCrossoversEdit(), "2.5");
    // The next BHA by the keyboard: the first is filed, the second is empty.
    bhaPage->BhaCombo()->setFocus();
    QTest::keyClick(bhaPage->BhaCombo(), Qt::Key_Down);
    EXPECT_EQ(bhaPage->BhaCombo()->currentIndex(), 1);
    EXPECT_EQ(Cell(bha, 1, 2), "");
    EXPECT_EQ(bhaPage->LengthCrossoversEdit()->text(), "0.0");
    EXPECT_EQ(doc.m_bhaSheet.m_bhas[0][2], "2.5");
    QTest::keyClick(bhaPage->BhaCombo(), Qt::Key_Up);
    EXPECT_EQ(Cell(bha, 1, 2), "Bit");
    EXPECT_EQ(bhaPage->LengthCrossoversEdit()->text(), "2.5");

    // Import BHA: the drill string of the first page.
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(3);
    string.SetTextMatrix(1, 1, "Motor");
    string.SetTextMatrix(1, 8, "28.5");
    doc.m_drillStringPage.m_componentRecords[1][7] = "6";
    doc.m_drillStringPage.m_componentRecords[1][16] = "4 1/2 IF";
    doc.m_drillStringPage.m_componentRecords[1][17] = "6 5/8 REG";
    QTest::mouseClick(window.ImportBhaButton(), Qt::LeftButton);
    EXPECT_EQ(Cell(bha, 1, 2), "Motor");
    EXPECT_EQ(Cell(bha, 1, 3), "4 1/2 IF");
    EXPECT_EQ(Cell(bha, 1, 4), "6 5/8 REG");
    EXPECT_EQ(Cell(bha, 1, 11), "28.50");

    QTest::mouseClick(window.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(window.Sheet().m_bSaved, 1);
    EXPECT_TRUE(doc.m_bhaSheet.m_strWorkStringTally.find("|3125|31.25|") != std::string::npos);
    EXPECT_TRUE(doc.m_bhaSheet.m_bhas[0][1].find("|Motor|4 1/2 IF|6 5/8 REG|") != std::string::npos);
}

TEST_F(CLiner_TallyTest, ALongLinerPastedShowsEveryJointAndItsWholeRowNumber) {
    // 146 joints of 12.00 pasted into the liner page: every one is taken,
    // the setting depth 10,000 less 146 x 12 = 8,248.00 is joint 1's top
    // connection, and the row numbers show whole, three digits and all.
    CLiner_Tally window(doc);
    window.resize(1280, 800);
    window.show();
    window.TabCtrl()->setCurrentIndex(1);
    GridWidget* grid = window.TabCtrl()->m_pLinerPage->Grid();
    std::string copied;
    for (int i = 1; i <= 146; ++i)
        copied += "12\tPO-1\tSN-" + std::to_string(i) + "\t5.5\t4.892\t12\r\n";
    ui.SetClipboardText(copied);
    grid->setFocus();
    grid->Model()->Select(1, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(grid->Model()->Rows(), 148);
    EXPECT_EQ(Cell(grid, 146, 0), "146");
    EXPECT_EQ(Cell(grid, 146, 3), "SN-146");
    EXPECT_EQ(Cell(grid, 1, 8), "8248.00");
    EXPECT_EQ(Cell(grid, 146, 8), "9988.00");
    // As shown, once the window has fitted its columns: the row numbers and
    // the joints' numbers whole, not cut to "...".
    QApplication::processEvents();
    const QFontMetrics metrics(grid->font());
    EXPECT_GE(grid->Model()->ColWidth(0), metrics.horizontalAdvance(QString("146")) + 6) << "row numbers";
    EXPECT_GE(grid->Model()->ColWidth(2), metrics.horizontalAdvance(QString("PO-1")) + 6) << "PO";
    EXPECT_GE(grid->Model()->ColWidth(3), metrics.horizontalAdvance(QString("SN-146")) + 6) << "SN";
    grid->Model()->Select(146, 1);
    SaveScreenshot(window, "tally-liner-146-joints.png");
}

} // namespace
