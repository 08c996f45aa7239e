// The pipe class editor, the pipe length calculator and the pipe tensile
// yield limits, driven through their menu commands as the engineer drives
// them. With ZZ_SCREENSHOT_DIR set, a picture of each is written there.

#include "input/gui/PipeDataWindows.h"

#include "document/ProjectDocument.h"
#include "input/PipeDataTables.h"
#include "input/gui/CPipeClass.h"
#include "input/gui/CPipeLength.h"
#include "input/gui/CYieldLimits.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void PipeDataShot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

class PipeDataWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_strPipeClasses = DefaultPipeClasses();
        doc.m_bProjectSaved = 1;
    }
    // Runs a command whose window `drive` works while it is shown.
    template <typename Window>
    void Run(const std::function<void()>& command, const std::function<void(Window&)>& drive) {
        ScriptedModals script([&](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            drive(dynamic_cast<Window&>(dialog));
            dialog.hide();
            return dialog.result();
        });
        command();
    }
    TestUserInterface ui;
    ProjectDocument doc;
};

TEST_F(PipeDataWindowsTest, PipeClassesRevertLettersAndStoreOnOk) {
    Run<CPipeClass>([this] { OnPipeClassEditor(doc, nullptr); }, [](CPipeClass& window) {
        GridWidget* grid = window.ClassGrid();
        grid->setFocus();
        TypeCell(grid, 3, 1, "abc");
        EXPECT_EQ(grid->Model()->TextMatrix(3, 1), "80");
        TypeCell(grid, 3, 1, "85.5");
        EXPECT_EQ(grid->Model()->TextMatrix(3, 1), "85.5");
        PipeDataShot(window, "pipe-class-editor.png");
        window.OkButton()->click();
    });
    EXPECT_EQ(doc.m_strPipeClasses[5], "85.5");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(PipeDataWindowsTest, PipeClassResetThenCancelKeepsTheDefaults) {
    doc.m_strPipeClasses[1] = "95";
    ui.ExpectMessage("Warning: This action cannot be undone, do you wish to continue?", IDNO, "Pipe Class Reset");
    ui.ExpectMessage("Warning: This action cannot be undone, do you wish to continue?", IDYES, "Pipe Class Reset");
    Run<CPipeClass>([this] { OnPipeClassEditor(doc, nullptr); }, [this](CPipeClass& window) {
        window.ResetButton()->click();
        EXPECT_EQ(doc.m_strPipeClasses[1], "95") << "No resets nothing";
        window.ResetButton()->click();
        EXPECT_EQ(window.ClassGrid()->Model()->TextMatrix(1, 1), "100");
        window.CancelButton()->click();
    });
    EXPECT_EQ(doc.m_strPipeClasses, DefaultPipeClasses());
    EXPECT_EQ(doc.m_bProjectSaved, 0) << "the reset changed the project";
}

TEST_F(PipeDataWindowsTest, PipeLength) {
    Run<CPipeLength>([] { OnPipeLengthCalculator(nullptr); }, [](CPipeLength& window) {
            QTest::keyClicks(window.JointLengthEdit(), "31.5");
            QTest::keyClicks(window.JointCountEdit(), "40");
            EXPECT_EQ(window.TotalLengthEdit()->text(), "1260.00");
            PipeDataShot(window, "pipe-length.png");
            QTest::keyClicks(window.JointCountEdit(), "x");
            EXPECT_EQ(window.JointCountEdit()->text(), "") << "a letter empties the text";
            EXPECT_EQ(window.TotalLengthEdit()->text(), "0.00");
        });
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(PipeDataWindowsTest, YieldLimitsTyped) {
    doc.m_strYieldLimits[40 * 5 + 1] = "old";
    Run<CYieldLimits>([this] { OnPipeTensileYieldLimits(doc, nullptr); },
                                             [](CYieldLimits& window) {
        GridWidget* grid = window.LimitsGrid();
        grid->setFocus();
        TypeCell(grid, 2, 1, "5");
        TypeCell(grid, 2, 2, "123");
        EXPECT_EQ(grid->Model()->TextMatrix(2, 2), "123.00");
        EXPECT_EQ(window.RowCount(), 3) << "a blank row for the next pipe";
        TypeCell(grid, 3, 1, "6.625");
        TypeCell(grid, 3, 2, "900");
        TypeCell(grid, 3, 4, "FH");
        // Backspace empties the selected cells.
        grid->Model()->Select(2, 1, 2, 2);
        QTest::keyClick(grid, Qt::Key_Backspace);
        EXPECT_EQ(window.RowCount(), 4);
        TypeCell(grid, 2, 3, "x");
        EXPECT_EQ(grid->Model()->TextMatrix(2, 3), "");
        EXPECT_EQ(window.RowCount(), 3) << "the emptied row is removed";
        PipeDataShot(window, "yield-limits.png");
        window.OkButton()->click();
    });
    EXPECT_EQ(doc.m_strYieldLimits[1 * 5 + 1], "old") << "the stored row comes first";
    EXPECT_EQ(doc.m_strYieldLimits[2 * 5 + 2], "900.00");
    EXPECT_EQ(doc.m_strYieldLimits[2 * 5 + 4], "FH");
    EXPECT_EQ(doc.m_strYieldLimits[40 * 5 + 1], "");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(PipeDataWindowsTest, ThirtyStoredYieldLimitsAreShownAndKept) {
    for (int r = 1; r <= 30; ++r) {
        doc.m_strYieldLimits[static_cast<size_t>(r) * 5 + 1] = std::to_string(r);
        doc.m_strYieldLimits[static_cast<size_t>(r) * 5 + 2] = "100.00";
    }
    const auto before = doc.m_strYieldLimits;
    Run<CYieldLimits>([this] { OnPipeTensileYieldLimits(doc, nullptr); }, [](CYieldLimits& window) {
        EXPECT_EQ(window.LimitsGrid()->Model()->TextMatrix(30, 1), "30");
        TypeCell(window.LimitsGrid(), 31, 1, "7");
        TypeCell(window.LimitsGrid(), 31, 2, "1000");
        EXPECT_EQ(window.RowCount(), 31) << "typing adds no row past 24";
        window.OkButton()->click();
    });
    for (int r = 1; r <= 30; ++r)
        EXPECT_EQ(doc.m_strYieldLimits[static_cast<size_t>(r) * 5 + 1], before[static_cast<size_t>(r) * 5 + 1]);
    EXPECT_EQ(doc.m_strYieldLimits[31 * 5 + 2], "1000.00");
}

} // namespace
